// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files packaged with the game, named by paths relative to the package folder (the folder
// of the executable unless a test or a backend sets another). Loads finish through the loop,
// never inside the call: the content reaches `onDone`, a failure reaches `onError` with the
// path as given and the reason. A path that would leave the package folder (absolute, or
// climbing out with "..") is refused the same way.
//
// Files that differ by language (pictures with words, spoken clips, the table of words) sit
// under lang/<code>/ with the same names: once a language is set, every lookup reads
// lang/<code>/<path> where that file exists and <path> otherwise.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/RegularFile.hpp"

namespace zz {

class PackagedFiles {
 public:
  using TextHandler = std::function<void(std::string text)>;
  using BytesHandler = std::function<void(std::vector<std::uint8_t> bytes)>;
  using ErrorHandler = std::function<void(const std::string& path, const std::string& reason)>;

  PackagedFiles() = delete;

  // The package folder.
  static const std::filesystem::path& folder();
  static void setFolder(std::filesystem::path folder);

  // The folder of the running executable.
  static std::filesystem::path executableFolder();
  // Finds the package folder from the executable's folder: the folder itself (the build's
  // package folder), else ../share/zibzib/ from it (the game installed as bin/ and share/);
  // the first that holds the file `marker` becomes the package folder. When neither does,
  // throws zz::Error naming the marker and both folders, and keeps the folder it had.
  static void locate(std::string_view marker, const std::filesystem::path& executableFolder);

  // The language whose files are looked for first ("fr"); empty (the default) for none. A
  // code of anything but small letters is refused with a trace line and sets none.
  static const std::string& language();
  static void setLanguage(std::string code);
  // Makes sure the files of language `code` ("en" for English) are at hand by the next start:
  // the browser's page fetches that language's pack and keeps it; elsewhere every language is
  // always here.
  static void bringLanguage(const std::string& code);
  // The files of language `code` at hand now: the browser's page fetches its pack there and
  // then when it has not come yet (the game waits). Setting a language makes sure of them.
  static void haveLanguage(const std::string& code);

  // The full path of a packaged file, the language's own where it has one; none when
  // `relative` is empty or leaves the folder.
  static std::optional<std::filesystem::path> packagePath(std::string_view relative);

  // Reads the file on the next turn of the loop. Without an error handler a failure is
  // written to the debug log. Cancelling the returned call drops the load and its handlers.
  static DelayedCall loadText(std::string path, TextHandler onDone, ErrorHandler onError);
  static DelayedCall loadBytes(std::string path, BytesHandler onDone, ErrorHandler onError);

  // What reading one file gave: its content, or the reason it could not be read.
  using Content = RegularFile::Content;
  // Reads a packaged file at once: for the loads above and for backends that decode files
  // themselves. Only a regular file, and none larger than its kind's bound (limitFor).
  static Content read(std::string_view relative);

  // The largest packaged file of the kind its name ends in, several times the largest the
  // game ships of that kind; "a picture" and the like for the reason that names it.
  struct Limit {
    std::size_t bytes;
    const char* kind;
  };
  static Limit limitFor(std::string_view relative);
};

}  // namespace zz
