// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>

namespace zz {

// Keeps the ordered child list and each child's parent pointer in step, and answers searches,
// bounds and hit tests by walking that list. Adding, removing and destroying also mark the child's
// matrices from the root stale, since its chain of parents has changed. Children may outlive the
// container through other shared pointers, so the destructor clears their link to it.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : _children) {
    c->_parent = nullptr;
    c->worldMoved();
  }
}

void DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
  if (!child) throw std::invalid_argument("addChild: no child");
  // The walk starts at this container and covers its ancestors, since a loop of parents would make
  // the walks up the tree endless. It runs before anything is changed, so a refused child keeps
  // its old place.
  for (const DisplayObject* p = this; p; p = p->_parent)
    if (p == child.get()) throw std::invalid_argument("addChild: a container cannot hold itself");
  // Its old parent may hold the last reference, which the removal below drops.
  const DisplayObjectPtr keep = child;  // NOLINT(performance-unnecessary-copy-initialization)
  if (child->_parent) {
    DisplayObjectContainer* old = child->_parent;
    int at = old->getChildIndex(*child);
    // With A, B, C, moving A to index 2 removes it first and inserts it at 1, giving B, A, C.
    if (old == this && at < index) --index;  // the removal shifts the later children down
    old->detach(static_cast<std::size_t>(at));
  }
  // Clamped only after the removal, when the list may be one shorter.
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, keep);
  keep->_parent = this;
  keep->worldMoved();
}

void DisplayObjectContainer::detach(std::size_t index) {
  _children[index]->_parent = nullptr;
  _children[index]->worldMoved();
  _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
}

bool DisplayObjectContainer::removeChild(const DisplayObject& child) {
  int at = getChildIndex(child);
  if (at < 0) return false;
  // `child` may be owned by this list alone, and `detach` still uses the object.
  DisplayObjectPtr keep = _children[static_cast<std::size_t>(at)];  // alive until we return
  detach(static_cast<std::size_t>(at));
  return true;
}

void DisplayObjectContainer::removeChildren() {
  // The list is emptied before any child is released, so a child's destructor finds the container
  // already without children.
  auto old = std::move(_children);
  _children.clear();
  for (auto& c : old) {
    c->_parent = nullptr;
    c->worldMoved();
  }
}

bool DisplayObjectContainer::contains(const DisplayObject& descendant) const {
  for (const DisplayObject* p = &descendant; p; p = p->parent())
    if (p == this) return true;
  return false;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : _children)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
  for (std::size_t i = 0; i < _children.size(); ++i)
    if (_children[i].get() == &child) return static_cast<int>(i);
  return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
  int at = getChildIndex(child);
  if (at < 0) return false;
  DisplayObjectPtr keep = _children[static_cast<std::size_t>(at)];
  _children.erase(_children.begin() + at);
  // Here `index` is the final position, counted after the removal: moving A to 2 in A, B, C gives
  // B, C, A. The parent stays the same, so no matrix goes stale.
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, keep);
  return true;
}

Rectangle DisplayObjectContainer::localBounds() const {
  Rectangle all;
  for (const auto& c : _children)
    if (c->visible()) all = all.united(c->boundsThrough(c->localMatrix()));
  return all;
}

bool DisplayObjectContainer::hitLocal(Point local) const {
  for (const auto& c : _children)
    if (c->hitFromParent(local)) return true;
  return false;
}

DisplayObject* DisplayObjectContainer::tapTarget(Point stagePoint) {
  if (!visible()) return nullptr;
  if (!_mouseChildren) {
    return mouseEnabled() && hitLocal(globalToLocal(stagePoint)) ? this : nullptr;
  }
  // Hit-testing runs no game code: the children cannot change under the walk.
  for (auto it = _children.rbegin(); it != _children.rend(); ++it)
    if (DisplayObject* t = (*it)->tapTarget(stagePoint)) return t;
  return nullptr;
}

}  // namespace zz
