// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/Stage.hpp"

#include <algorithm>

#include "platform/display/KeyEvent.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/PointerEvent.hpp"

namespace zz {

namespace {
// Turns the platform's pointer, key, activation and frame calls into display events. The pointer
// paths share one PointerState per id and the drag list. A press replaces the state and remembers
// its target, a move or release first carries the dragged object along and then hit-tests, and a
// release weighs the remembered target against the new one to decide on a tap. Frames arrive from
// the ticker once started, or by a direct call.
DisplayObject* asDisplay(const std::weak_ptr<Object>& w, std::shared_ptr<Object>& keep) {
  // The lock goes into the caller's own pointer, which keeps the object alive while the raw result
  // is used. An expired reference, or an Object that is no DisplayObject, gives null.
  keep = w.lock();
  return dynamic_cast<DisplayObject*>(keep.get());
}

// The innermost object holding both (each counts as holding itself); null when none.
DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b) {
  for (DisplayObject* p = a; p; p = p->parent()) {
    for (DisplayObject* q = b; q; q = q->parent())
      if (p == q) return p;
  }
  return nullptr;
}
}  // namespace

Stage::Stage() {
  setName("stage");
  _ticker.addEventListener(FrameTicker::TICK, Listener::member(this, &Stage::onTick));
}

Stage::~Stage() = default;

void Stage::start() { _ticker.start(); }
void Stage::stop() { _ticker.stop(); }
void Stage::onTick(const Event&) { enterFrame(); }

void Stage::enterFrame() {
  // Counted first, so listeners of the first frame already read a frameCount of 1.
  ++_frames;
  MovieClip::advanceAll();
  static const EventType type = EventType::of(DisplayEvent::ENTER_FRAME);
  DisplayEvent frame(DisplayEvent::ENTER_FRAME);
  // The newest serial is read once, before any listener runs, so objects made by listeners do not
  // raise the limit of this walk.
  frameListeners().forEachUpTo(newestSerial(), [&](DisplayObject& obj) {
    if (obj.hasEventListener(type)) obj.dispatchEvent(frame);
  });
}

DisplayObject* Stage::objectUnder(double x, double y) {
  DisplayObject* t = static_cast<DisplayObject*>(this)->tapTarget({x, y});
  // Never null, so callers dereference the result unchecked.
  return t ? t : this;
}

void Stage::send(DisplayObject& target, const char* type, int id, double x, double y) {
  target.dispatchDisplayEvent(PointerEvent(type, id, x, y));
}

void Stage::press(int id, double x, double y, const char* type) {
  PointerState& p = _pointers[id];
  // Replaces the whole state, clearing a drag flag or pressed object left from an earlier press of
  // this id.
  p = PointerState{x, y, true, false, {}};
  DisplayObject* target = objectUnder(x, y);
  p.pressed = target->weak_from_this();
  // A target that no shared_ptr owns cannot be remembered weakly; the stage stands in for it.
  if (p.pressed.expired()) p.pressed = weak_from_this();
  send(*target, type, id, x, y);
}

void Stage::move(int id, double x, double y, const char* type) {
  PointerState& p = _pointers[id];
  p.x = x;
  p.y = y;
  moveDragged(id);
  send(*objectUnder(x, y), type, id, x, y);
}

void Stage::release(int id, double x, double y, const char* type) {
  PointerState& p = _pointers[id];
  p.x = x;
  p.y = y;
  // The object goes to its final place before the hit test, so the target is judged by where
  // things end up. The drag itself lasts until stopDragging.
  moveDragged(id);
  DisplayObject* target = objectUnder(x, y);
  std::shared_ptr<Object> keepTarget = target->weak_from_this().lock();
  // Copied out and reset before anything is sent, because a listener may press or drag with the
  // same pointer and change this state.
  bool wasDown = p.down, dragged = p.dragged;
  std::shared_ptr<Object> keepPressed;
  DisplayObject* pressed = asDisplay(p.pressed, keepPressed);
  p.down = false;
  p.dragged = false;
  p.pressed.reset();
  send(*target, type, id, x, y);
  // No tap for a release without a press, after a drag, or when the pressed object has died or
  // left this stage, which the listeners just called may have caused.
  if (!wasDown || dragged || !pressed || pressed->stage() != this) return;
  // Pressing one button and releasing on its sibling taps the container that holds both.
  if (DisplayObject* both = commonAncestor(pressed, target))
    send(*both, PointerEvent::TAP, id, x, y);
}

