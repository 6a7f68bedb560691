// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro menu: play, help and options. Its clip rises in from "show" and stops on frame 18;
// hiding plays "hide" and takes the clip away on its "GONE". Play raises MENU_SELECTION; help
// and options open the info pager and the options screen on top. Showing it writes the trace
// line "Intro Screen.".

#include <memory>

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzIntro : public pzSimpleItem {
 public:
  explicit pzIntro(pzGameContext& game);
  ~pzIntro() override;

  void show() override;
  void hide() override;

 private:
  void onTap(const std::string& name);
  void onGone(const Event&);

  std::unique_ptr<pzButtons> _buttons;
};

}  // namespace zz
