#include "sim/RunFolder.hpp"

#include <stdlib.h>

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

RunFolder RunFolder::temporary() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw Error("no temporary folder: " + error.message());
  // mkdtemp picks a name nobody else holds and creates it in one step, readable by us alone.
  std::string name = (base / "zibzib-sim-XXXXXX").string();
  if (!mkdtemp(name.data())) {
    throw Error("cannot create a temporary folder in '" + base.string() + "': " + std::strerror(errno));
  }
  return RunFolder(std::move(name), true);
}

}  // namespace zz::sim
