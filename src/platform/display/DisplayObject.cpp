// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace zz {

// Places objects in the display tree, converts points and bounds between their spaces, and sends
// events along the chain of parents. Setters mark the kept matrices stale, and the next query
// rebuilds them from the root down; hit tests and bounds then work through those matrices or their
// inverses. The serial given at construction identifies an object in the shared list of frame
// listeners, which it joins on its first frame listener and leaves on destruction.
LiveList<DisplayObject>& DisplayObject::frameListeners() {
  static LiveList<DisplayObject> list;
  return list;
}

DisplayObject::DisplayObject() : _serial(++_lastSerial) {}

// The list is given a plain `this`, so the entry has to go before the object does.
DisplayObject::~DisplayObject() { frameListeners().leave(_serial); }

void DisplayObject::firstListenerOf(EventType type) {
  static const EventType frame = EventType::of(DisplayEvent::ENTER_FRAME);
  if (type == frame) frameListeners().joinAs(_serial, this);
}

void DisplayObject::setRotation(double degrees) {
  // An infinite or NaN angle would spread into this object's matrix and those of its descendants,
  // so the old rotation stays.
  if (!std::isfinite(degrees)) return;
  degrees = std::fmod(degrees, 360.0);
  // After fmod the angle is within one turn, so a single correction is enough: 270 becomes -90,
  // while 180 and -180 both stay as they are.
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  _rotation = degrees;
  moved();
}

double DisplayObject::width() const { return getBounds(_parent).width; }
double DisplayObject::height() const { return getBounds(_parent).height; }

void DisplayObject::setWidth(double w) {
  double own = localBounds().width;
  // The sign is carried over so that a mirrored object stays mirrored: own width 50, scale -1 and
  // a new width of 100 give scale -2. An object with no width keeps its scale, which avoids
  // dividing by zero.
  if (own > 0) setScaleX(w / own * (_scaleX < 0 ? -1 : 1));
}

void DisplayObject::setHeight(double h) {
  double own = localBounds().height;
  if (own > 0) setScaleY(h / own * (_scaleY < 0 ? -1 : 1));
}

Stage* DisplayObject::stage() const {
  const DisplayObject* root = this;
  while (root->_parent) root = root->_parent;
  // The cast gives null when the topmost ancestor is not a Stage, which is how a detached tree is
  // recognised.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
  if (_parent) _parent->removeChild(*this);
}

const Matrix* DisplayObject::Kept::inverted() {
  // A failed inversion is remembered too, so a singular matrix is not tried again until it is
  // rebuilt.
  if (!inverseKnown) {
    invertible = m.invert(inverse);
    inverseKnown = true;
  }
  return invertible ? &inverse : nullptr;
}

void DisplayObject::moved() {
  _local.known = false;
  worldMoved();
}

void DisplayObject::worldMoved() const {
  if (!_world.known) return;
  _world.known = false;
  if (isContainer())
    for (const auto& c : static_cast<const DisplayObjectContainer*>(this)->children())
      c->worldMoved();
}

const Matrix& DisplayObject::localMatrix() const {
  if (!_local.known) {
    _local.m = Matrix::fromTransform(_x, _y, _scaleX, _scaleY, _rotation);
    _local.known = true;
    // The inverse is only invalidated here, on rebuilding, so `inverted()` must follow a call that
    // refreshes the matrix; otherwise it may answer for the old position.
    _local.inverseKnown = false;
  }
  return _local.m;
}

const Matrix& DisplayObject::concatenatedMatrix() const {
  if (!_world.known) {
    // The parent's first: once this one is known, so are all above it.
    _world.m = _parent ? _parent->concatenatedMatrix() * localMatrix() : localMatrix();
    _world.known = true;
    _world.inverseKnown = false;
  }
  return _world.m;
}

Point DisplayObject::globalToLocal(Point p) const {
  // Called for its refresh of `_world`, not for its result.
  concatenatedMatrix();
  const Matrix* inv = _world.inverted();
  if (!inv) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, inf};
  }
  return inv->apply(p);
}

Rectangle DisplayObject::localBounds() const { return {}; }

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  if (space) {
    space->concatenatedMatrix();
    const Matrix* inv = space->_world.inverted();
    if (!inv) return {};
    // Goes up to the root and down into `space`: with pure translations, an object at 130 on the
    // stage is at 30 inside a space at 100. A space that cannot be inverted gives a default
    // rectangle instead.
    toSpace = *inv * toSpace;
  }
  return boundsThrough(toSpace);
}

Rectangle DisplayObject::boundsThrough(const Matrix& m) const {
  Rectangle own = localBounds();
  if (own.empty()) return {};
  // All four corners are needed because rotation can make any of them the extreme one: a 10 by 20
  // box turned by 90 degrees measures 20 by 10.
  Point corners[] = {
      {own.x, own.y}, {own.right(), own.y}, {own.x, own.bottom()}, {own.right(), own.bottom()}};
  constexpr double infinity = std::numeric_limits<double>::infinity();
  double l = infinity, t = infinity, r = -infinity, b = -infinity;
  for (Point c : corners) {
    Point q = m.apply(c);
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x);
    b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

bool DisplayObject::hitFromParent(Point parentPoint) const {
  if (!_visible) return false;
  localMatrix();
  const Matrix* inv = _local.inverted();
  return inv && hitLocal(inv->apply(parentPoint));
}

bool DisplayObject::hitLocal(Point local) const { return localBounds().contains(local.x, local.y); }

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
  // This object's own `visible` flag is not consulted here, unlike in `hitFromParent` and
  // `tapTarget`.
  return hitLocal(globalToLocal({stageX, stageY}));
}

DisplayObject* DisplayObject::tapTarget(Point stagePoint) {
  if (!_visible || !_mouseEnabled) return nullptr;
  return hitLocal(globalToLocal(stagePoint)) ? this : nullptr;
}

void DisplayObject::dispatchDisplayEvent(const DisplayEvent& event) {
  Event& e = const_cast<DisplayEvent&>(event);
  setTarget(e, this);
  // The ancestors, nearest first, taken before any listener runs; on the stack unless the
  // tree is unusually deep, so a touch allocates nothing.
  constexpr std::size_t ON_STACK = 32;
  std::size_t depth = 0;
  for (DisplayObject* p = _parent; p; p = p->_parent) ++depth;
  std::array<DisplayObject*, ON_STACK> near;
  std::vector<DisplayObject*> deep(depth > ON_STACK ? depth : 0);
  const std::span<DisplayObject*> path(depth > ON_STACK ? deep.data() : near.data(), depth);
  std::size_t i = 0;
  for (DisplayObject* p = _parent; p; p = p->_parent) path[i++] = p;
  // The path runs from the nearest parent to the root, so capture walks it backwards and bubbling
  // forwards. For root A, its child B and a target in B, the order is A, B, target, B, A.
  for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
    (*it)->deliver(e, true);
  if (!event.propagationStopped()) deliver(e, false);
  if (!event.bubbles()) return;
  for (auto* p : path) {
    if (event.propagationStopped()) return;
    p->deliver(e, false);
  }
}

void DisplayObject::startDrag() { startTouchDrag(0); }
void DisplayObject::stopDrag() { stopTouchDrag(0); }

void DisplayObject::startTouchDrag(int touchPointID) {
  if (Stage* s = stage()) s->startDragging(*this, touchPointID);
}

void DisplayObject::stopTouchDrag(int touchPointID) {
  if (Stage* s = stage()) s->stopDragging(*this, touchPointID);
}

}  // namespace zz
