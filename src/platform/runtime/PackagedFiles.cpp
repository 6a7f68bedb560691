// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/PackagedFiles.hpp"

#include <algorithm>
#include <system_error>
#include <type_traits>

#include "core/Error.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

// Finds, bounds and reads the files packaged with the game. The package folder and the language
// code are shared static state, which packagePath consults at each lookup. The two load functions
// put a read on the scheduler; that read resolves the path, takes a size limit from the name's
// ending and passes the content or the reason to a handler. Folder and language therefore count as
// they stand when the read runs, not when the load was asked for.
std::filesystem::path& packageFolder() {
  static std::filesystem::path folder = PackagedFiles::executableFolder();
  return folder;
}

std::string& languageCode() {
  static std::string code;
  return code;
}

// Reads on the next turn of the loop and hands over the content as the caller wants it
// (`Result`: text or bytes).
template <class Result, class Handler>
DelayedCall load(std::string path, Handler onDone, PackagedFiles::ErrorHandler onError) {
  return DelayedCall::after(
      0, [path = std::move(path), onDone = std::move(onDone), onError = std::move(onError)] {
        PackagedFiles::Content file = PackagedFiles::read(path);
        if (!file.ok()) {
          if (onError) {
            onError(path, file.failure);
          } else {
            trace("ERROR - cannot load " + path + ": " + file.failure);
          }
          return;
        }
        if (!onDone) return;
        // The content arrives as a string, so text is moved out whole while bytes are copied into
        // their own vector.
        if constexpr (std::is_same_v<Result, std::string>) {
          onDone(std::move(file.bytes));
        } else {
          onDone(Result(file.bytes.begin(), file.bytes.end()));
        }
      });
}

}  // namespace

const std::filesystem::path& PackagedFiles::folder() { return packageFolder(); }

void PackagedFiles::setFolder(std::filesystem::path folder) { packageFolder() = std::move(folder); }

std::filesystem::path PackagedFiles::executableFolder() {
  std::error_code ec;
  // The link names the running executable; where it cannot be read, the working directory stands
  // in.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

void PackagedFiles::locate(std::string_view marker, const std::filesystem::path& executableFolder) {
  // Normalising works on the text alone: from /opt/z/bin the second candidate is
  // /opt/z/share/zibzib.
  const std::filesystem::path searched[] = {
      executableFolder.lexically_normal(),
      (executableFolder / ".." / "share" / "zibzib").lexically_normal()};
  for (const auto& candidate : searched) {
    std::error_code ec;
    // With an error code passed, a folder that cannot be examined counts as lacking the marker,
    // and the search goes on.
    if (std::filesystem::is_regular_file(candidate / marker, ec)) {
      setFolder(candidate);
      return;
    }
  }
  throw Error("the game's files are missing: no " + std::string(marker) + " in " +
              searched[0].string() + " nor in " + searched[1].string());
}

const std::string& PackagedFiles::language() { return languageCode(); }

void PackagedFiles::setLanguage(std::string code) {
  // A code is a few small letters; anything else could lead the lookup out of lang/.
  const bool letters =
      std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (!letters) {
    trace("ERROR - packaged files: no language '" + code + "'");
    code.clear();
  }
  // Must come before the move below empties the code, and before lookups begin to use the new
  // language.
  if (!code.empty()) haveLanguage(code);
  languageCode() = std::move(code);
}

std::optional<std::filesystem::path> PackagedFiles::packagePath(std::string_view relative) {
  const std::filesystem::path rel = std::filesystem::path(relative).lexically_normal();
  if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  // Normalising leaves ".." only at the front of a relative path, so the first part tells enough:
  // "a/../b.png" becomes "b.png" and passes, "a/../../b.png" becomes "../b.png" and is refused.
  if (*rel.begin() == "..") return std::nullopt;
  if (!language().empty()) {
    auto translated = folder() / "lang" / language() / rel;
    std::error_code ec;
    if (std::filesystem::is_regular_file(translated, ec)) return translated;
  }
  // Not checked for existence: a missing file shows up when it is read.
  return folder() / rel;
}

PackagedFiles::Content PackagedFiles::read(std::string_view relative) {
  const auto full = packagePath(relative);
  if (!full) return {{}, "the path leaves the package folder"};
  const Limit limit = limitFor(relative);
  return RegularFile::read(*full, limit.bytes, limit.kind);
}

PackagedFiles::Limit PackagedFiles::limitFor(std::string_view relative) {
  constexpr std::size_t MB = 1024 * 1024;
  // Endings are compared case by case, so a name in ".PNG" falls through to the text limit of 2
  // MB.
  const auto ends = [relative](std::string_view suffix) { return relative.ends_with(suffix); };
  // The largest shipped: a sheet picture of 1 MB, a tune of 1.4 MB, a font of 36 kB, and the
  // notices of 240 kB among the texts (tables, configurations, clip libraries).
  if (ends(".png") || ends(".jpg")) return {16 * MB, "a picture"};
  if (ends(".mp3")) return {16 * MB, "a sound"};
  if (ends(".otf") || ends(".ttf")) return {4 * MB, "a font"};
  return {2 * MB, "a text file"};
}

DelayedCall PackagedFiles::loadText(std::string path, TextHandler onDone, ErrorHandler onError) {
  return load<std::string>(std::move(path), std::move(onDone), std::move(onError));
}

DelayedCall PackagedFiles::loadBytes(std::string path, BytesHandler onDone, ErrorHandler onError) {
  return load<std::vector<std::uint8_t>>(std::move(path), std::move(onDone), std::move(onError));
}

}  // namespace zz
