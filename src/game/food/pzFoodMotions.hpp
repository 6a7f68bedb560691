// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-off motions of a food item (the lift, the send, the roll, flying out or back, into
// the mouth, the spit), each a tween of the item's clip that calls back when it completes. They
// run on a few kept tweens, each started again in place (Tween::restart) from a description
// refilled for each motion, so that a child's every drag and feed allocates nothing; should
// more run at once than are kept, a new tween is made for the one over.

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Record.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

class pzFoodMotions {
 public:
  using Fields = std::initializer_list<std::pair<std::string_view, Value>>;

  pzFoodMotions();
  pzFoodMotions(const pzFoodMotions&) = delete;  // each slot's callback knows its slot
  pzFoodMotions& operator=(const pzFoodMotions&) = delete;

  // Tweens `target` to `fields` over `seconds`, then calls `done` (if any).
  void start(const ObjectPtr& target, double seconds, Fields fields, std::function<void()> done);

 private:
  struct Slot {
    TweenPtr tween;
    Record leg;
    std::function<void()> done;
    Value onComplete;  // calls `done`; made once
  };
  static constexpr std::size_t SLOTS = 3;
  std::array<Slot, SLOTS> _slots;
};

}  // namespace zz
