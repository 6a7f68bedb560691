// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a clip plays: a timeline of frames numbered from 1, with labels, frame actions and one
// track per child. A track says on which frames its child is present and how its properties
// change: keyframes hold a state, and a keyframe marked `tween` moves linearly to the next
// keyframe's state over the frames between them. Tracks are drawn in their order (the first
// at the bottom). The clip library reader builds timelines; one timeline serves every clip
// made from it.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace zz {

struct ChildState {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool operator==(const ChildState&) const = default;
  // The state a fraction `t` of the way from this one to `to`.
  ChildState lerp(const ChildState& to, double t) const;
};

struct ClipKeyframe {
  int frame = 1;
  ChildState state;
  bool tween = false;
};

struct ClipTrack {
  std::string name;
  // Makes the child; called once per clip made from the timeline.
  std::function<DisplayObjectPtr()> make;
  int firstFrame = 1;
  int lastFrame = 1;
  std::vector<ClipKeyframe> keys;  // ascending frames; before the first, its state holds

  // The state on `frame` (the first keyframe's before it, the last one's after).
  ChildState stateAt(int frame) const;
  bool presentOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct FrameAction {
  enum class Kind { Stop, Event };
  Kind kind = Kind::Stop;
  std::string event;  // the event sent for Kind::Event
  int frame = 1;
};

struct FrameLabel {
  std::string name;
  int frame = 1;
};

struct ClipTimeline {
  int totalFrames = 1;
  std::vector<FrameLabel> labels;    // ascending frames
  std::vector<FrameAction> actions;  // ascending frames, in the order they run
  std::vector<ClipTrack> tracks;

  // The frame of a label; 0 when there is none.
  int frameOf(std::string_view label) const;
};

}  // namespace zz
