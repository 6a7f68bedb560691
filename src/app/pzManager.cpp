// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's making and unmaking, its clip libraries and layers, and the frame loop.
#include "app/pzManager.hpp"

#include "app/pzManagerLinks.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/food/pzFood.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzMidLoader.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/screens/pzRepairScreen.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzFaintStars.hpp"
#include "lib/task/TaskScript.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Builds and tears down the game's root object and drives its frames. The constructor makes the
// context, links and scanner and adds the root clip; linkObjects later copies raw pointers to the
// game objects into the context, and frameLoop updates those that exist. The destructor undoes the
// outside connections before the members go.
pzManager::pzManager(pzLogger::Settings reports)
    : _reports(std::move(reports)),
      _game(_clips, *this, *this),
      _links(std::make_unique<Links>(*this)),
      _scanner(std::make_unique<pzScanner>(_game)) {
  // The scanner is built from the context, so the context can be given its pointer only
  // afterwards.
  _game.scanner = _scanner.get();
  addChild(_clips.root());
}

pzManager::~pzManager() {
  // What no member says of itself: the scripts and delayed calls are stopped before anything
  // they would reach goes, and the stage's focus events stop coming.
  for (const auto& flow : {script, gameScript}) {
    if (flow) flow->cancel();
  }
  for (auto& call : _calls) call.cancel();
  // The stage is held weakly and may already be gone.
  if (auto s = _focusStage.lock()) {
    s->removeEventListener(DisplayEvent::DEACTIVATE,
                           Listener::member(this, &pzManager::onDeactivate));
    s->removeEventListener(DisplayEvent::ACTIVATE, Listener::member(this, &pzManager::onActivate));
  }
  if (_repair) _repair->removeFromParent();
  // These hooks are static and outlast the manager, so they are emptied before the objects behind
  // them go.
  if (initiated) {
    pzSO::setSoundManager(nullptr);
    pzSO::setTipsSwitch({});
  }
}

// An object not yet made gives null. The context owns none of these, so this must run again
// whenever a member is replaced; `rules` and `round` both point at the one pzRound.
void pzManager::linkObjects() {
  _game.sounds = soundsManager.get();
  _game.logger = logger.get();
  _game.food = food.get();
  _game.zibs = zibs.get();
  _game.info = info.get();
  _game.options = options.get();
  _game.corner = corner.get();
  _game.rules = round.get();
  _game.round = round.get();
  _game.bubble = bubble.get();
  _game.midLoader = midLoader.get();
  _game.levelUp = levelUp.get();
  _game.pauser = pauser.get();
  _game.gate = gate.get();
  _game.tip = tip.get();
  _game.bonuses = bonuses.get();
}

void pzManager::changeLanguage(const std::string& code) {
  if (_languageHolder) _languageHolder(code);
}

// ---- The frame loop ----

void pzManager::onFrame(const Event&) { frameLoop(); }

// Play time is handled even during a pause, before the early return that holds back the updates.
void pzManager::frameLoop() {
  playTimeFrame();
  if (_game.state.inPause) return;
  if (zibs) zibs->update();
  if (food) food->update();
  if (round) round->update();
  if (bubble) bubble->update();
  // Read after the updates, so if they end live play, no food or colour change follows in this
  // frame.
  if (_game.state.ready) {
    if (food) food->randomizeFood();
    changeColorMidway();
  }
  if (bonuses) bonuses->update();
  if (tip) tip->update();
}

}  // namespace zz
