// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tip/pzTip.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "game/pzFoodControl.hpp"
#include "game/pzRoundRules.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/Tween.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {

// Chooses the tip for the moment and fades the strip in and out. update() takes the first entry of
// TIP_FRAMES still below its count, tests the round against that tip's condition, and calls
// showTip() or hideTip(). Doing what the tip says, or running out of time, reaches hideTip() with
// the tip's name; that raises its count, and once the count is full update() moves on to the next
// entry. The flags `inside`, `active` and `hiding` tie this to the two fades, whose callbacks
// change them too.
constexpr int MIN_FRAME_AGE = 10;      // live frames of a round before any tip
constexpr int TIMED_TIP_FRAMES = 150;  // 6 s
constexpr int READABLE_FRAMES = 35;    // a tip stays about this long, however quick the player
constexpr double FADE_PAUSE = 0.1;     // s
constexpr double FADE_PAUSE_PER_FRAME = 0.03;
constexpr double FADE_TIME = 0.3;

}  // namespace

pzTip::pzTip(pzGameContext& game)
    : _game(game),
      _fadeInLeg{{"alpha", 1}, {"onComplete", Function::action([this](Function::Args) {
                                  // Needed for a tip called back while fading: the fade-out's
                                  // start cleared `active`, and add() does not set it again
                                  // because the strip is still inside.
                                  active = true;
                                  hiding = false;
                                })}},
      _fadeOutLeg{{"alpha", 0},
                  {"delay", 0},
                  {"onStart", Function::action([this](Function::Args) { active = false; })},
                  {"onComplete", Function::action([this](Function::Args) { remove(); })}} {
  setY(pz::TIP_Y);
  // The strip lies over the playing field, so it must not catch touches meant for what is under
  // it.
  setMouseEnabled(false);
  setMouseChildren(false);
  pz::cacheIt(*this);
}

pzTip::~pzTip() = default;

void pzTip::load() {
  bitmap =
      std::make_shared<pzBitmapLoader>(std::string(pz::IMAGES_FOLDER) + std::string(pz::TIPS_FILE));
  bitmap->addEventListener(pzBitmapLoader::BITMAP_LOADED, Listener::member(this, &pzTip::onLoaded));
  bitmap->addEventListener(pzBitmapLoader::BITMAP_ERROR, Listener::member(this, &pzTip::onFailed));
  bitmap->load();
}

void pzTip::onLoaded(const Event&) { init(bitmap->data(), pz::TIP_WIDTH, pz::TIP_HEIGHT); }

void pzTip::onFailed(const Event&) {
  trace("ERROR - the tips cannot be loaded; the game goes on without them");
  // Sent on failure too, so whoever waits for the tips can go on; update() then finds no sheet and
  // shows nothing.
  dispatchEvent(pz::ALL_TIPS_READY);
}

void pzTip::init(ImagePtr sheet, int tileWidth, int tileHeight) {
  SpriteSheet::init(std::move(sheet), tileWidth, tileHeight);
  dispatchEvent(pz::ALL_TIPS_READY);
}

void pzTip::reset() {
  // show() plays its sound when it finds alpha 0, so the first tip of a game is heard.
  setAlpha(0);
  pzSO::tipSessionCount();  // sets `on`
  _showCounts.fill(0);
  doneAll = false;
}

std::string_view pzTip::lastTip() const {
  switch (_game.state.mode) {
    case pzMode::Classic:
      return "double";
    case pzMode::Time:
      return "combo";
    case pzMode::Baby:
      break;
  }
  return "bonus";
}

std::size_t pzTip::indexOf(std::string_view name) {
  // The distance between the entry found and the table's start is its index, so _showCounts must
  // keep the table's order and `name` must be in the table.
  return static_cast<std::size_t>(pz::lookup(pz::TIP_FRAMES, name) - pz::TIP_FRAMES.data());
}

int pzTip::showCount(std::string_view name) const { return _showCounts.at(indexOf(name)); }

void pzTip::setShowCount(std::string_view name, int count) {
  _showCounts.at(indexOf(name)) = count;
}

