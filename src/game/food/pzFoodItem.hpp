// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the seven reusable food items. The spawner throws it in with a kind, a life and
// perhaps a bonus number; it flies in on an arc, lands near its home and drifts about it,
// ages, and leaves when its life is over. The player may grab it and drop it on the
// creature's mouth or flick it there (feed), flick it elsewhere (swipe it away) or let it go
// (it returns to where it was grabbed). With the help on, a tap picks it instead (it lifts,
// glows and wobbles) and a second tap at the creature sends it to the mouth (see pzFood);
// left untouched for PICK_SECONDS it goes home. Feeding judges it: legal food is eaten and scored
// or its bonus fires; wrong food is refused with a head shake, a dummy is eaten and spat out.
//
// States: free → flying in (0.4 s) → landed (resting or drifting) → dragged, fading (0.5 s),
// to the mouth (0.2 s) then eaten (0.2 s) or spat (0.2 s + 0.5 s), flying out (0.3 s), or
// returning (0.3 s, counts as landed); with the help also picked (counts as landed, does not
// age, at most 5 s) then sent (0.3 s to the mouth) and judged there, and rolling on (0.4 s).
// A forced removal makes any state free at once.
//
// The item reaches the game through its context: the request and live flag, the round's rules
// and scoring, the bonuses, the bubble, the creature and the sounds; and its spawner for the
// creature's mouth and the presses it may take. Its
// picture is a tile of the shared food sheet drawn into a canvas of its own, centred on the
// item's position; an invisible ellipse of 90 % of the tile takes the mouse where the device
// has no touch.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventSource.hpp"
#include "game/food/pzFoodMotions.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

class PointerEvent;
class Stage;
class SpriteSheet;
class pzArrow;
class pzFood;
class pzTextPopup;
class pzZib;

class pzFoodItem : public EventSource {
 public:
  // A grab counts as legal for this long (ms): fed within it, the item is right even if the
  // request changed meanwhile.
  static constexpr double LEGAL_GRAB_MS = 1000;
  // Frames of the bubble's new picture during which the previous request still counts.
  static constexpr int GRACE_FRAMES = 10;
  // A picked item not sent or touched for this long goes home.
  static constexpr double PICK_SECONDS = 5;

  // Builds item `index` (1 to 7) of `spawner` on its layout marker, whose position becomes the
  // home; the marker leaves the screen.
  pzFoodItem(pzGameContext& game, pzFood& spawner, const DisplayObjectPtr& marker, int index);
  ~pzFoodItem() override;
  pzFoodItem(const pzFoodItem&) = delete;
  pzFoodItem& operator=(const pzFoodItem&) = delete;

  // The shared food sheet, tiles of FOOD_FRAME_WIDTH × FOOD_FRAME_HEIGHT.
  void setSheet(std::shared_ptr<SpriteSheet> foodSheet) { sheet = std::move(foodSheet); }

  // A new life: kind (a request name, "dummy", "allfood" or "bonus"), life in frames from
  // landing, bonus number (≤ 0: none). Counts the food in (`round.foodIn`) and flies it in.
  void createAndThrow(std::string_view kind, int life, int bonusNumber = -1);
  // Once a frame: ageing and the arrow while landed, a bonus's tile animation.
  void update();
  // Fades out and is removed. Acts on a landed item, or with `evenNotLanded` on any item on
  // screen that is not being eaten. A landed right item sent away without the flag counts
  // as a miss. A drag under way ends.
  void leave(bool evenNotLanded);
  // Takes the item off the screen and ends its motions; without `force` an item being eaten
  // is left to finish. An item not on screen is untouched.
  void remove(bool force = false);
  // After a request change: the item takes the new request as its kind if its tile fits it.
  void fixColor();
  // The creature's double tap: judged now and fed as if dropped on the mouth.
  void externalCheck();
  // The next drift leg about the home (landed items only); none while the drift factor is 0.
  void drift();
  // Grab by touch point `touchPointID` (0: the mouse), during a live round only; the item
  // follows that pointer.
  void startDrag(int touchPointID);
  // Release by that pointer: returns, picks, feeds, rolls on to the mouth or flies out (see
  // pzFoodRelease; the reach is the spawner's help).
  void stopDrag(int touchPointID);
  // The first of two taps: the item, landed and waiting, is chosen; it lifts, glows and
  // wobbles where it is, and the creature looks up. The spawner's other choice goes home.
  void pick();
  // A choice let go: the item goes home.
  void putDown();
  // The second tap: the item flies to the mouth and is judged there as if dropped on it.
  // False, and nothing done, outside a live round, for an item not waiting for a grab, or
  // while the creature jumps sides.
  bool sendToMouth();
  // A random colour transform of the picture (not of the touch area), or none.
  void tint();
  void untint();
  // Halt and continue the item's motions. A pause lets go of an item in a finger's hold: it
  // flies back home once play resumes.
  void pause();
  void resume();

