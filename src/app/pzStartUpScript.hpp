// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game from launch: everything loaded one step at a time behind the loading indicator, the
// music and the frame loop started, a new view reported, and then for ever the intro menu
// (skipped when the player asked to play again) followed by one run of the game script.

#include "app/pzFlowScript.hpp"

namespace zz {

class pzStartUpScript final : public pzFlowScript {
 public:
  // Builds the whole script on the manager's objects, which must all exist; `gameScript` is
  // run once per pass of the menu loop.
  pzStartUpScript(pzManager& manager, TaskPtr gameScript);

 private:
  void loadEverything();
  // A loading step: the wait for `event` from `source`, then `load`, then the indicator.
  void loadStep(Value source, std::string_view event, std::function<void()> load,
                std::string_view label);
  void menuLoop(TaskPtr gameScript);
};

}  // namespace zz