void pzTip::update() {
  // Tips switched off during play also end here: one on screen fades away without being counted.
  if (!on || !tileSheetBitmapData()) {
    if (inside && !hiding) hide();
    return;
  }
  // While the round is not ready the strip is left as it is and a timed tip's frames are not
  // counted.
  if (!_game.state.ready) return;

  const bool eligible = !doneAll && _game.rules->frameAge > MIN_FRAME_AGE;
  const pzFoodControl& food = *_game.food;
  const pzBonusFlags& bonuses = _game.state.bonus;
  // A later tip waits until those before it have reached their maxCount, even if its own situation
  // comes up first.
  auto next = std::find_if(pz::TIP_FRAMES.begin(), pz::TIP_FRAMES.end(),
                           [this](const auto& tip) { return showCount(tip.name) < tip.maxCount; });
  if (next != pz::TIP_FRAMES.end()) {
    const std::string_view name = next->name;
    bool fits = false;
    int limit = -1;
    if (name == "eat") {
      fits = eligible;
    } else if (name == "swipe") {
      fits = eligible && food.illegalCount > 0 && !bonuses.inRainbow;
    } else if (name == "bonus") {
      fits = eligible && food.bonusIn;
    } else if (name == "combo") {
      fits = eligible && food.legalCount + food.illegalCount >= 2;
      limit = TIMED_TIP_FRAMES;
    } else if (name == "double") {
      fits = eligible &&
             ((bonuses.inRainbow && !food.poisonIn) || food.legalCount == _game.rules->foodCount);
      limit = TIMED_TIP_FRAMES;
    }
    if (fits) {
      // Called in each frame the tip fits; showTip() returns at once if it is already up, so its
      // time is not set back to 0.
      showTip(name, limit);
    } else if (name != "eat") {  // the first tip waits on screen for its moment
      // No name is passed, so the tip leaves uncounted and can be offered again.
      hideTip();
    }
  }

  if (active) {
    ++time;
    if (timeTo > 0 && time >= timeTo) hideTip(curTip);  // running out counts as done
  }
}

void pzTip::showTip(std::string_view name, int timeLimit) {
  // Goes on in two cases: nothing is on screen, or this same tip is on its way out. A different
  // tip waits until the strip has been removed.
  if (!(hiding && curTip == name) && inside) return;
  curTip = name;
  // Frames in the table count from 1, tiles from 0.
  drawTile(pz::lookup(pz::TIP_FRAMES, name)->frame - 1);
  time = 0;
  timeTo = timeLimit;
  show();
}

void pzTip::hideTip(std::string_view name) {
  if (!inside) return;
  if (name == curTip) {
    ++_showCounts.at(indexOf(name));
    const std::string_view last = lastTip();
    // The session is stored once per game: doneAll closes this branch, and update() then finds no
    // tip eligible.
    if (!doneAll && showCount(last) >= pz::lookup(pz::TIP_FRAMES, last)->maxCount) {
      pzSO::tipSessionCount(1);
      doneAll = true;
    }
  } else if (!name.empty()) {
    return;
  }
  // A tip left after 10 frames waits 0.1 + 25 × 0.03 = 0.85 s before fading; from frame 35 on the
  // wait is 0.1 s.
  const double delay = time < READABLE_FRAMES
                           ? FADE_PAUSE + (READABLE_FRAMES - time) * FADE_PAUSE_PER_FRAME
                           : FADE_PAUSE;
  hide(delay);
}

void pzTip::show() {
  setX(_game.state.mode == pzMode::Baby ? pz::TIP_X - pz::METER_WIDTH / 2.0 : pz::TIP_X);
  hiding = false;
  add();
  // A tip called back before it has faded fully still has some alpha and returns without the
  // sound.
  if (alpha() == 0) _game.sounds->playEffect("hint");
  Tween::killTweensOf(*this);  // a fade-out waiting to start must not take the new tip away
  Tween::restart(_fadeIn, shared_from_this(), FADE_TIME, _fadeInLeg);
}

void pzTip::hide(double delay) {
  if (hiding) return;
  hiding = true;
  _fadeOutLeg.set("delay", delay);
  Tween::restart(_fadeOut, shared_from_this(), FADE_TIME, _fadeOutLeg);
}

void pzTip::add() {
  if (inside) return;
  _game.layers.tipsHolder->addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
  inside = true;
  active = true;
}

void pzTip::remove() {
  if (inside) removeFromParent();
  inside = false;
  active = false;
  // Has to be cleared, since hide() does nothing while it is set and the next tip could not fade
  // out.
  hiding = false;
}

}  // namespace zz
