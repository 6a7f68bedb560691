// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the retained display tree. Its local transform is scale (−1 mirrors), then
// rotation in degrees (clockwise), then translation to (x, y) in its parent's space; alpha and
// the colour transform multiply down the tree. Objects live in shared_ptrs: a container holds
// its children, a child knows its parent only by a plain pointer that its removal clears.
//
// Taps: an object that does not take taps (`mouseEnabled` false) lets the pointer through to
// whatever lies below it; a container whose children take no taps (`mouseChildren` false)
// takes them itself for any hit on its children.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EventSource.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/LiveList.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

namespace zz {

class DisplayObjectContainer;
class Stage;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObject : public EventSource {
 public:
  DisplayObject();
  ~DisplayObject() override;

  double x() const { return _x; }
  void setX(double v) { place(_x, v); }
  double y() const { return _y; }
  void setY(double v) { place(_y, v); }
  double scaleX() const { return _scaleX; }
  void setScaleX(double v) { place(_scaleX, v); }
  double scaleY() const { return _scaleY; }
  void setScaleY(double v) { place(_scaleY, v); }
  void setScale(double v) {
    place(_scaleX, v);
    place(_scaleY, v);
  }
  // Degrees, kept in −180 … 180 as it is set.
  double rotation() const { return _rotation; }
  void setRotation(double degrees);
  double alpha() const { return _alpha; }
  void setAlpha(double v) { _alpha = v; }
  bool visible() const { return _visible; }
  void setVisible(bool v) { _visible = v; }
  const std::string& name() const { return _name; }
  void setName(std::string n) { _name = std::move(n); }

  // The colour transform of this object alone; its alpha multiplier is separate from
  // `alpha` and both apply.
  const ColorTransform& colorTransform() const { return _colorTransform; }
  void setColorTransform(const ColorTransform& ct) { _colorTransform = ct; }

  bool mouseEnabled() const { return _mouseEnabled; }
  void setMouseEnabled(bool v) { _mouseEnabled = v; }

  // A hint that the object seldom changes. Kept for the code that sets it; every renderer
  // here already keeps its textures, so it changes nothing in what is drawn.
  bool cacheAsBitmap() const { return _cacheAsBitmap; }
  void setCacheAsBitmap(bool v) { _cacheAsBitmap = v; }

  // Size of the bounds in the parent's space; setting it scales the object (a text field
  // resizes its box instead).
  double width() const;
  double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  DisplayObjectContainer* parent() const { return _parent; }
  // The stage this object is on, or null when it is not on the display list.
  Stage* stage() const;
  // Takes the object out of its parent, if it has one.
  void removeFromParent();

  // Both kept until the object, or for the second one of its parents, moves.
  const Matrix& localMatrix() const;
  // From this object's space to the stage's (the root of its tree).
  const Matrix& concatenatedMatrix() const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  // A point of the stage in this object's space; a zero scale anywhere up the tree gives a
  // point at infinity, so that nothing is hit there.
  Point globalToLocal(Point p) const;

  // The bounds of the content and all descendants, in this object's own space.
  virtual Rectangle localBounds() const;
  // The bounds in the space of `space` (the stage's when null).
  Rectangle getBounds(const DisplayObject* space) const;
  // The local bounds carried through `m` (e.g. the local matrix: the bounds in the parent).
  Rectangle boundsThrough(const Matrix& m) const;

  // True when the stage point lies on this object's geometry or on a visible descendant's.
  bool hitTestPoint(double stageX, double stageY) const;

  // What a renderer draws for this object itself: an image placed on a rectangle of the
  // local space. Objects without content of their own (containers) give none.
  struct Content {
    const Image* image = nullptr;
    Rectangle rect;
    bool smoothing = false;
  };
  virtual Content content() { return {}; }

  // Sends the event through the tree as DisplayEvent describes; a plain Event goes to this
  // object only.
  void dispatchDisplayEvent(const DisplayEvent& event);

  // Dragging: the object follows the pointer, keeping the offset at which it was grabbed.
  // Only an object on the stage can be dragged; a pointer drags one object at a time.
  void startDrag();  // with the mouse
  void startTouchDrag(int touchPointID);
  void stopDrag();
  void stopTouchDrag(int touchPointID);

 protected:
  // The object's own geometry, in its local space (descendants are the container's concern).
  virtual bool hitLocal(Point local) const;
  // The same for a point of the parent's space; false when invisible.
  bool hitFromParent(Point parentPoint) const;
  virtual bool isContainer() const { return false; }

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  // The object taking a tap at the stage point within this subtree; null when none.
  virtual DisplayObject* tapTarget(Point stagePoint);

  // The live display objects that ever listened to the frame event, in the order they were
  // made: the frame reaches those that still listen in that order, on the display list or
  // not, and the many that never listen cost the frame nothing.
  static LiveList<DisplayObject>& frameListeners();
  // The serial of the newest display object made so far.
  static std::uint64_t newestSerial() { return _lastSerial; }
  void firstListenerOf(EventType type) override;

  // A matrix kept with its inverse, each made when first asked for after a move.
  struct Kept {
    Matrix m, inverse;
    bool known = false, inverseKnown = false, invertible = false;
    // The inverse, made once; null when the matrix has none.
    const Matrix* inverted();
  };
  void place(double& field, double v) {
    field = v;
    moved();
  }
  void moved();
  // This object's and its descendants' matrices from the root are stale: it or a parent moved,
  // or it was added or taken out. A stale one's
  // descendants are always stale too (a matrix from the root is made from its parent's), so
  // the walk stops at the first one already stale.
  void worldMoved() const;

  static inline std::uint64_t _lastSerial = 0;
  std::uint64_t _serial;

  DisplayObjectContainer* _parent = nullptr;
  double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
  bool _visible = true;
  bool _mouseEnabled = true;
  bool _cacheAsBitmap = false;
  std::string _name;
  ColorTransform _colorTransform;
  mutable Kept _local, _world;
};

}  // namespace zz
