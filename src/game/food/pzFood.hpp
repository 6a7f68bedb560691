#pragma once
// The food spawner: owns the seven food items and the food sheet. On every live frame it
// takes a census of the food on screen, throws in at most one item (right food first, then by
// the round's shares of right food, dummies, bonuses and other food), and sends landed items
// away so that the screen keeps changing. It routes touches to the items: a touch grabs the
// nearest waiting item within 79 px, and each item follows its own finger, so several fingers
// drag several items at once. It offers the operations on all items that the manager, the
// bonuses, the creature and the bubble need. Reached as `pz::screen->food`.
//
// Nothing is made or destroyed during play: the items are reused, and the census works in
// lists kept from frame to frame.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/EventSource.hpp"
#include "platform/display/Point.hpp"

namespace zz {

class PointerEvent;
class Stage;
class SpriteSheet;
class pzBitmapLoader;
class pzFoodItem;

class pzFood : public EventSource {
 public:
  // Squared distance below which a touch grabs an item: half a tile's width, squared.
  static constexpr int TOUCH_GRAB_DIST2 = 79 * 79;

  // Builds items 1 to 7 on the root clip's markers f1 … f7 and, where the device has touch,
  // listens for touches on the whole screen. Needs the manager with its root and layers.
  pzFood();
  ~pzFood() override;

  // Loads the food sheet; ALL_FOOD_READY follows once every item has it. A sheet that
  // cannot be loaded gives the loader's trace line and no ALL_FOOD_READY: start-up waits.
  void init();
  // The census, the throw and the leaving of one live frame.
  void randomizeFood();
  // Every frame: arrows start counting again, each item updates, and under the mushroom each
  // item takes a new random tint with chance 0.15.
  void update();
  // Makes items leave: "remove" (at once, even while eaten), "fadeReady" (landed items fade;
  // right ones count as missed), "fadeReadyProb" (the same, each with chance 0.15) or
  // "fadeAllButEaten" (every item not being eaten, no misses). Another name is traced and
  // changes nothing.
  void allFoodLeave(std::string_view kind);
  // The creature's double tap: every landed item is judged as if dropped on the mouth; a
  // landed poison sets `poisonDoubleClick`.
  void allFoodEat();
  void fixAllFood();
  void redrift();
  void tint();
  void untint();
  void pause();
  void resume();

  // The player's creature's mouth on the screen; none without a creature.
  static std::optional<Point> creatureMouth();
  // Whether a press may grab food: the game is not paused and the object under the finger
  // belongs to the play (the stage or the root clip's layers). A dialog, screen or display
  // drawn over the play takes the press itself, so nothing under it gets it.
  static bool takesPress(const PointerEvent& press);

  std::vector<std::shared_ptr<pzFoodItem>> foodItems;
  std::shared_ptr<SpriteSheet> foodSheet;
  int legalCount = 0;
  int illegalCount = 0;
  bool bonusIn = false;
  bool poisonIn = false;
  bool poisonDoubleClick = false;  // cleared only by the game reset
  int openArrowsCount = 0;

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
  void listenForTouches(bool on);
  void eachItem(void (pzFoodItem::*op)());

  std::shared_ptr<pzBitmapLoader> _loader;
  std::vector<pzFoodItem*> _landed;
  std::vector<pzFoodItem*> _free;
  std::weak_ptr<Stage> _touchStage;  // the stage listened to, if any
};

}  // namespace zz
