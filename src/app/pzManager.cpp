// The manager's making and unmaking, its clip libraries and layers, and the frame loop.
#include "app/pzManager.hpp"

#include "app/pzManagerLinks.hpp"
#include "core/Error.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/food/pzFood.hpp"
#include "game/hud/pzFaintStars.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzMidLoader.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "gfx/clips/ClipLibrary.hpp"
#include "lib/task/TaskScript.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"

namespace zz {

// The order is also the search order: createClip takes a symbol from the first library that has
// it, so a name present in two files resolves to the earlier one.
const std::vector<std::string>& pzManager::clipLibraryFiles() {
  static const std::vector<std::string> files{"clips/hud.xml", "clips/food.xml", "clips/screens.xml",
                                              "clips/dialogs.xml", "clips/parents.xml"};
  return files;
}

// The libraries must be read before the root clip is made from them, and the root must exist
// before its layers are looked up.
pzManager::pzManager(pzLogger::Settings reports)
    : _reports(std::move(reports)), _links(std::make_unique<Links>(*this)) {
  readClipLibraries();
  root = createClip(ROOT_SYMBOL);
  root->stop();
  addChild(root);
  findLayers();
}

pzManager::~pzManager() {
  // The scripts go first: their waits listen on the objects below.
  for (const auto& flow : {script, gameScript}) {
    // Cancelling comes before the reset, which drops only this pointer's reference and would not
    // stop a script still held elsewhere.
    if (flow) flow->cancel();
  }
  script.reset();
  gameScript.reset();
  for (auto& call : _calls) call.cancel();
  // The stage is held weakly: if it is already gone, or was never set, there is nothing to
  // unregister from.
  if (auto s = _focusStage.lock()) {
    s->removeEventListener(DisplayEvent::DEACTIVATE, Listener::member(this, &pzManager::onDeactivate));
    s->removeEventListener(DisplayEvent::ACTIVATE, Listener::member(this, &pzManager::onActivate));
  }
  // The objects go in the reverse order of their making, while they can still reach the
  // manager and the objects made before them.
  bonuses.reset();
  faintStars.reset();
  tip.reset();
  gate.reset();
  pauser.reset();
  moder.reset();
  chooser.reset();
  levelUp.reset();
  rate.reset();
  gameOver.reset();
  midLoader.reset();
  bubble.reset();
  round.reset();
  corner.reset();
  options.reset();
  info.reset();
  intro.reset();
  zibs.reset();
  food.reset();
  bg2.reset();
  bg1.reset();
  logger.reset();
  // These hooks are static, so they are cleared only by a manager that was initiated, and before
  // its sound manager is released.
  if (initiated) {
    pzSO::setSoundManager(nullptr);
    pzSO::setTipsSwitch({});
  }
  soundsManager.reset();
  // Another manager may have taken over the global by now, and its pointer must stay.
  if (pz::screen == this) pz::screen = nullptr;
}

void pzManager::readClipLibraries() {
  ClipLibrary::ImageCache images;  // a picture that several libraries show is decoded once
  for (const auto& file : clipLibraryFiles()) {
    try {
      _clips.push_back(ClipLibrary::readPackaged(file, images));
    } catch (const Error& e) {
      // A library that fails to read is traced and left out, and the loop goes on, so one bad file
      // costs only its own symbols.
      trace(std::string("ERROR - clips: ") + e.what());
    }
  }
}

// Never returns null: an unknown symbol is traced and answered with an empty clip, which is why
// the constructor can use the root unchecked.
std::shared_ptr<MovieClip> pzManager::createClip(std::string_view symbol) const {
  for (const auto& library : _clips) {
    if (library->has(symbol)) return library->create(symbol);
  }
  trace("ERROR - clips: no symbol '" + std::string(symbol) + "'");
  return std::make_shared<MovieClip>();
}

void pzManager::findLayers() {
  auto layer = [this](std::string_view name) {
    // The cast also gives null for a child of that name that is not a container, so such a child
    // is treated as missing too.
    auto found = std::dynamic_pointer_cast<DisplayObjectContainer>(root->getChildByName(name));
    if (found) return found;
    // A root clip without the layer still gets one, on top, so the game can run.
    trace("ERROR - clips: the root clip has no layer '" + std::string(name) + "'");
    auto made = std::make_shared<Sprite>();
    made->setName(std::string(name));
    root->addChild(made);
    return std::static_pointer_cast<DisplayObjectContainer>(made);
  };
  // The order of these calls matters when layers have to be made: with an empty root clip all five
  // are added in turn, bgHolder at the bottom and tipsHolder on top.
  bgHolder = layer("bgHolder");
  bubbleHolder = layer("bubbleHolder");
  zibsHolder = layer("zibsHolder");
  foodHolder = layer("foodHolder");
  tipsHolder = layer("tipsHolder");
}

// ---- The frame loop ----

void pzManager::onFrame(const Event&) { frameLoop(); }

void pzManager::frameLoop() {
  if (inPause) return;
  if (zibs) zibs->update();
  if (food) food->update();
  if (round) round->update();
  if (bubble) bubble->update();
  // Tested after the updates above, so a change they make to it counts in this same frame. Bonuses
  // and the tip update whether or not it is set; only a pause stops them.
  if (ready) {
    if (food) food->randomizeFood();
    changeColorMidway();
  }
  if (bonuses) bonuses->update();
  if (tip) tip->update();
}

}  // namespace zz
