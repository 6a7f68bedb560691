// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/comp/LabeledMovieClip.hpp"

#include "lib/comp/SimpleDataEvent.hpp"
#include "platform/display/DisplayEvent.hpp"

namespace zz {

// Plays sections by comparing the playhead with one watched label at each frame event. The play
// methods set the watch and start the clip; onFrame then waits, reports, loops or halts according
// to the three flags, and stop() drops both listener and label. Since gotoAndStop goes through
// stop(), a jump made with it must come before the watch is set.
LabeledMovieClip::~LabeledMovieClip() = default;

void LabeledMovieClip::playTillLabel(std::string_view label) {
  watch(label, false, true, false);
  play();
}

void LabeledMovieClip::gotoAndPlayTillLabel(int frame, std::string_view label) {
  gotoAndStop(frame);
  playTillLabel(label);
}

void LabeledMovieClip::gotoAndPlayTillLabel(std::string_view frameLabel, std::string_view label) {
  gotoAndStop(frameLabel);
  playTillLabel(label);
}

void LabeledMovieClip::gotoAndStop(int frame) {
  stop();
  MovieClip::gotoAndStop(frame);
}

bool LabeledMovieClip::gotoAndStop(std::string_view label) {
  stop();
  return MovieClip::gotoAndStop(label);
}

bool LabeledMovieClip::playSection(std::string_view label, bool loop) {
  stop();
  watch(label, true, false, loop);
  if (!gotoAndPlay(label)) stop();
  if (currentLabel() == label) return true;
  stop();
  return false;
}

void LabeledMovieClip::playIntoSection(std::string_view label, bool loop) {
  watch(label, true, true, loop);
  play();
}

void LabeledMovieClip::stop() {
  removeEventListener(DisplayEvent::ENTER_FRAME,
                      Listener::member(this, &LabeledMovieClip::onFrame));
  _targetLabel.reset();
  MovieClip::stop();
}

void LabeledMovieClip::watch(std::string_view label, bool playLabel, bool tail, bool loop) {
  _targetLabel = std::string(label);
  _playLabel = playLabel;
  _tail = tail;
  _loop = loop;
  addEventListener(DisplayEvent::ENTER_FRAME, Listener::member(this, &LabeledMovieClip::onFrame));
}

void LabeledMovieClip::onFrame(const Event&) {
  if (!_targetLabel) return;
  // Copied because stop() clears _targetLabel while the event still needs the label.
  const std::string label = *_targetLabel;
  if (_tail && currentLabel() != label) return;  // still on the way to the section
  // From here on, standing outside the section means that it has been played, not that it is still
  // to come.
  _tail = false;
  const bool atStart = currentFrameLabel() == label;
  if (!_playLabel) {
    stop();
    if (atStart) send(SECTION_START, label);
    return;
  }
  if (atStart) send(SECTION_START, label);
  if (!_targetLabel || *_targetLabel != label) return;  // a listener started something else
  if (currentLabel() == label) return;                  // the section is playing
  // The playhead has left the section: into the next one, or round to the first frame.
  if (_loop) {
    gotoAndPlay(label);
    send(LOOP, label);
  } else {
    // With labels on frames 1 and 6, the first section ends on the frame event that finds the
    // playhead in the second, and the clip halts there.
    stop();
    send(SECTION_END, label);
  }
}

void LabeledMovieClip::send(std::string_view type, const std::string& label) {
  SimpleDataEvent event{std::string(type), Value(label)};
  dispatchEvent(event);
}

}  // namespace zz
