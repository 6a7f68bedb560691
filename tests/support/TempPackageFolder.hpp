#pragma once
// A fresh package folder for one test: made empty in the system's temporary folder, set as
// the folder packaged files are read from, and removed (with the previous folder restored)
// when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/PackagedFiles.hpp"

namespace zz::test {

class TempPackageFolder {
 public:
  TempPackageFolder() : _previous(PackagedFiles::folder()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zz-package-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
    PackagedFiles::setFolder(_path);
  }
  ~TempPackageFolder() {
    PackagedFiles::setFolder(_previous);
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempPackageFolder(const TempPackageFolder&) = delete;
  TempPackageFolder& operator=(const TempPackageFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

  // Writes a file below the folder, making its folders.
  void write(std::string_view relative, std::string_view content) const {
    const auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path _previous;
  std::filesystem::path _path;
};

}  // namespace zz::test
