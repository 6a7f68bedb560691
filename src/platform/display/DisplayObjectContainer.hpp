// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A display object holding children, drawn in order: the last child is on top.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace zz {

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;

  int numChildren() const { return static_cast<int>(_children.size()); }
  // Adds on top; a child that is already here moves to the top; a child of another container
  // moves here. Adding an ancestor of this container (or itself) is a programming error
  // (std::invalid_argument).
  void addChild(const DisplayObjectPtr& child);
  // Inserts at `index` (0 = bottom), clamped to the valid range.
  void addChildAt(const DisplayObjectPtr& child, int index);
  // False when `child` is not a child of this container.
  bool removeChild(const DisplayObject& child);
  void removeChildren();
  bool contains(const DisplayObject& descendant) const;
  // Null when out of range.
  DisplayObjectPtr getChildAt(int index) const;
  // The first (bottom-most) child with that name, or null.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  // −1 when `child` is not here.
  int getChildIndex(const DisplayObject& child) const;
  // Moves a child to `index` (clamped); false when it is not here.
  bool setChildIndex(const DisplayObject& child, int index);
  const std::vector<DisplayObjectPtr>& children() const { return _children; }

  bool mouseChildren() const { return _mouseChildren; }
  void setMouseChildren(bool v) { _mouseChildren = v; }

  Rectangle localBounds() const override;

 protected:
  bool hitLocal(Point local) const override;
  bool isContainer() const override { return true; }

 private:
  DisplayObject* tapTarget(Point stagePoint) override;
  void detach(std::size_t index);

  std::vector<DisplayObjectPtr> _children;
  bool _mouseChildren = true;
};

// A plain container: the building block of game objects.
class Sprite : public DisplayObjectContainer {};

}  // namespace zz
