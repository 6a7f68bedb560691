// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pzRoundSteps.hpp"

#include <algorithm>

#include "platform/runtime/Runtime.hpp"

namespace zz {

// The scheduled calls capture `this`, so none may outlive the object.
pzRoundSteps::~pzRoundSteps() { cancel(); }

void pzRoundSteps::after(double seconds, std::function<void()> fn) {
  auto step = std::make_shared<Step>();
  step->fn = std::move(fn);
  step->leftMs = std::max(0.0, seconds * 1000);
  _steps.push_back(step);
  if (!_held) arm(step);
}

void pzRoundSteps::arm(const std::shared_ptr<Step>& step) {
  step->dueMs = getTimer() + step->leftMs;
  // The step owns its call, so a shared pointer in the callback would make a cycle.
  std::weak_ptr<Step> weak = step;
  step->call = DelayedCall::at(step->dueMs, [this, weak] {
    const std::shared_ptr<Step> due = weak.lock();
    if (!due) return;
    // Removed before it runs, so the step may itself add steps or cancel them all; `due` keeps it
    // alive meanwhile.
    std::erase(_steps, due);
    due->fn();
  });
}

void pzRoundSteps::hold() {
  if (_held) return;
  _held = true;
  const double now = getTimer();
  for (const auto& step : _steps) {
    step->call.cancel();
    // A step due at 1400 and held at 1150 keeps 250 ms; an overdue one keeps 0.
    step->leftMs = std::max(0.0, step->dueMs - now);
  }
}

void pzRoundSteps::release() {
  if (!_held) return;
  _held = false;
  // Arming only schedules: no step runs, and the list stays put, inside this loop.
  for (const auto& step : _steps) arm(step);
}

void pzRoundSteps::cancel() {
  for (const auto& step : _steps) step->call.cancel();
  _steps.clear();
  _held = false;
}

}  // namespace zz
