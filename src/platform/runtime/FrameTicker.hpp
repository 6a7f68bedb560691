// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame clock: while started it sends TICK at every 40 ms boundary of the runtime's
// clock (25 frames a second), counted from the runtime's start, so that every ticker is in
// step with every other. On real time a loop that fell behind skips the frames it missed
// rather than sending them in a burst. The display's stage turns a tick into the frame event.

#include <cstdint>
#include <string_view>

#include "core/EventSource.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class FrameTicker : public EventSource {
 public:
  static constexpr std::string_view TICK = "frameTick";
  static constexpr double FRAME_MS = 40;

  FrameTicker() = default;
  ~FrameTicker() override;

  // Ticks from the next boundary on; does nothing while running.
  void start();
  void stop();
  bool running() const { return _next.pending(); }
  // Ticks sent since this ticker was made.
  std::uint64_t frameCount() const { return _frameCount; }

 private:
  void waitForNextBoundary();
  void tick();

  std::uint64_t _frameCount = 0;
  DelayedCall _next;
};

}  // namespace zz
