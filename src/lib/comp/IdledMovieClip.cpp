// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/comp/IdledMovieClip.hpp"

#include "lib/utils/EventUtils.hpp"
#include "lib/utils/MathUtils.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

// Runs the idle cycle as a chain of section events. playIdleLoops draws a pass count and loops the
// idle section, LOOP events count it down, and at zero playGesture swaps the LOOP listener for one
// on SECTION_END, which leads back to playIdleLoops. Both handlers first check for a requested
// end, so it takes effect between passes or gestures.
IdledMovieClip::~IdledMovieClip() = default;

void IdledMovieClip::enterIdleState(int min, int max) {
  if (min != KEEP) minIdleLoops = min;
  if (max != KEEP) maxIdleLoops = max;
  breakIdle();
  _idle = true;
  _ending = false;
  playIdleLoops();
}

void IdledMovieClip::breakIdle() {
  listenTo(LOOP, &IdledMovieClip::onIdleLoop, false);
  listenTo(SECTION_END, &IdledMovieClip::onGestureEnd, false);
  _idle = false;
  _ending = false;
  stop();
}

void IdledMovieClip::playIdleLoops() {
  if (idleGestureLabels.empty() || minIdleLoops < 0 || maxIdleLoops < minIdleLoops) {
    // Marks endless idling: onIdleLoop returns before it counts. A drawn 0 instead goes straight
    // to a gesture.
    _remainingLoops = -1;
  } else {
    _remainingLoops = MathUtils::randomInt(minIdleLoops, maxIdleLoops);
  }
  if (_remainingLoops == 0) {
    playGesture();
    return;
  }
  listenTo(LOOP, &IdledMovieClip::onIdleLoop, true);
  playSection(idleLabel, true);
}

void IdledMovieClip::playGesture() {
  // Truncation gives the index: with 3 labels, 0.7 becomes 2.1 and picks entry 2.
  const auto pick = static_cast<std::size_t>(random().next() * double(idleGestureLabels.size()));
  const std::string label = idleGestureLabels[pick];
  listenTo(LOOP, &IdledMovieClip::onIdleLoop, false);
  listenTo(SECTION_END, &IdledMovieClip::onGestureEnd, true);
  playSection(label, false);
}

bool IdledMovieClip::endIfAsked() {
  if (!_ending) return false;
  // Breaking off before the event lets a listener call enterIdleState without having it undone.
  breakIdle();
  dispatchEvent(IDLE_END);
  return true;
}

void IdledMovieClip::onIdleLoop(const Event&) {
  if (endIfAsked() || _remainingLoops < 0) return;
  if (--_remainingLoops == 0) playGesture();
}

void IdledMovieClip::onGestureEnd(const Event&) {
  if (endIfAsked()) return;
  listenTo(SECTION_END, &IdledMovieClip::onGestureEnd, false);
  playIdleLoops();
}

void IdledMovieClip::listenTo(std::string_view type, void (IdledMovieClip::*handler)(const Event&),
                              bool on) {
  EventUtils::setListening(on, this, type, Listener::member(this, handler));
}

}  // namespace zz
