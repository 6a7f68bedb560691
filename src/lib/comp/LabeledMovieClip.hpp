// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clip whose frame labels divide its timeline into sections: a section runs from a labelled
// frame to the frame before the next labelled frame, or to the end. The clip plays sections by
// name and reports, as SimpleDataEvents carrying the section's label, when one starts
// (SECTION_START: a frame event found the playhead on the labelled frame), loops (LOOP) or
// ends (SECTION_END). Events are sent after the clip was stopped or sent back, so a listener
// may start another section at once.
//
// While it watches a section the clip listens to its own frame event; every halt (stop() and
// gotoAndStop, through this class or through MovieClip) ends the watch.

#include <optional>
#include <string>
#include <string_view>

#include "lib/comp/StoppedMovieClip.hpp"

namespace zz {

class LabeledMovieClip : public StoppedMovieClip {
 public:
  static constexpr std::string_view SECTION_START = "sectionStart";
  static constexpr std::string_view SECTION_END = "sectionEnd";
  static constexpr std::string_view LOOP = "loop";

  explicit LabeledMovieClip(std::shared_ptr<const ClipTimeline> timeline = nullptr)
      : StoppedMovieClip(std::move(timeline)) {}
  ~LabeledMovieClip() override;

  // Plays on until the clip stands in the section, and halts on the first frame event that
  // finds it there.
  void playTillLabel(std::string_view label);
  // Jumps to the frame (and stops there), then playTillLabel.
  void gotoAndPlayTillLabel(int frame, std::string_view label);
  void gotoAndPlayTillLabel(std::string_view frameLabel, std::string_view label);
  // Plays the section from its first frame (looping it when asked); false, leaving the clip
  // halted, when the clip has no such label.
  bool playSection(std::string_view label, bool loop = false);
  // Plays on until the section is reached, then plays it through (looping it when asked).
  void playIntoSection(std::string_view label, bool loop = false);
  // Ends the watch, then halts the clip.
  void stop() override;
  // Jumps and halts, through stop(); false for a label the clip does not have.
  void gotoAndStop(int frame) override;
  bool gotoAndStop(std::string_view label) override;

  // The section watched now, if any.
  const std::optional<std::string>& targetLabel() const { return _targetLabel; }

 private:
  void watch(std::string_view label, bool playLabel, bool tail, bool loop);
  void onFrame(const Event&);
  void send(std::string_view type, const std::string& label);

  std::optional<std::string> _targetLabel;
  bool _loop = false;
  bool _tail = false;
  bool _playLabel = false;
};

}  // namespace zz
