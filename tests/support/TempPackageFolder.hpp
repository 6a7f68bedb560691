// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh package folder for one test: made empty in the system's temporary folder, set as
// the folder packaged files are read from, and removed (with the previous folder restored)
// when the test ends.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/ScopedGlobals.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {

class TempPackageFolder {
 public:
  const std::filesystem::path& path() const { return _folder.path(); }

  // Writes a file below the folder, making its folders.
  void write(std::string_view relative, std::string_view content) const {
    const auto file = path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  TempFolder _folder{"zz-package"};
  ScopedPackageFolder _inUse{_folder.path()};
};

}  // namespace zz::test