  // Whether the item is legal if grabbed now: it is the request, or a rainbow is on, or the
  // bubble's picture is younger than GRACE_FRAMES and the item is the previous request (or
  // a rainbow has just ended).
  bool legalNow() const;
  // What the child gave, for the learning report: the item's kind, or for food thrown as any
  // coloured food ("allfood") the treat or colour its picture shows.
  std::string_view given() const;
  // The item's place in the food layer.
  Point position() const { return {mc->x(), mc->y()}; }

  // ---- Read by the spawner, the tips and the arrows ----
  int index;
  double origX = 0, origY = 0;  // home
  std::shared_ptr<Sprite> mc;   // the item as shown
  std::shared_ptr<SpriteSheet> sheet;
  std::string color;  // the kind
  bool isBonus = false;
  int bonusID = 0;
  int curFrame = 0, frameFrom = 0, frameTo = 0;
  bool inside = false;     // on screen
  bool insideZib = false;  // moved into the creature
  bool ready = false;      // landed
  bool eaten = false;      // taken by the creature
  bool dragged = false;
  bool picked = false;       // chosen by a tap, waiting for the second
  bool waiting = false;      // accepts a grab
  int time = 0, timeTo = 0;  // frames since landing or the last return; the life
  int animCtr = 0;
  int dragStartX = 0, dragStartY = 0;
  int dragStartTime = 0, timeGap = 0;  // ms
  int touchPointID = 0;
  bool legalOnDrag = false;
  bool isExternalCheck = false;
  std::shared_ptr<pzTextPopup> popup;
  std::shared_ptr<pzArrow> arrow;

 private:
  void showTile(int tile);
  void land();
  void check(bool byDoubleTap);
  // Eaten, not spat, if fed now: a bonus, the request, a rainbow on, or a legal grab fed in
  // time. Feeding also takes a dummy in.
  bool eatable() const;
  void toMouth();
  void eat();
  void spit();
  void fireBonus();
  void flyOut(double angle);
  void flyBack();
  // A slow drop that fell short, rolled on to the mouth and then judged there.
  void rollOn();
  // Back to the plain look: no glow, lift or wobble.
  void endPick();
  // One swing of the picked item's wobble; each starts the next.
  void wobble();
  void stopMotions();
  void endPointerDrag();
  // One motion of the item: a tween of `mc` that calls `done` when it completes.
  void move(double seconds, pzFoodMotions::Fields fields, std::function<void()> done) {
    _motions.start(mc, seconds, fields, std::move(done));
  }
  void popupAt(const std::string& text, std::uint32_t rgb, double x, double y);
  void scorePopup(const std::string& text, std::uint32_t rgb);
  void waitForGrab(bool on);
  void onMouseDown(const PointerEvent& e);
  void onMouseUp(const PointerEvent& e);
  pzZib* creature() const;

  pzGameContext& _game;
  pzFood& _spawner;
  std::shared_ptr<Bitmap> _picture;
  std::shared_ptr<Shape> _touchArea;
  ImagePtr _canvas;
  // The motions that come back all game long, each started again in place (Tween::restart)
  // from a description refilled for each run: the drift legs, the throw and the fade away.
  TweenPtr _driftMotion, _throwMotion, _leaveMotion;
  Record _driftLeg;  // the drift's tween, with the bend and the end of its path
  RecordPtr _driftBend, _driftEnd;
  Record _throwLeg;  // the throw, with the end of its arc
  RecordPtr _throwEnd;
  Record _leaveLeg;
  std::shared_ptr<Bitmap> _glow;  // behind the picture while picked; made on the first pick
  pzFoodMotions _motions;
  std::string _spitAsked;  // the request a spat item is judged against
  double _spitMirror = 1;
  TweenPtr _wobbleMotion;
  Record _wobbleLeg;
  double _wobbleSide = 1;
  int _pickedFrames = 0;
  std::weak_ptr<Stage> _mouseStage;  // the stage heard for the mouse, while waiting
};

}  // namespace zz
