#include "app/pzManager.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "app/pz.hpp"
#include "app/pzGameScript.hpp"
#include "app/pzStartUpScript.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/food/pzFood.hpp"
#include "game/hud/pzFaintStars.hpp"
#include "game/pzMeter.hpp"
#include "game/pzRound.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzMidLoader.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/SpriteSheet.hpp"
#include "gfx/clips/ClipLibrary.hpp"
#include "gfx/pzBackground.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "lib/core/Error.hpp"
#include "lib/task/media/MediaTasks.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/ProcessMemory.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"
#include "store/pzReportSource.hpp"
#include "store/pzSO.hpp"

namespace zz {

// What the backgrounds and the usage reports need of the manager, kept out of its interface.
class pzManager::Links final : public pzBackground::Host, public pzReportSource {
 public:
  explicit Links(pzManager& m) : _m(m) {}

  DisplayObjectContainer& backgroundLayer() override { return *_m.bgHolder; }
  DisplayObjectPtr menuArt() override { return _m.root->getChildByName("first"); }
  SpriteSheet* backgroundSheet() override { return _m.bgSheet.get(); }

  bool ready() const override { return _m.ready; }
  std::string mode() const override { return _m.mode; }
  std::string avatar() const override {
    const pzZib* zib = _m.zibs ? _m.zibs->myZib : nullptr;
    return zib ? std::string(zib->color) : std::string();
  }
  void calcTime() override {
    if (_m.round) _m.round->calcTime();
  }
  Counters counters() const override {
    if (!_m.round) return {};
    const pzRound& r = *_m.round;
    return {r.totalTime,  r.totalFood,        r.swipeCount, r.errorCount, r.missCount,
            r.rightCount, r.doubleClickCount, r.bonusCount, r.comboCount};
  }
  int score() const override { return _m.round ? _m.round->score->val : 0; }
  int level() const override { return _m.round ? _m.round->round() : 0; }

 private:
  pzManager& _m;
};

namespace {
constexpr double MIB_PER_BYTE = 9.537e-7;

bool isObjectName(std::string_view name) {
  return std::ranges::find(pz::BUBBLE_OBJECTS, name) != pz::BUBBLE_OBJECTS.end();
}

template <class Range>
void addCandidates(std::vector<std::string_view>& into, const Range& names, std::string_view excluded) {
  for (std::string_view name : names) {
    if (name != excluded) into.push_back(name);
  }
}
}  // namespace

const std::vector<std::string>& pzManager::clipLibraryFiles() {
  static const std::vector<std::string> files{"clips/hud.xml", "clips/food.xml", "clips/screens.xml",
                                              "clips/dialogs.xml"};
  return files;
}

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
    if (flow) flow->cancel();
  }
  script.reset();
  gameScript.reset();
  for (auto& call : _calls) call.cancel();
  if (auto s = _focusStage.lock()) {
    s->removeEventListener(DisplayEvent::DEACTIVATE, Listener::member(this, &pzManager::onDeactivate));
    s->removeEventListener(DisplayEvent::ACTIVATE, Listener::member(this, &pzManager::onActivate));
  }
  // The objects go in the reverse order of their making, while they can still reach the
  // manager and the objects made before them.
  bonuses.reset();
  faintStars.reset();
  tip.reset();
  pauser.reset();
  moder.reset();
  chooser.reset();
  levelUp.reset();
  rate.reset();
  gameOver.reset();
  midLoader.reset();
  bubble.reset();
  round.reset();
  options.reset();
  info.reset();
  intro.reset();
  zibs.reset();
  food.reset();
  bg2.reset();
  bg1.reset();
  logger.reset();
  if (initiated) {
    pzSO::setSoundManager(nullptr);
    pzSO::setTipsSwitch({});
  }
  soundsManager.reset();
  if (pz::screen == this) pz::screen = nullptr;
}

void pzManager::readClipLibraries() {
  for (const auto& file : clipLibraryFiles()) {
    try {
      _clips.push_back(ClipLibrary::readPackaged(file));
    } catch (const Error& e) {
      trace(std::string("ERROR - clips: ") + e.what());
    }
  }
}

std::shared_ptr<MovieClip> pzManager::createClip(std::string_view symbol) const {
  for (const auto& library : _clips) {
    if (library->has(symbol)) return library->create(symbol);
  }
  trace("ERROR - clips: no symbol '" + std::string(symbol) + "'");
  return std::make_shared<MovieClip>();
}