void Stage::touchBegin(int id, double x, double y) { press(id, x, y, PointerEvent::TOUCH_BEGIN); }
void Stage::touchMove(int id, double x, double y) { move(id, x, y, PointerEvent::TOUCH_MOVE); }
void Stage::touchEnd(int id, double x, double y) { release(id, x, y, PointerEvent::TOUCH_END); }
void Stage::mouseDown(double x, double y) {
  press(PointerEvent::MOUSE_ID, x, y, PointerEvent::MOUSE_DOWN);
}
void Stage::mouseMove(double x, double y) {
  move(PointerEvent::MOUSE_ID, x, y, PointerEvent::MOUSE_MOVE);
}
void Stage::mouseUp(double x, double y) {
  release(PointerEvent::MOUSE_ID, x, y, PointerEvent::MOUSE_UP);
}

void Stage::startDragging(DisplayObject& obj, int pointer) {
  std::weak_ptr<Object> w = obj.weak_from_this();
  // The offset is kept in the parent's space, so an object without a parent cannot be dragged.
  if (w.expired() || !obj.parent()) return;
  // One pointer per object: a new grab replaces the old one.
  std::erase_if(_drags, [&](const auto& d) { return d.second.object.lock().get() == &obj; });
  const PointerState& p = _pointers[pointer];
  Point at = obj.parent()->globalToLocal({p.x, p.y});
  Drag drag{w, {obj.x() - at.x, obj.y() - at.y}};
  // Looked up only after the erase above, which would invalidate an earlier iterator. A different
  // object held by this pointer is replaced.
  if (auto it = dragOf(pointer); it != _drags.end()) {
    it->second = std::move(drag);
  } else {
    _drags.emplace_back(pointer, std::move(drag));
  }
  // Set as soon as the drag starts, so the release sends no tap even if the pointer never moves.
  _pointers[pointer].dragged = true;
}

void Stage::stopDragging(DisplayObject& obj, int pointer) {
  auto it = dragOf(pointer);
  // Ends the drag only if this pointer holds this very object. The pointer's dragged flag stays
  // set, so its release still sends no tap.
  if (it != _drags.end() && it->second.object.lock().get() == &obj) _drags.erase(it);
}

std::vector<std::pair<int, Stage::Drag>>::iterator Stage::dragOf(int pointer) {
  return std::find_if(_drags.begin(), _drags.end(),
                      [pointer](const auto& d) { return d.first == pointer; });
}

void Stage::moveDragged(int id) {
  auto it = dragOf(id);
  if (it == _drags.end()) return;
  std::shared_ptr<Object> keep;
  DisplayObject* obj = asDisplay(it->second.object, keep);
  // An object that died or lost its parent during the drag ends it quietly.
  if (!obj || !obj->parent()) {
    _drags.erase(it);
    return;
  }
  const PointerState& p = _pointers[id];
  Point at = obj->parent()->globalToLocal({p.x, p.y});
  // With the object at (100, 50) and the pointer at (110, 70) when grabbed, the offset is (-10,
  // -20); a pointer at (200, 100) then puts the object at (190, 80).
  obj->setX(at.x + it->second.offset.x);
  obj->setY(at.y + it->second.offset.y);
}

void Stage::keyDown(std::string_view key) {
  KeyEvent e(key);
  dispatchEvent(e);
}

void Stage::setActive(bool active) {
  if (active == _active) return;
  // Stored before dispatching, so listeners see the new value. It starts true, so a first
  // setActive(true) sends nothing.
  _active = active;
  dispatchEvent(active ? DisplayEvent::ACTIVATE : DisplayEvent::DEACTIVATE);
}

bool Stage::addOrientationListener(Listener listener) {
  if (!_orientation) return false;
  addEventListener(ORIENTATION_CHANGING, std::move(listener));
  return true;
}

bool Stage::orientationChanging() {
  DisplayEvent e(ORIENTATION_CHANGING, false, true);
  dispatchDisplayEvent(e);
  return !e.isDefaultPrevented();
}

}  // namespace zz
