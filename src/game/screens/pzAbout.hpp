// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About", opened from the parents' corner: the game's version, its licence and the works it
// is shipped with, by the names the packaged NOTICES file heads their licences with (the file
// itself gives each licence whole, and About says where it lies). Back returns to the corner.

#include <string>
#include <string_view>
#include <vector>

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzAbout : public pzSimpleItem {
 public:
  // The packaged file of the third-party licences.
  static constexpr std::string_view NOTICES = "NOTICES";

  explicit pzAbout(pzGameContext& game);

  void show() override;
  void hide() override;

  // The names of the parts of a notices text, in its order: each part starts with a line
  // "== <name> (<package> <version>) ==".
  static std::vector<std::string> partsOf(std::string_view notices);
  // `names` joined with commas into at most `lines` lines of at most `width` characters; a
  // name that finds no room ends the last line with an ellipsis.
  static std::vector<std::string> layOut(const std::vector<std::string>& names, std::size_t width,
                                         std::size_t lines);

 private:
  void onTap(const std::string& name);
  void fill();

  pzButtons _buttons;
};

}  // namespace zz
