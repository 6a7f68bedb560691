// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The delayed steps of a round that must wait out a pause: the request's announcement and
// the opening of play. A step runs after its delay of unpaused time; while held, no step
// runs and each keeps the time it has left, to go on after the release. Steps of a round
// that ends (a quit, a new game) are dropped.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzRoundSteps {
 public:
  pzRoundSteps() = default;
  ~pzRoundSteps();
  pzRoundSteps(const pzRoundSteps&) = delete;
  pzRoundSteps& operator=(const pzRoundSteps&) = delete;

  // Runs `fn` after `seconds` of time that is not held (at once on release when 0 and held).
  void after(double seconds, std::function<void()> fn);
  // No step runs until `release`; holding twice holds once.
  void hold();
  void release();
  // Every step still waiting is dropped and a hold ends: the round they belong to is over.
  void cancel();
  // How many steps wait.
  std::size_t waiting() const { return _steps.size(); }

 private:
  struct Step {
    std::function<void()> fn;
    double leftMs = 0;  // while held
    double dueMs = 0;   // while armed
    DelayedCall call;
  };
  void arm(const std::shared_ptr<Step>& step);

  std::vector<std::shared_ptr<Step>> _steps;
  bool _held = false;
};

}  // namespace zz
