// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/ClipTimeline.hpp"

namespace zz {

// Works out a child's state on a frame from the last keyframe at or before it, mixing each field
// linearly when that keyframe tweens; rotation is mixed as a plain number, so 170 to -170 passes
// through 0.
ChildState ChildState::lerp(const ChildState& to, double t) const {
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return {mix(x, to.x),
          mix(y, to.y),
          mix(scaleX, to.scaleX),
          mix(scaleY, to.scaleY),
          mix(rotation, to.rotation),
          mix(alpha, to.alpha)};
}

ChildState ClipTrack::stateAt(int frame) const {
  if (keys.empty()) return {};
  for (std::size_t i = keys.size(); i-- > 0;) {
    const ClipKeyframe& k = keys[i];
    if (k.frame > frame) continue;
    if (!k.tween || i + 1 == keys.size()) return k.state;
    const ClipKeyframe& next = keys[i + 1];
    // The scan has already skipped `next` as later than `frame`, so the divisor is positive: keys
    // on 10 and 20 give 0.5 on frame 15.
    return k.state.lerp(next.state, double(frame - k.frame) / (next.frame - k.frame));
  }
  return keys.front().state;
}

int ClipTimeline::frameOf(std::string_view label) const {
  for (const auto& l : labels)
    if (l.name == label) return l.frame;
  return 0;
}

}  // namespace zz
