// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RunFolder.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "core/Error.hpp"

namespace zz::sim {

RunFolder::RunFolder(std::filesystem::path path, bool removeAtEnd)
    : _path(std::move(path)), _removeAtEnd(removeAtEnd) {}

RunFolder::RunFolder(RunFolder&& other) noexcept
    : _path(std::move(other._path)), _removeAtEnd(std::exchange(other._removeAtEnd, false)) {}

RunFolder::~RunFolder() {
  if (!_removeAtEnd) return;
  std::error_code ignored;  // a leftover temporary folder harms nothing
  std::filesystem::remove_all(_path, ignored);
}

RunFolder RunFolder::kept(std::filesystem::path path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw Error("cannot create the folder '" + path.string() + "': " + error.message());
  if (!std::filesystem::is_directory(path, error)) {
    throw Error("'" + path.string() + "' is not a folder");
  }
  return RunFolder(std::move(path), false);
}

namespace {

// The store syncs every count to the disk, which a run that throws its store away has no use
// for: in a folder held in memory that wait, the largest and least steady part of a run's
// time, is gone. TMPDIR, when set, is the caller's choice and wins.
std::filesystem::path temporaryBase() {
  std::error_code error;
  std::filesystem::path memory = RunFolder::MEMORY_FOLDER;
  if (!getenv("TMPDIR") && std::filesystem::is_directory(memory, error) &&
      access(memory.c_str(), W_OK | X_OK) == 0)
    return memory;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw Error("no temporary folder: " + error.message());
  return base;
}

}  // namespace

RunFolder RunFolder::temporary() {
  const std::filesystem::path base = temporaryBase();
  // mkdtemp picks a name nobody else holds and creates it in one step, readable by us alone.
  std::string name = (base / "zibzib-sim-XXXXXX").string();
  if (!mkdtemp(name.data())) {
    throw Error("cannot create a temporary folder in '" + base.string() +
                "': " + std::strerror(errno));
  }
  return RunFolder(std::move(name), true);
}

}  // namespace zz::sim
