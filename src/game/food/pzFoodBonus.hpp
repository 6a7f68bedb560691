// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bonus numbers that food carries ("bonus" + number), and what each shows and plays when
// it is eaten in a live round.

#include <array>
#include <string_view>

namespace zz::pzFoodBonus {

enum Number : int {
  PRESENT = 1,
  FREEZE,
  MONO,
  RAINBOW,
  PROMOTION,
  MUSHROOM,
  CHAOS,
  POISON,
  BIRTHDAY,
};

struct Look {
  std::string_view text;   // the popup; the present shows its points instead
  std::string_view sound;  // the bonus jingle
};

inline constexpr std::array<Look, BIRTHDAY> LOOKS{{{"", "bonus"},
                                                   {"Freeze", "freeze"},
                                                   {"Mono", "mono"},
                                                   {"Rainbow", "rainbow"},
                                                   {"Promotion", "promotion"},
                                                   {"Psycho", "psycho"},
                                                   {"Chaos", "chaos"},
                                                   {"Poision", "poison"},
                                                   {"Birthday", "birthday"}}};

// The look of bonus `number`; null outside 1 … 9.
constexpr const Look* look(int number) {
  return number >= PRESENT && number <= BIRTHDAY ? &LOOKS[static_cast<std::size_t>(number - 1)]
                                                 : nullptr;
}

}  // namespace zz::pzFoodBonus
