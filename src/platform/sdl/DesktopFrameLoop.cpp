// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.hpp"
#include "platform/sdl/FrameLoop.hpp"

namespace zz {

namespace {
// With nothing scheduled the loop still looks at the window now and then.
constexpr double MAX_WAIT_MS = 250;
}  // namespace

void runFrameLoop(Runtime& runtime, const bool& running) {
  while (running) {
    runtime.loop().iterate(runtime.clock().now());
    if (!running) break;
    double wait = runtime.loop().msUntilNextDue(runtime.clock().now()).value_or(MAX_WAIT_MS);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(std::ceil(wait), 0.0, MAX_WAIT_MS)));
  }
}

}  // namespace zz
