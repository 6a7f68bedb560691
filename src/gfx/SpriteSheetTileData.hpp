// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of a packed sheet, as its description's "SubTexture" element gives it: where the
// trimmed picture lies in the packed image (x, y, width, height) and where it belongs in the
// full frame. The file stores minus the picture's offset ("frameX", "frameY"); reading negates
// them, so in memory frameX and frameY are the offset itself. The class reads strictly: a
// value that is not a number, or a negative position or size, fails the whole description.

#include <string>
#include <string_view>

#include "core/Object.hpp"
#include "core/Value.hpp"

namespace zz {

class ClassInfo;

class SpriteSheetTileData : public Object {
 public:
  std::string name;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double frameX = 0;
  double frameY = 0;
  double frameWidth = 0;
  double frameHeight = 0;

  // Orders records by name in 16-bit code units: −1, 0 or 1.
  static int compare(const SpriteSheetTileData& a, const SpriteSheetTileData& b);

  // The class as the XML reader knows it (described to the registry on first use).
  static const ClassInfo& describe();
  // The reading instructions of a description: the root's "SubTexture" children as a list of
  // records, read strictly.
  static Value sheetInstructions();
};

// Compares two UTF-8 texts in the order of their UTF-16 code units.
int compareUtf16(std::string_view a, std::string_view b);

}  // namespace zz
