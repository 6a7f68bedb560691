// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFoodMotions.hpp"

#include <algorithm>

#include "core/Function.hpp"

namespace zz {

pzFoodMotions::pzFoodMotions() {
  for (Slot& slot : _slots) {
    slot.leg.reserve(6);  // the most fields a motion has, with its callback
    slot.onComplete = Value(Function::action([&slot](Function::Args) {
      // Taken out first: the call may start the next motion in this very slot.
      auto done = std::move(slot.done);
      slot.done = nullptr;
      if (done) done();
    }));
  }
}

void pzFoodMotions::start(const ObjectPtr& target, double seconds, Fields fields,
                          std::function<void()> done) {
  auto free = std::find_if(_slots.begin(), _slots.end(),
                           [](const Slot& s) { return !s.tween || !s.tween->active(); });
  if (free == _slots.end()) {
    Record params;
    for (const auto& [key, value] : fields) params.set(key, value);
    if (done)
      params.set("onComplete",
                 Value(Function::action([done = std::move(done)](Function::Args) { done(); })));
    Tween::to(target, seconds, params);
    return;
  }
  Slot& slot = *free;
  slot.leg.clear();
  for (const auto& [key, value] : fields) slot.leg.set(key, value);
  slot.done = std::move(done);
  if (slot.done) slot.leg.set("onComplete", slot.onComplete);
  Tween::restart(slot.tween, target, seconds, slot.leg);
}

}  // namespace zz
