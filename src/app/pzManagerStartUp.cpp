// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's start-up: the game objects made in order, the sheets loaded, the loading
// indicator, the engine started.
#include <iomanip>
#include <sstream>

#include "app/pzGameScript.hpp"
#include "app/pzManager.hpp"
#include "app/pzManagerLinks.hpp"
#include "app/pzStartUpScript.hpp"
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/food/pzFood.hpp"
#include "game/pzCalm.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzMidLoader.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/screens/pzSleeping.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzFaintStars.hpp"
#include "gfx/SpriteSheet.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "lib/task/media/MediaTasks.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/ProcessMemory.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {
// About 1 / 1,048,576: 52,428,800 bytes print as 50.
constexpr double MIB_PER_BYTE = 9.537e-7;
}  // namespace

void pzManager::init() {
  if (initiated) return;
  initiated = true;
  printMem("init");
  if (Stage* s = stage()) {
    // Turning the screen would break the landscape layout: every orientation change is refused.
    s->addOrientationListener(Listener::of([](const Event& e) {
      if (const auto* de = dynamic_cast<const DisplayEvent*>(&e)) {
        de->preventDefault();
        de->stopImmediatePropagation();
      }
    }));
  }
  if (!pz::DEBUG) {
    if (auto tracer = root()->getChildByName("tracer")) tracer->removeFromParent();
  }
  // Without every clip library no screen can be shown: nothing is made or started.
  if (!_clips.damaged().empty()) {
    // Each damaged library is traced, but needsRepair puts up its screen only on the first call.
    // Neither script exists yet, so there is none to cancel.
    for (const auto& damage : _clips.damaged()) needsRepair(damage);
    return;
  }
  // The objects must exist before the scripts are built: the start-up script's constructor already
  // takes zibs, tip, food and intro from the manager as the sources of its waits.
  initOtherStuff();
  // The game script first: the start-up script runs it.
  registerMediaTasks();
  gameScript = std::make_shared<pzGameScript>(*this);
  script = std::make_shared<pzStartUpScript>(*this, gameScript);
  // The script gets the game's own variables, so a menuOption set during play is what its menu
  // loop tests.
  script->start(_game.vars);
  printMem("initiated");
}

// The order matters: the sound manager and the settings' links to it come first, then the game
// objects.
void pzManager::initOtherStuff() {
  if (Stage* s = stage()) {
    s->addEventListener(DisplayEvent::DEACTIVATE, Listener::member(this, &pzManager::onDeactivate));
    s->addEventListener(DisplayEvent::ACTIVATE, Listener::member(this, &pzManager::onActivate));
    _focusStage = std::static_pointer_cast<Stage>(s->shared_from_this());
  }
  soundsManager = std::make_shared<pzSoundManager>();
  // A raw pointer is handed over, so soundsManager must stay the owner. It is set before
  // loadSoundPref is called.
  pzSO::setSoundManager(soundsManager.get());
  // The null test is needed because this switch is in place before loadSoundPref, while tip is
  // made only further down.
  pzSO::setTipsSwitch([this](bool on) {
    if (tip) tip->on = on;
  });
  pzSO::loadSoundPref();
  pzCalm::apply(*soundsManager);
  logger = std::make_shared<pzLogger>(*_links, _reports);
  linkObjects();
  makeBackgrounds();
  make(food);
  // Takes a function that creates a touchMC clip from the libraries at each call, rather than one
  // finished clip.
  make(zibs, [this] { return std::static_pointer_cast<DisplayObject>(_clips.create("touchMC")); });
  make(intro);
  make(info);
  make(options);
  make(corner);
  make(round);
  make(bubble);
  make(midLoader);
  make(gameOver);
  make(rate);
  make(levelUp);
  make(chooser);
  make(moder);
  make(pauser);
  make(gate);
  make(tip);
  tip->reset();
  make(faintStars);
  make(bonuses);
  make(sleeping);
}

void pzManager::initBG() {
  loadSheet(pz::BG_FILE, pz::BG_WIDTH, pz::BG_HEIGHT, bgSheet, pz::ALL_BG_READY);
}

void pzManager::initBubbles() {
  loadSheet(pz::BUBBLES_FILE, pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT, _game.bubblesSheet,
            pz::ALL_BUBBLES_READY);
}

// Returns before the sheet is sure to be there; readyEvent tells when it is. The listener keeps
// `into` by reference and readyEvent as a view, so both must outlive the load: callers pass a
// lasting member and a constant.
void pzManager::loadSheet(std::string_view file, int tileWidth, int tileHeight,
                          std::shared_ptr<SpriteSheet>& into, std::string_view readyEvent) {
  auto loader = std::make_shared<pzBitmapLoader>(std::string(pz::IMAGES_FOLDER).append(file));
  // Kept in _loaders because the local pointer ends with this call, while the load may still be
  // going on.
  _loaders.push_back(loader);
  // The listener holds the loader by raw pointer: a shared one, stored in the loader's own
  // listener, would keep the loader alive for ever.
  loader->addEventListener(pzBitmapLoader::BITMAP_LOADED,
                           Listener::of([this, tileWidth, tileHeight, &into, readyEvent,
                                         from = loader.get()](const Event&) {
                             auto sheet = std::make_shared<SpriteSheet>();
                             sheet->init(from->data(), tileWidth, tileHeight);
                             // Stored before the event goes out, so whoever waits for it finds the
                             // sheet in place.
                             into = std::move(sheet);
                             dispatchEvent(readyEvent);
                           }));
  // The backgrounds and the bubble have no stand-in.
  loader->addEventListener(pzBitmapLoader::BITMAP_ERROR, Listener::of([this](const Event& e) {
                             // No ready event follows an error, so the start-up script gets no
                             // further; needsRepair cancels it.
                             if (const auto* error = dynamic_cast<const ErrorEvent*>(&e))
                               needsRepair(error->text());
                           }));
  // Comes after both listeners are added, so neither outcome can be missed.
  loader->load();
}

// Moves the indicator on by one frame, or removes it once it is on its last. A loader of five
// frames that starts on frame 1 is advanced by four calls and removed by the fifth; further calls
// do nothing.
void pzManager::loaderNext() {
  auto loader = std::dynamic_pointer_cast<MovieClip>(root()->getChildByName("loader"));
  if (!loader) return;
  if (loader->currentFrame() >= loader->totalFrames()) {
    loader->removeFromParent();
  } else {
    loader->nextFrame();
  }
}

// No frame reaches onFrame before this. The start-up script calls it only after its loading steps
// are done.
void pzManager::startEngine() {
  addEventListener(DisplayEvent::ENTER_FRAME, Listener::member(this, &pzManager::onFrame));
}

void pzManager::printMem(std::string_view label) {
  std::ostringstream line;
  // Four significant digits, not four decimals: 123.456 is written as 123.5.
  line << label << " : " << std::setprecision(4)
       << static_cast<double>(processMemoryBytes()) * MIB_PER_BYTE;
  trace(line.str());
  if (pz::DEBUG) {
    if (auto tracer = std::dynamic_pointer_cast<TextField>(root()->getChildByName("tracer"))) {
      tracer->setText(line.str());
    }
  }
}

}  // namespace zz
