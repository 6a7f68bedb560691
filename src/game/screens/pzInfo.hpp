// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information pager: one page per frame of its clip, turned with back and next, whose faces
// say whether there is a page that way; close takes the pager away. Turning past either end
// does nothing at all.

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzInfo : public pzSimpleItem {
 public:
  explicit pzInfo(pzGameContext& game);

  void show() override;
  void hide() override;

  int page() const { return mc->currentFrame(); }
  int pages() const { return mc->totalFrames(); }

 private:
  void setButtons();
  void onTap(const std::string& name);

  pzButtons _buttons;
};

}  // namespace zz
