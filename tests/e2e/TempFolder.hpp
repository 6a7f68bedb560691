#pragma once
// A fresh, empty folder in the system's temporary folder, removed with its content when the
// test ends: a store for one or several simulator runs, or a place for their files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zz::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zz-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }
  // `name` inside the folder, as an argument.
  std::string file(const std::string& name) const { return (_path / name).string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace zz::test
