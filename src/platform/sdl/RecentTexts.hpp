// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What was made lately of a text in a font (its size, its picture): a popup's number or a
// bonus's name comes back again and again, and shaping or drawing it anew each time allocates
// in the font library. A fixed number of entries, the longest unused replaced first; an entry
// keeps its text's room, so a text met again, or one no longer than the one it replaces, costs
// no allocation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/TextFormat.hpp"

namespace zz {

template <class T, std::size_t ENTRIES>
class RecentTexts {
 public:
  // What is kept for `text` in `font` with `format`'s colour and alignment, or null.
  const T* find(const void* font, const TextFormat& format, std::string_view text) {
    for (Entry& e : _entries) {
      if (e.used != 0 && e.font == font && e.color == format.color && e.align == format.align &&
          e.text == text) {
        e.used = ++_clock;
        return &e.value;
      }
    }
    return nullptr;
  }

  void keep(const void* font, const TextFormat& format, std::string_view text, T value) {
    Entry* oldest = &_entries.front();
    for (Entry& e : _entries)
      if (e.used < oldest->used) oldest = &e;
    oldest->font = font;
    oldest->color = format.color;
    oldest->align = format.align;
    oldest->text.assign(text);
    oldest->value = std::move(value);
    oldest->used = ++_clock;
  }

 private:
  struct Entry {
    const void* font = nullptr;
    std::uint32_t color = 0;
    TextAlign align = TextAlign::Left;
    std::string text;
    T value{};
    std::uint64_t used = 0;  // 0: never
  };
  std::array<Entry, ENTRIES> _entries;
  std::uint64_t _clock = 0;
};

}  // namespace zz
