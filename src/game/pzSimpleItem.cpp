// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzSimpleItem.hpp"

#include "core/Function.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

pzSimpleItem::pzSimpleItem(pzGameContext& game, std::shared_ptr<MovieClip> clip,
                           DisplayObjectContainer* into)
    : mc(std::move(clip)), holder(into), _game(game) {}

pzSimpleItem::~pzSimpleItem() = default;

void pzSimpleItem::show() { add(); }

void pzSimpleItem::hide() { remove(); }

void pzSimpleItem::add() {
  // A clip already in the holder keeps its place among its siblings and is not raised.
  if (mc->parent() != holder) holder->addChild(mc);
  inside = true;
}

void pzSimpleItem::remove() {
  if (mc->parent() != nullptr) mc->removeFromParent();
  inside = false;
}

// Sets the target's onComplete, replacing one the caller gave. It calls the virtual remove, so a
// kind's override runs, and the item must outlive the tween.
void pzSimpleItem::tweenOut(double seconds, Record target) {
  target.set("onComplete", Function::action([this](Function::Args) { remove(); }));
  Tween::to(mc, seconds, target);
}

}  // namespace zz
