// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

// A review page: pictures laid out in a grid of equal cells on a checkerboard (so that
// transparency shows), each scaled to fit its cell and labelled underneath.
class ContactSheet {
 public:
  ContactSheet(std::string title, int cellWidth, int cellHeight, int columns);

  void add(const Canvas& picture, std::string label);
  void save(const std::filesystem::path& file) const;

 private:
  struct Entry {
    Canvas picture;
    std::string label;
  };
  std::string _title;
  int _cellWidth, _cellHeight, _columns;
  std::vector<Entry> _entries;
};

}  // namespace assetgen
