#include "game/pzSimpleItem.hpp"

namespace zz {

pzSimpleItem::pzSimpleItem(std::shared_ptr<MovieClip> clip, DisplayObjectContainer* into)
    : mc(std::move(clip)), holder(into) {}

pzSimpleItem::~pzSimpleItem() = default;

void pzSimpleItem::show() { add(); }

void pzSimpleItem::hide() { remove(); }

void pzSimpleItem::add() {
  if (mc->parent() != holder) holder->addChild(mc);
  inside = true;
}

void pzSimpleItem::remove() {
  if (mc->parent() != nullptr) mc->removeFromParent();
  inside = false;
}

}  // namespace zz
