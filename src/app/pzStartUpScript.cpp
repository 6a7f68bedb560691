/*
 * Records the launch as a list of steps: the constructor only lays them down in order, and each
 * lambda runs later, when its step is reached. Loading goes stage by stage, each held until its
 * ready event, so music and engine start with everything in place.
 */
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

pzStartUpScript::pzStartUpScript(pzManager& manager, TaskPtr gameScript)
    : pzFlowScript("script", manager) {
  WAIT(0.1);
  MEMORY("start-up");
  loadEverything();
  CALL([this] { m.soundsManager->playMusic(); });
  CALL([this] { m.startEngine(); });
  CALL([this] { m.logger->onStartApp(true); });
  MEMORY("engine started");
  menuLoop(std::move(gameScript));
  END_SCRIPT();
}

// The wait is tied to the load, so an event raised while `load` is still running is not missed.
void pzStartUpScript::loadStep(Value source, std::string_view event, std::function<void()> load,
                               std::string_view label) {
  CALL_AND_WAIT(std::move(source), event, std::move(load));
  CALL([this] { m.loaderNext(); });
  MEMORY(label);
}

void pzStartUpScript::loadEverything() {
  loadStep(m.zibs, pz::ALL_ZIB_READY, [this] { m.zibs->init(); }, "zibs");
  loadStep(managerSource(), pz::ALL_BG_READY, [this] { m.initBG(); }, "backgrounds");
  loadStep(managerSource(), pz::ALL_BUBBLES_READY, [this] { m.initBubbles(); }, "bubbles");
  loadStep(m.tip, pz::ALL_TIPS_READY, [this] { m.tip->load(); }, "tips");
  // Food loads without moving the indicator, which therefore advances five times: four loadStep
  // calls and the sounds.
  CALL_AND_WAIT(m.food, pz::ALL_FOOD_READY, [this] { m.food->init(); });
  MEMORY("food");
  // The sound manager raises SOUND_READY only once its files have loaded, never inside init.
  CALL([this] { m.soundsManager->init(); });
  WAIT_FOR_EVENT(m.soundsManager, pzSoundManager::SOUND_READY);
  CALL([this] { m.loaderNext(); });
  MEMORY("sounds");
}

void pzStartUpScript::menuLoop(TaskPtr gameScript) {
  LOOP_WHILE(true);
  // Compared afresh on each pass; "_retry" goes straight to RUN and keeps the current background.
  IF(NEQ(var("menuOption"), "_retry"));
  CALL([this] { m.changeBackground(1); });
  WAIT(0.5);
  CALL([this] { m.intro->show(); });
  WAIT_FOR_EVENT(m.intro, pz::MENU_SELECTION);
  CALL([this] { m.intro->hide(); });
  END_IF();
  // The move happens once, while building; every pass runs this same task again, so it must be
  // restartable.
  RUN(std::move(gameScript));
  END_LOOP();
}

}  // namespace zz
