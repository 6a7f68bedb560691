// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten/emscripten.h>

#include "platform/runtime/Runtime.hpp"
#include "platform/sdl/FrameLoop.hpp"

namespace zz {

namespace {

struct LoopState {
  Runtime* runtime;
  const bool* running;
};

void frame(void* arg) {
  auto& state = *static_cast<LoopState*>(arg);
  if (!*state.running) {
    emscripten_cancel_main_loop();
    return;
  }
  state.runtime->loop().iterate(state.runtime->clock().now());
}

}  // namespace

void runFrameLoop(Runtime& runtime, const bool& running) {
  // Held for the page's whole life: the loop outlives this call's stack.
  static LoopState state;
  state = {&runtime, &running};
  // 0 frames a second: on the browser's animation frame. Never returns.
  emscripten_set_main_loop_arg(&frame, &state, 0, 1);
}

}  // namespace zz
