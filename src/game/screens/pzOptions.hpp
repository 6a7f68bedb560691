// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options: check boxes for the music, the effects and the tutorial tips, the reset of the
// best scores, and the way to the parents' corner (behind the grown-ups' gate), which holds
// the makers' web links. The boxes show the stored preferences and the tips' switch each time
// the screen opens; every change is stored at once.

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzOptions : public pzSimpleItem {
 public:
  explicit pzOptions(pzGameContext& game);

  void show() override;
  void hide() override;

  // Whether the check box `name` ("_music", "_effects", "_tutorial") is ticked.
  bool ticked(std::string_view name) const;

  // The best scores and levels of every mode and the count of finished games start again; the
  // game under way counts as a new best and the pause screen shows the reset bests.
  static void resetBests(pzGameContext& game);

 private:
  DisplayObjectPtr tick(std::string_view box) const;
  void setTick(std::string_view box, bool on);
  void onTap(const std::string& name);
  void onCheckBox(const std::string& name);
  void openCorner();

  pzButtons _controls;
};

}  // namespace zz
