// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text field draws its text.

#include <cstdint>
#include <string>

namespace zz {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
  std::string font = "Comic Neue";
  double size = 24;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  bool bold = false;
  TextAlign align = TextAlign::Left;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace zz
