// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The food spawner: owns the seven food items and the food sheet. On every live frame it
// takes a census of the food on screen, throws in at most one item (right food first, then by
// the round's shares of right food, dummies, bonuses and other food), and sends landed items
// away so that the screen keeps changing. It routes touches to the items: a touch grabs the
// nearest waiting item within 79 px, and each item follows its own finger, so several fingers
// drag several items at once. With the help on (pzGameState::fingerHelp) it also takes the
// second of two taps: a press at the creature or within the catch area of its mouth sends the
// picked item there, a press elsewhere sends it home; and the grab area grows for a child who
// keeps pressing beside the food (pzFingerHelp). It offers the operations on all items that the
// manager, the bonuses, the creature and the bubble need (pzFoodControl, as the context's `food`).
//
// Nothing is made or destroyed during play: the items are reused, and the census works in
// lists kept from frame to frame.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/EventSource.hpp"
#include "game/food/pzFingerHelp.hpp"
#include "game/pzFoodControl.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"

namespace zz {

class PointerEvent;
class Stage;
class SpriteSheet;
class pzBitmapLoader;
class pzFoodItem;

class pzFood : public EventSource, public pzFoodControl {
 public:
  // Squared distance below which a touch grabs an item: half a tile's width, squared.
  static constexpr int TOUCH_GRAB_DIST2 = 79 * 79;

  // Builds items 1 to 7 on the root clip's markers f1 … f7 and, where the device has touch,
  // listens for touches on the whole screen.
  explicit pzFood(pzGameContext& game);
  ~pzFood() override;

  // Loads the food sheet; ALL_FOOD_READY follows once every item has it. A sheet that
  // cannot be loaded gives the loader's trace line and no ALL_FOOD_READY: start-up waits.
  void init();
  // The census, the throw and the leaving of one live frame.
  void randomizeFood();
  // Every frame: arrows start counting again, each item updates, and under the mushroom each
  // item takes a new random tint with chance 0.15.
  void update();
  void allFoodLeave(pzFoodLeave kind) override;
  void allFoodEat() override;
  // After a request change: each item takes the new request as its kind if its tile fits it.
  void fixAllFood();
  void redrift() override;
  void tint() override;
  void untint() override;
  void pause();
  void resume();

  // The player's creature's mouth on the screen; none without a creature.
  std::optional<Point> creatureMouth() const;
  // Whether a press may grab food: the game is not paused and the object under the finger
  // belongs to the play (the stage or the root clip's layers). A dialog, screen or display
  // drawn over the play takes the press itself, so nothing under it gets it.
  bool takesPress(const PointerEvent& press) const;

  // The item chosen by a tap, waiting for the second; null when none is.
  pzFoodItem* picked() const;
  // Any chosen item but `keep` goes home.
  void putDownAllBut(const pzFoodItem& keep);
  // Feeds `item` as two taps would: picked, then sent to the mouth and judged there as a drop
  // on it. False, and nothing sent, when it cannot be fed now (see pzFoodItem::sendToMouth).
  // The one way for any input that chooses a food to give it to the creature.
  bool sendToCreature(pzFoodItem& item);

  // What the child's presses and drops have shown so far.
  pzFingerHelp help;
  // The soft light behind a picked item (the built-in "bubbleGlow" art), read on the first
  // pick and shared by all; null, with the reader's trace line, where it cannot be read.
  const ImagePtr& pickGlow();

  std::vector<std::shared_ptr<pzFoodItem>> foodItems;
  std::shared_ptr<SpriteSheet> foodSheet;

 private:
  // Counts the food on screen and lists the landed and the free items; gives the number on
  // screen.
  int census();
  struct Throw {
    std::string_view kind;
    int bonus = -1;
  };
  // The kind drawn by the round's shares for a screen with right food or a birthday on, and
  // room left.
  Throw drawKind();
  // A bonus number out of the round's options; none when it has no readable option.
  std::optional<int> drawBonus();
  void onSheetLoaded(const Event&);
  void onTouchBegin(const PointerEvent& e);
  void onTouchEnd(const PointerEvent& e);
  // The mouse pressed anywhere, after the item under it (if any) has taken the press.
  void onMouseDown(const PointerEvent& e);
  // The help's part of a press that grabbed nothing at once: the second tap, a grab in the
  // grown area, the try measured.
  void helpPress(const PointerEvent& e, int pointerID);
  // The nearest waiting, undragged item whose centre lies within sqrt(`reach2`) of `at`; ties
  // to the lower index.
  pzFoodItem* nearestWaiting(Point at, int reach2) const;
  // Whether press `e` at `at` lands on the creature or near its mouth; `plain` asks for the
  // area without the help's growth.
  bool atCreature(Point at, const PointerEvent& e, bool plain) const;
  void listenForTouches(bool on);
  void eachItem(void (pzFoodItem::*op)());

  pzGameContext& _game;
  std::shared_ptr<pzBitmapLoader> _loader;
  std::vector<pzFoodItem*> _landed;
  std::vector<pzFoodItem*> _free;
  std::weak_ptr<Stage> _touchStage;  // the stage listened to, if any
  std::weak_ptr<Stage> _mouseStage;  // the stage heard for the mouse, where there is no touch
  ImagePtr _pickGlow;
  bool _pickGlowRead = false;
};

}  // namespace zz
