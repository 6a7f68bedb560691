// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A container that plays a timeline (see ClipTimeline). Frames count from 1. Entering a frame
// places the children present on it in their states, then runs the frame's actions in order
// (stop; send a named event from the clip). A playing clip advances one frame per display
// frame and goes on at its first frame after its last; a clip of one frame stands still.
// A new clip shows its first frame, actions included, and plays unless that frame stops it.
//
// Children that the code adds itself stay above the timeline's children; the timeline never
// touches their visibility, so the code may hide one of its children for good.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ClipTimeline.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace zz {

class MovieClip : public Sprite {
 public:
  // A clip without a timeline has one empty frame.
  explicit MovieClip(std::shared_ptr<const ClipTimeline> timeline = nullptr);
  ~MovieClip() override;

  int currentFrame() const { return _frame; }
  int totalFrames() const { return _timeline->totalFrames; }
  bool isPlaying() const { return _playing; }
  // The label in force: that of the nearest labelled frame at or before the playhead; empty
  // before the first label.
  std::string currentLabel() const;
  // The label of the playhead's own frame; empty when it carries none.
  std::string currentFrameLabel() const;
  const std::vector<FrameLabel>& currentLabels() const { return _timeline->labels; }

  void play() {
    _playing = true;
    run();
  }
  // Halting is virtual so that clips watching their own playback (labelled sections) hear of
  // every halt, whoever asks for it.
  virtual void stop() { _playing = false; }
  // Frame numbers outside 1 … totalFrames are brought inside. A label the clip does not have
  // changes nothing and gives false.
  virtual void gotoAndStop(int frame);
  virtual bool gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  bool gotoAndPlay(std::string_view label);
  void nextFrame();
  void prevFrame();

  // One display frame for every playing clip, in the order the clips were made. The stage
  // calls it at each frame.
  static void advanceAll();

 private:
  void enter(int frame);
  // Joins the clips the frame advances, if it has frames to advance through; it leaves them
  // at the first frame that finds it halted.
  void run();
  void placeTrack(std::size_t track, bool applyState);
  void applyTrackState(std::size_t track);

  std::shared_ptr<const ClipTimeline> _timeline;
  std::vector<DisplayObjectPtr> _trackChildren;
  int _frame = 1;
  bool _playing = true;
  std::uint64_t _entries = 0;  // frames entered: an action that jumps ends the old frame's
  std::uint64_t _clipSerial;
};

}  // namespace zz
