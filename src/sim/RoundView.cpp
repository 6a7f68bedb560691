// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RoundView.hpp"

#include "app/pzManager.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/pzSimpleItem.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzZib.hpp"

namespace zz::sim {

namespace {
// Answers a bot's questions from the manager's state at the moment of the call. Buttons are found
// by a depth-first search through a clip's children, where the first match in child order wins,
// and their bounds then give the point to tap. A lookup that finds nothing hands null or an empty
// optional to the next step, which passes it on.
DisplayObjectPtr findNamed(const DisplayObjectContainer& in, std::string_view name) {
  for (const auto& child : in.children()) {
    if (child->name() == name) return child;
    if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
      if (auto found = findNamed(*inner, name)) return found;
  }
  return nullptr;
}
}  // namespace

bool RoundView::live() const { return _m.state().ready && !_m.state().inPause && _m.food; }

const std::vector<pzFoodItem*>& RoundView::grabbable() const {
  // Emptied before the food check, so that without food the caller gets an empty list, not the
  // last call's items.
  _grabbable.clear();
  if (!_m.food) return _grabbable;
  for (const auto& item : _m.food->foodItems)
    if (item->inside && item->waiting && !item->dragged && !item->eaten)
      _grabbable.push_back(item.get());
  return _grabbable;
}

bool RoundView::fits(const pzFoodItem& item) const {
  // A bonus is judged by its kind alone, so poison stays unfit even while the rainbow is on.
  if (item.isBonus) return item.bonusID != pzFoodBonus::POISON;
  return item.color == _m.state().myColor || _m.state().bonus.inRainbow;
}

Point RoundView::centre(const pzFoodItem& item) { return item.mc->localToGlobal({}); }

std::optional<Point> RoundView::mouth() const {
  const pzZib* zib = _m.myZib();
  if (!zib || zib->swapping) return std::nullopt;
  return _m.food ? _m.food->creatureMouth() : std::nullopt;
}

DisplayObjectPtr RoundView::pauseButton() const {
  const pzSidePanelGame* panel = _m.round ? _m.round->panel.get() : nullptr;
  return panel && panel->inside ? button(*panel, "_pause") : nullptr;
}

DisplayObjectPtr RoundView::button(const pzSimpleItem& item, std::string_view name) {
  return item.mc ? findNamed(*item.mc, name) : nullptr;
}

std::optional<Rectangle> RoundView::boundsOf(const DisplayObjectPtr& target) {
  if (!target || !target->stage()) return std::nullopt;
  return target->getBounds(nullptr);
}

std::optional<Point> RoundView::centreOf(const DisplayObjectPtr& target) {
  const auto b = boundsOf(target);
  if (!b) return std::nullopt;
  // Bounds at (100, 50), 40 wide and 20 high, give (120, 60).
  return Point{b->x + b->width / 2, b->y + b->height / 2};
}

}  // namespace zz::sim