void pzManager::findLayers() {
  auto layer = [this](std::string_view name) {
    auto found = std::dynamic_pointer_cast<DisplayObjectContainer>(root->getChildByName(name));
    if (found) return found;
    // A root clip without the layer still gets one, on top, so the game can run.
    trace("ERROR - clips: the root clip has no layer '" + std::string(name) + "'");
    auto made = std::make_shared<Sprite>();
    made->setName(std::string(name));
    root->addChild(made);
    return std::static_pointer_cast<DisplayObjectContainer>(made);
  };
  bgHolder = layer("bgHolder");
  bubbleHolder = layer("bubbleHolder");
  zibsHolder = layer("zibsHolder");
  foodHolder = layer("foodHolder");
  tipsHolder = layer("tipsHolder");
}

// ---- Start-up ----

void pzManager::init() {
  if (initiated) return;
  initiated = true;
  pz::screen = this;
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
    if (auto tracer = root->getChildByName("tracer")) tracer->removeFromParent();
  }
  initOtherStuff();
  // The game script first: the start-up script runs it.
  registerMediaTasks();
  gameScript = std::make_shared<pzGameScript>(*this);
  script = std::make_shared<pzStartUpScript>(*this, gameScript);
  script->start(vars);
  printMem("initiated");
}

void pzManager::initOtherStuff() {
  if (Stage* s = stage()) {
    s->addEventListener(DisplayEvent::DEACTIVATE, Listener::member(this, &pzManager::onDeactivate));
    s->addEventListener(DisplayEvent::ACTIVATE, Listener::member(this, &pzManager::onActivate));
    _focusStage = std::static_pointer_cast<Stage>(s->shared_from_this());
  }
  soundsManager = std::make_shared<pzSoundManager>();
  pzSO::setSoundManager(soundsManager.get());
  pzSO::setTipsSwitch([this](bool on) {
    if (tip) tip->on = on;
  });
  pzSO::loadSoundPref();
  logger = std::make_shared<pzLogger>(*_links, _reports);
  makeBackgrounds();
  food = std::make_shared<pzFood>();
  zibs = std::make_shared<pzAllZibs>([this] { return std::static_pointer_cast<DisplayObject>(createClip("touchMC")); });
  intro = std::make_shared<pzIntro>();
  info = std::make_shared<pzInfo>();
  options = std::make_shared<pzOptions>();
  round = std::make_shared<pzRound>();
  bubble = std::make_shared<pzBubble>();
  midLoader = std::make_shared<pzMidLoader>();
  gameOver = std::make_shared<pzGameOver>();
  rate = std::make_shared<pzRate>();
  levelUp = std::make_shared<pzLevelUp>();
  chooser = std::make_shared<pzChoose>();
  moder = std::make_shared<pzModer>();
  pauser = std::make_shared<pzPause>();
  tip = std::make_shared<pzTip>();
  tip->reset();
  faintStars = std::make_shared<pzFaintStars>();
  bonuses = std::make_shared<pzBonuses>();
}

void pzManager::makeBackgrounds() {
  bg1 = std::make_shared<pzBackground>(*_links);
  bg2 = std::make_shared<pzBackground>(*_links);
}

void pzManager::initBG() { loadSheet(pz::BG_FILE, pz::BG_WIDTH, pz::BG_HEIGHT, &pzManager::bgSheet, pz::ALL_BG_READY); }

void pzManager::initBubbles() {
  loadSheet(pz::BUBBLES_FILE, pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT, &pzManager::bubblesSheet,
            pz::ALL_BUBBLES_READY);
}

void pzManager::loadSheet(std::string_view file, int tileWidth, int tileHeight,
                          std::shared_ptr<SpriteSheet> pzManager::*into, std::string_view readyEvent) {
  auto loader = std::make_shared<pzBitmapLoader>(std::string(pz::IMAGES_FOLDER).append(file));
  _loaders.push_back(loader);
  loader->addEventListener(
      pzBitmapLoader::BITMAP_LOADED,
      Listener::of([this, tileWidth, tileHeight, into, readyEvent, from = loader.get()](const Event&) {
        auto sheet = std::make_shared<SpriteSheet>();
        sheet->init(from->data(), tileWidth, tileHeight);
        this->*into = std::move(sheet);
        dispatchEvent(readyEvent);
      }));
  loader->load();
}

void pzManager::loaderNext() {
  auto loader = std::dynamic_pointer_cast<MovieClip>(root->getChildByName("loader"));
  if (!loader) return;
  if (loader->currentFrame() >= loader->totalFrames()) {
    loader->removeFromParent();
  } else {
    loader->nextFrame();
  }
}

