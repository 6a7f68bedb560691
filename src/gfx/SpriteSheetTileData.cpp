// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/SpriteSheetTileData.hpp"

#include <cstdint>
#include <limits>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLish.hpp"

namespace zz {

namespace {

// The next code point of a UTF-8 text; a malformed byte stands for itself.
std::uint32_t nextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  std::uint32_t c = byte(i++);
  // The lead byte tells how many bytes follow: 0xE2 announces two. A stray continuation byte such
  // as 0x82 falls below 0xC0 and is returned as it is.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text yields only its lead byte; i has already moved past
  // it, so the caller still advances.
  if (extra == 0 || i + extra > s.size()) return c;
  // This keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2, and
  // the two following bytes make it 0x82 and then 0x20AC.
  c &= 0x3F >> extra;
  for (int k = 0; k < extra; ++k) c = (c << 6) | (byte(i++) & 0x3F);
  return c;
}

// A code point's first UTF-16 unit, and its second (0 when it has one unit).
std::pair<std::uint16_t, std::uint16_t> utf16Units(std::uint32_t c) {
  if (c < 0x10000) return {std::uint16_t(c), 0};
  // U+1F600 becomes 0xF600 here, giving the units 0xD83D and 0xDE00. A second unit is at least
  // 0xDC00, so 0 can mean that there is none.
  c -= 0x10000;
  return {std::uint16_t(0xD800 + (c >> 10)), std::uint16_t(0xDC00 + (c & 0x3FF))};
}

// Used for the positions and sizes that must not be negative. frameX and frameY go without it,
// since the description stores them as minus an offset.
Value numberFromZero() {
  return Value::record(
      {{"func", XMLish::NUMBER}, {"params", Value::list({std::numeric_limits<double>::max(), 0})}});
}

}  // namespace

// Byte order would differ for characters above U+FFFF: U+1F600 follows U+FF5E in UTF-8, but its
// first unit 0xD83D puts it before 0xFF5E here.
int compareUtf16(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  std::uint16_t pendingA = 0, pendingB = 0;  // second units of surrogate pairs
  while (true) {
    // A text is finished only when the second half of its last pair has been compared too. If one
    // text is the beginning of the other, the shorter sorts first.
    const bool aDone = !pendingA && i >= a.size();
    const bool bDone = !pendingB && j >= b.size();
    if (aDone || bDone) return aDone && bDone ? 0 : aDone ? -1 : 1;
    std::uint16_t ua = pendingA, ub = pendingB;
    if (pendingA) {
      pendingA = 0;
    } else {
      std::tie(ua, pendingA) = utf16Units(nextCodePoint(a, i));
    }
    if (pendingB) {
      pendingB = 0;
    } else {
      std::tie(ub, pendingB) = utf16Units(nextCodePoint(b, j));
    }
    if (ua != ub) return ua < ub ? -1 : 1;
  }
}

int SpriteSheetTileData::compare(const SpriteSheetTileData& a, const SpriteSheetTileData& b) {
  return compareUtf16(a.name, b.name);
}

const ClassInfo& SpriteSheetTileData::describe() {
  using T = SpriteSheetTileData;
  static const ClassInfo& info =
      ClassBuilder<T>("gfx.SpriteSheetTileData")
          .field("name", &T::name)
          .field("x", &T::x)
          .field("y", &T::y)
          .field("width", &T::width)
          .field("height", &T::height)
          .field("frameX", &T::frameX)
          .field("frameY", &T::frameY)
          .field("frameWidth", &T::frameWidth)
          .field("frameHeight", &T::frameHeight)
          .statics("XMLish_STRICT", true)
          .statics("XMLish_ITEMS", Value::record({{"x", numberFromZero()},
                                                  {"y", numberFromZero()},
                                                  {"width", numberFromZero()},
                                                  {"height", numberFromZero()},
                                                  {"frameWidth", numberFromZero()},
                                                  {"frameHeight", numberFromZero()}}))
          .method("XMLish_AFTER_PARSE",
                  [](T& t, Function::Args) {
                    t.frameX = -t.frameX;
                    t.frameY = -t.frameY;
                  })
          .add();
  return info;
}

Value SpriteSheetTileData::sheetInstructions() {
  return Value::record(
      {{"child", true},
       {"type",
        Value::list({Value::record({{"tag", "SubTexture"}, {"type", describe().asValue()}})})}});
}

}  // namespace zz
