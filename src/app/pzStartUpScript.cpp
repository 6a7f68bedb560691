// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pzStartUpScript.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/food/pzFood.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"

namespace zz {

// Only lays out the steps; the lambdas run later, once the script is started. Music and the frame
// loop come after loadEverything because they need the loaded sounds and sheets.
pzStartUpScript::pzStartUpScript(pzManager& manager, TaskPtr gameScript)
    : pzFlowScript("script", manager) {
  WAIT(0.1);
  MEMORY("start-up");
  loadEverything();
  CALL([this] { _m.soundsManager->playMusic(); });
  CALL([this] { _m.startEngine(); });
  CALL([this] { _m.logger->onStartApp(true); });
  MEMORY("engine started");
  menuLoop(std::move(gameScript));
  END_SCRIPT();
}

// The indicator moves on only after `event` has arrived, so a load that never reports leaves it
// where it is.
void pzStartUpScript::loadStep(Value source, std::string_view event, std::function<void()> load,
                               std::string_view label) {
  CALL_AND_WAIT(std::move(source), event, std::move(load));
  CALL([this] { _m.loaderNext(); });
  MEMORY(label);
}

void pzStartUpScript::loadEverything() {
  loadStep(
      _m.zibs, pz::ALL_ZIB_READY, [this] { _m.zibs->init(); }, "zibs");
  loadStep(
      managerSource(), pz::ALL_BG_READY, [this] { _m.initBG(); }, "backgrounds");
  loadStep(
      managerSource(), pz::ALL_BUBBLES_READY, [this] { _m.initBubbles(); }, "bubbles");
  loadStep(
      _m.tip, pz::ALL_TIPS_READY, [this] { _m.tip->load(); }, "tips");
  // Not a loadStep, so the indicator does not move for the food. It moves five times in all: four
  // loading steps and the sounds.
  CALL_AND_WAIT(_m.food, pz::ALL_FOOD_READY, [this] { _m.food->init(); });
  MEMORY("food");
  // The sound manager raises SOUND_READY only once its files have loaded, never inside init.
  CALL([this] { _m.soundsManager->init(); });
  WAIT_FOR_EVENT(_m.soundsManager, pzSoundManager::SOUND_READY);
  CALL([this] { _m.loaderNext(); });
  MEMORY("sounds");
}

void pzStartUpScript::menuLoop(TaskPtr gameScript) {
  LOOP_WHILE(true);
  // Only the menu is skipped on "_retry"; the game script below runs on every pass.
  IF(NEQ(var("menuOption"), "_retry"));
  CALL([this] { _m.changeBackground(1); });
  WAIT(0.5);
  CALL([this] { _m.intro->show(); });
  WAIT_FOR_EVENT(_m.intro, pz::MENU_SELECTION);
  CALL([this] { _m.intro->hide(); });
  END_IF();
  // The move happens once, while the script is being built; each pass of the loop then runs the
  // same task again.
  RUN(std::move(gameScript));
  END_LOOP();
}

}  // namespace zz