void pzManager::startEngine() {
  addEventListener(DisplayEvent::ENTER_FRAME, Listener::member(this, &pzManager::onFrame));
}

void pzManager::printMem(std::string_view label) {
  std::ostringstream line;
  line << label << " : " << std::setprecision(4) << static_cast<double>(processMemoryBytes()) * MIB_PER_BYTE;
  trace(line.str());
  if (pz::DEBUG) {
    if (auto tracer = std::dynamic_pointer_cast<TextField>(root->getChildByName("tracer"))) {
      tracer->setText(line.str());
    }
  }
}

// ---- The frame loop ----

void pzManager::onFrame(const Event&) { frameLoop(); }

void pzManager::frameLoop() {
  if (inPause) return;
  if (zibs) zibs->update();
  if (food) food->update();
  if (round) round->update();
  if (bubble) bubble->update();
  if (ready) {
    if (food) food->randomizeFood();
    changeColorMidway();
  }
  if (bonuses) bonuses->update();
  if (tip) tip->update();
}

// ---- Games and rounds ----

void pzManager::later(double seconds, std::function<void()> fn) {
  std::erase_if(_calls, [](const DelayedCall& c) { return !c.pending(); });
  _calls.push_back(DelayedCall::after(seconds, std::move(fn)));
}

pzZib* pzManager::myZib() const { return zibs ? zibs->myZib : nullptr; }

void pzManager::resetGame() {
  inPause = false;
  if (soundsManager) soundsManager->gameStart();
  inGame = true;
  if (food) {
    food->allFoodLeave("remove");
    food->poisonDoubleClick = false;
  }
  if (round) round->reset();
  if (bonuses) bonuses->reset();
  if (tip) {
    tip->reset();
    tip->remove();
  }
  if (faintStars) faintStars->hide();
  if (vars->get("menuOption").toString() == "_retry" && myZib() != nullptr) {
    myZib()->fall("game");
    gameReady();
  } else if (zibs) {
    zibs->addEventListener(pz::ALL_ZIB_READY, Listener::member(this, &pzManager::onAllZibReady));
    zibs->afterSelect();
  } else {
    gameReady();
  }
}

void pzManager::onAllZibReady(const Event&) {
  zibs->removeEventListener(pz::ALL_ZIB_READY, Listener::member(this, &pzManager::onAllZibReady));
  gameReady();
}

void pzManager::gameReady() {
  if (round) round->reset();
  dispatchEvent(pz::GAME_READY);
}

void pzManager::nextLevel() {
  ready = false;
  if (round) round->setRound(round->round() + 1);
}

void pzManager::roundChangeColor() {
  if (round && round->round() == 1) firstColorInGame = true;
  ready = false;
  prevColor.clear();
  randomizeColor();
  if (soundsManager) soundsManager->playEffect("happy");
  if (pzZib* zib = myZib()) zib->playLabel("jump");
  later(1, [this, color = myColor] {
    if (soundsManager) soundsManager->playColor(color);
  });
  if (mode == "classic") {
    if (pzZib* zib = myZib()) zib->waitDoubleClick();
  }
  later(0.4, [this] {
    if (bubble) bubble->show();
    if (round) {
      round->meter->reset();
      round->resetTimer();
    }
    ready = true;
  });
}

void pzManager::randomizeColor() {
  const pzZib* zib = myZib();
  const std::string excluded = firstColorInGame ? (zib ? std::string(zib->color) : std::string()) : myColor;
  const int bubbleType = round ? round->bubbleType : 1;
  std::vector<std::string_view> candidates;
  if ((bubbleType & 1) != 0) addCandidates(candidates, pz::BUBBLE_COLORS, excluded);
  // A game's first request is always a colour.
  if (!firstColorInGame && (bubbleType & 2) != 0) addCandidates(candidates, pz::BUBBLE_OBJECTS, excluded);
  firstColorInGame = false;
  if (candidates.empty()) {
    // The parameters file refuses such rounds; keep the request rather than show nothing.
    trace("ERROR - no request allowed by bubbleType " + std::to_string(bubbleType) + "; keeping '" +
          myColor + "'");
    return;
  }
  const auto index = static_cast<std::size_t>(random().next() * static_cast<double>(candidates.size()));
  myColor = std::string(candidates[std::min(index, candidates.size() - 1)]);
  isObject = isObjectName(myColor);
  trace("Selected Color: " + myColor + " " + (isObject ? "true" : "false"));
}

