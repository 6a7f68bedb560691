// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A labelled clip with an idle behaviour: it loops its idle section a random number of times
// (minIdleLoops to maxIdleLoops, both included), then plays one of its gesture sections chosen
// at random, and starts over, until it is told to stop. Without gestures (or with bounds that
// allow no count) the idle section loops for ever.

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "lib/comp/LabeledMovieClip.hpp"

namespace zz {

class IdledMovieClip : public LabeledMovieClip {
 public:
  // Sent (a plain Event) when the idle state ends after waitForIdleEnd.
  static constexpr std::string_view IDLE_END = "idleEnd";
  // The argument of enterIdleState that keeps the clip's own bound.
  static constexpr int KEEP = INT_MIN;

  explicit IdledMovieClip(std::shared_ptr<const ClipTimeline> timeline = nullptr)
      : LabeledMovieClip(std::move(timeline)) {}
  ~IdledMovieClip() override;

  // Settings, set by the clip's owner.
  std::string idleLabel = "idle";
  std::vector<std::string> idleGestureLabels;
  int minIdleLoops = 2;
  int maxIdleLoops = 4;

  bool idle() const { return _idle; }
  // Starts idling. A bound other than KEEP replaces the setting, for this and later calls.
  void enterIdleState(int min = KEEP, int max = KEEP);
  // Leaves the idle state and halts the clip.
  void breakIdle();
  // Ends the idle state at the end of the current idle pass or gesture, with IDLE_END.
  void waitForIdleEnd() { _ending = true; }

  // Idle passes left before the next gesture; −1 when no gesture comes.
  int remainingLoops() const { return _remainingLoops; }

 private:
  void playIdleLoops();
  void playGesture();
  void onIdleLoop(const Event&);
  void onGestureEnd(const Event&);
  void listenTo(std::string_view type, void (IdledMovieClip::*handler)(const Event&), bool on);
  bool endIfAsked();

  bool _idle = false;
  bool _ending = false;
  int _remainingLoops = -1;
};

}  // namespace zz
