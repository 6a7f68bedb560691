// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the game mode: the panels "classic", "baby" and "time", each with its button.
// Only classic and baby can be chosen here: the time panel shows without its button. A choice
// sets the game's `mode` and raises MODE_SELECTED; the screen takes taps until it hides.

#include <memory>

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzModer : public pzSimpleItem {
 public:
  explicit pzModer(pzGameContext& game);

  void show() override;
  void hide() override;

 private:
  // The panel `name`'s child `child`, or null.
  DisplayObjectPtr panelChild(std::string_view name, std::string_view child) const;
  void onTap(const std::string& mode);

  pzButtons _classic, _baby;
};

}  // namespace zz