void pzManager::changeColorMidway() {
  if (!round || round->changeColorProb == 0) return;
  if (bonuses && (bonuses->inFreeze || bonuses->inRainbow || bonuses->inMono)) return;
  if (bubble && bubble->frameAge < pz::BUBBLE_MIN_FRAME_AGE) return;
  if (random().next() > round->changeColorProb) return;
  prevColor = myColor;
  randomizeColor();
  if (soundsManager) {
    soundsManager->playColor(myColor);
    soundsManager->playEffect("colorChange");
  }
  if (bubble) bubble->changeColorAnim();
  if (food) food->fixAllFood();
}

void pzManager::clearGame0() {
  ready = false;
  inPause = false;
  if (pzZib* zib = myZib()) zib->unswap();
  if (bubble) bubble->hide();
  if (tip) tip->hide();
  if (bonuses) bonuses->reset();
  if (food) food->allFoodLeave("fadeAllButEaten");
  if (pzZib* zib = myZib()) zib->unwaitDoubleClick();
}

void pzManager::endGame(bool won) {
  vars->set("stopGame", true);
  vars->set("showGameOver", true);
  vars->set("skipBackgroundEffect", false);
  vars->set("showLevelUp", false);
  if (won) {
    if (soundsManager) {
      soundsManager->stopEffects();
      for (std::string_view effect : {"clock", "crowd", "happy"}) soundsManager->playEffect(effect);
    }
    if (pzZib* zib = myZib()) zib->playLabel("jump");
  } else {
    if (pzZib* zib = myZib()) zib->playLabel("faint");
    if (soundsManager) soundsManager->die();
    later(0.3, [this] {
      if (faintStars) faintStars->show();
    });
  }
  if (round) round->clear();
  clearGame2done = false;
  later(3, [this] { clearGame2(); });
}

void pzManager::checkPoint() {
  const std::string result = round ? round->meter->result : std::string("none");
  trace("CheckPoint: " + result);
  if (result == "lose") {
    endGame(false);
  } else if (result == "win" && mode == "classic") {
    vars->set("showLevelUp", true);
    if (soundsManager) {
      soundsManager->stopEffects();
      soundsManager->playEffect("crowd");
      soundsManager->playEffect("level");
    }
    round->panel->addStar();
  } else if (result == "win") {
    endGame(true);
  } else if (result == "quit") {
    vars->set("skipBackgroundEffect", true);
    vars->set("stopGame", true);
    vars->set("showGameOver", false);
    vars->set("showLevelUp", false);
    ready = inPause = inGame = false;
    clearGame2done = true;
    if (bubble) bubble->remove();
    if (pzZib* zib = myZib()) zib->remove();
    round->clearFast();
    if (food) food->allFoodLeave("remove");
  }
}

void pzManager::clearGame2() {
  if (clearGame2done) return;
  if (round) round->meter->hide();
  if (pzZib* zib = myZib()) zib->runaway();
  if (faintStars) faintStars->hide();
  clearGame2done = true;
  inGame = false;
}

bool pzManager::changeBackground(int frame) {
  if (frame == bgFrame) return false;
  const std::shared_ptr<pzBackground> incoming = curBG == bg1 ? bg2 : bg1;
  bool animate = curBG != nullptr;
  if (vars->get("skipBackgroundEffect").truthy()) {
    animate = false;
    vars->set("skipBackgroundEffect", false);
  }
  const int direction = random().next() > 0.5 ? 1 : -1;
  if (incoming) incoming->show(frame, animate, direction);
  if (curBG) curBG->hide(animate, direction);
  curBG = incoming;
  bgFrame = frame;
  return true;
}

// ---- Pause and focus ----

void pzManager::pauseGame() {
  inPause = true;
  if (soundsManager) {
    soundsManager->stopEffects();
    soundsManager->gamePause();
  }
  if (round) round->pause();
  if (food) food->pause();
  if (pauser) pauser->show();
  if (pzZib* zib = myZib()) zib->pause();
  if (round) round->stopTimer();
  if (logger) logger->onPauseGame();
}

void pzManager::resumeGame() {
  inPause = false;
  if (soundsManager) soundsManager->gameStart();
  if (round) round->resume();
  if (food) food->resume();
  if (pzZib* zib = myZib()) zib->resume();
  if (round) round->startTimer();
}

void pzManager::onDeactivate(const Event&) {
  if (inGame && !inPause) pauseGame();
  pzSO::updateSoundsPref(false, false);
}

void pzManager::onActivate(const Event&) {
  pzSO::loadSoundPref();
  if (logger) logger->onStartApp(false);
}

}  // namespace zz
