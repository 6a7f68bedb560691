// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes of the texts measured lately, by font: a popup's number or a bonus's name comes
// back again and again, and shaping it anew each time allocates in the shaper. A fixed number
// of entries, the longest unused replaced first; an entry keeps its text's room, so a text met
// again, or one no longer than the one it replaces, costs no allocation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/FontEngine.hpp"

namespace zz {

class MeasuredTexts {
 public:
  static constexpr std::size_t ENTRIES = 64;

  // The size kept for `text` in `font`, or null.
  const FontEngine::Size* find(const void* font, std::string_view text) {
    for (Entry& e : _entries) {
      if (e.font == font && e.text == text) {
        e.used = ++_clock;
        return &e.size;
      }
    }
    return nullptr;
  }

  void keep(const void* font, std::string_view text, FontEngine::Size size) {
    Entry* oldest = &_entries.front();
    for (Entry& e : _entries)
      if (e.used < oldest->used) oldest = &e;
    oldest->font = font;
    oldest->text.assign(text);
    oldest->size = size;
    oldest->used = ++_clock;
  }

 private:
  struct Entry {
    const void* font = nullptr;
    std::string text;
    FontEngine::Size size;
    std::uint64_t used = 0;  // 0: never
  };
  std::array<Entry, ENTRIES> _entries;
  std::uint64_t _clock = 0;
};

}  // namespace zz
