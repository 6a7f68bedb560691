// SPDX-License-Identifier: GPL-3.0-or-later
// The food item eaten or spat out: the flight to the mouth, the points, the bonuses it fires.
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/food/pzFoodItemShared.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/round/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLearning.hpp"

namespace zz {

using namespace foodItem;

// Feeds the item to the creature and settles the outcome. check() sends it into toMouth(), and on
// arrival eatable() is asked again and picks eat() or spit(), because the request or a rainbow may
// have changed during the flight. While `eaten` is set, leave() and an unforced remove() pass the
// item over, so both endings clear it before they call remove(). A legal grab covers a changed
// request only below LEGAL_GRAB_MS: a `timeGap` of 999 counts, 1000 does not.
bool pzFoodItem::eatable() const {
  const pzGameContext& m = _game;
  return isBonus || color == m.state.myColor || m.state.bonus.inRainbow ||
         (timeGap < LEGAL_GRAB_MS && legalOnDrag);
}

void pzFoodItem::toMouth() {
  stopMotions();
  pzZib* zib = creature();
  if (!zib) {  // a double tap is the creature's own, so only a test gets here
    trace("ERROR - food: no creature to feed, the item goes back");
    flyBack();
    return;
  }
  // Converted while the old parent still holds the item; after addChild() the same numbers would
  // be read as the creature's coordinates.
  const Point local = zib->globalToLocal(mc->parent()->localToGlobal(position()));
  zib->addChild(mc);
  mc->setX(local.x);
  mc->setY(local.y);
  insideZib = true;
  const double mirror = zib->scaleX() < 0 ? -1 : 1;
  mc->setScaleX(mc->scaleX() * mirror);  // shown unmirrored inside a mirrored creature
  eaten = true;
  mc->setAlpha(1);
  // The target is in the creature's coordinates. A dummy let through by check() ends in spit()
  // unless a rainbow or a legal grab covers it.
  move(0.2,
       {{"x", pz::MOUTH_OFFSET_X},
        {"y", pz::MOUTH_OFFSET_Y},
        {"scaleX", 0.7 * mirror},
        {"scaleY", 0.7}},
       [this] { eatable() ? eat() : spit(); });
}

void pzFoodItem::eat() {
  pzGameContext& m = _game;
  m.sounds->playEffect("eat");
  if (pzZib* zib = creature()) zib->playLabel("eat");
  if (const std::string_view name = pz::foodName(curFrame); !name.empty()) m.sounds->playFood(name);
  // The round may have ended during the flight; the item is then still swallowed, but without
  // points or bonus.
  if (m.state.ready) {
    if (isBonus) {
      fireBonus();
    } else {
      scorePopup(points(m.round->addFoodPoints()), pzTextPopup::RIGHT_FOOD);
      // The request answered: the one shown, or the one before it for food grabbed in the
      // grace after a change.
      const bool earlier =
          color != m.state.myColor && !m.state.bonus.inRainbow && color == m.state.prevColor;
      // Red fed in the grace after a change from red to blue is credited to red. Just after a
      // rainbow `prevColor` is "rainbow", so a green item is credited to the request shown.
      pzLearning::right(earlier ? m.state.prevColor : m.state.myColor);
      if (!isExternalCheck) m.round->checkSpeedBonus();
    }
  }
  move(0.2, {{"scaleX", 0}, {"scaleY", 0}}, [this] {
    eaten = false;
    remove();
  });
}

void pzFoodItem::fireBonus() {
  pzGameContext& m = _game;
  const pzFoodBonus::Look* look = pzFoodBonus::look(bonusID);
  // An unknown number counts no bonus, yet eat() goes on and takes the item away.
  if (!look) {
    trace("ERROR - food: no bonus numbered " + std::to_string(bonusID));
    return;
  }
  if (m.tip) m.tip->hideTip("bonus");
  m.round->bonusCount += 1;
  m.sounds->playBonus(look->sound);
  pzBonuses& b = *m.bonuses;
  switch (bonusID) {
    case pzFoodBonus::PRESENT:
      scorePopup(points(m.round->addBonusPoints()), pzTextPopup::BONUS);
      if (!isExternalCheck) m.round->checkSpeedBonus();
      // Returns here because the points popup stands in place of the text shown below for the
      // other bonuses.
      return;
    case pzFoodBonus::FREEZE:
      b.startFreeze();
      break;
    case pzFoodBonus::MONO:
      b.startMono();
      break;
    case pzFoodBonus::RAINBOW:
      b.startRainbow();
      break;
    case pzFoodBonus::PROMOTION:
      m.round->levelUpBonus();
      break;
    case pzFoodBonus::MUSHROOM:
      b.startMushroom();
      break;
    case pzFoodBonus::CHAOS:
      b.startChaos();
      break;
    case pzFoodBonus::POISON:
      m.round->poisonBonus();
      break;
    case pzFoodBonus::BIRTHDAY:
      b.startBirthday();
      break;
  }
  scorePopup(std::string(look->text), pzTextPopup::BONUS);
}

void pzFoodItem::spit() {
  pzZib* zib = creature();
  if (zib) zib->playLabel("spit");
  const double mirror = zib && zib->scaleX() < 0 ? -1 : 1;
  // Judged now, against the request shown now.
  _spitMirror = mirror;
  _spitAsked.assign(_game.state.myColor);
  move(0.2, {{"scaleX", 0.1 * mirror}, {"scaleY", 0.1}}, [this] {
    const double mirror = _spitMirror;
    pzGameContext& m = _game;
    if (m.state.ready) {
      scorePopup(std::to_string(m.round->error()), pzTextPopup::ERROR);
      pzLearning::wrong(_spitAsked, given());
    }
    m.sounds->playEffect("spit");
    // The item is still the creature's child, so its goal must be in the creature's coordinates.
    const Point away = mc->parent()->globalToLocal(
        {static_cast<double>(pz::SPIT_DEST_X), static_cast<double>(pz::SPIT_DEST_Y)});
    move(0.5, {{"x", away.x}, {"y", away.y}, {"scaleX", 1.3 * mirror}, {"scaleY", 1.3}}, [this] {
      eaten = false;
      remove();
    });
  });
}

}  // namespace zz
