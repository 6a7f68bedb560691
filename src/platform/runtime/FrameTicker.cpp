// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/FrameTicker.hpp"

#include <cmath>

#include "platform/runtime/Runtime.hpp"

namespace zz {

FrameTicker::~FrameTicker() { _next.cancel(); }

void FrameTicker::start() {
  if (!running()) waitForNextBoundary();
}

void FrameTicker::stop() { _next.cancel(); }

void FrameTicker::waitForNextBoundary() {
  // Boundaries are whole multiples of 40 ms, exact in doubles, so virtual time lands on them.
  const double boundary = (std::floor(getTimer() / FRAME_MS) + 1) * FRAME_MS;
  _next = DelayedCall::at(boundary, [this] { tick(); });
}

void FrameTicker::tick() {
  const auto keepAlive = weak_from_this().lock();
  ++_frameCount;
  waitForNextBoundary();
  dispatchEvent(TICK);
}

}  // namespace zz
