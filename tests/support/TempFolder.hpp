// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder in the system's temporary folder, removed with its content when the
// test ends: a store, a package folder, a place for a run's files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zz::test {

class TempFolder {
 public:
  // `prefix` starts the folder's name, to tell the tests' folders apart.
  explicit TempFolder(const std::string& prefix = "zz-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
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
