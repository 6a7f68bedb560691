// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/media/MovieTask.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/comp/IdledMovieClip.hpp"

namespace zz {

namespace {
// Plays one labelled section of a clip, or only switches its idle state, then ends the task. With
// a label, run() reaches sectionEnded() either directly or through the SECTION_END listener.
// _movie holds the clip only while it is needed, and stopListening() works through that pointer,
// so it has to come before the reset wherever a listener may be attached.
constexpr double MIN_LOOPS = std::numeric_limits<std::int32_t>::min();
constexpr double MAX_LOOPS = std::numeric_limits<std::int32_t>::max();
}  // namespace

MovieTask::~MovieTask() { stopListening(); }

void MovieTask::run() {
  _movie =
      getConfig("movie", ValueKind::instanceOf<LabeledMovieClip>()).objectAs<LabeledMovieClip>();
  _wasIdle = false;
  if (!_movie) {
    onTaskEnded();
    return;
  }
  Value labelValue = getConfig("label");
  const std::string label = labelValue.truthy() ? labelValue.toString() : std::string();
  auto idled = std::dynamic_pointer_cast<IdledMovieClip>(_movie);
  if (label.empty()) {
    Value idle = getConfig("idle");
    if (!idle.isNull() && idled) {
      if (idle.truthy()) {
        enterIdle(*idled);
      } else {
        idled->breakIdle();
      }
    }
    _movie.reset();
    onTaskEnded();
    return;
  }
  if (idled) {
    // Read before breakIdle(), because sectionEnded() needs the earlier state when "idle" is not
    // given.
    _wasIdle = idled->idle();
    if (_wasIdle) idled->breakIdle();
  }
  const bool wait = getConfig("wait4end", ValueKind::boolean(), true).asBool();
  // Attached before playSection, so an end reported from inside that call is not missed.
  if (wait)
    _movie->addEventListener(LabeledMovieClip::SECTION_END,
                             Listener::member(this, &MovieTask::onSectionEnd));
  if (!_movie->playSection(label) || !wait) sectionEnded();
}

void MovieTask::onSectionEnd(const Event&) {
  if (started()) sectionEnded();
}

void MovieTask::sectionEnded() {
  stopListening();
  auto idled = std::dynamic_pointer_cast<IdledMovieClip>(_movie);
  Value idle = getConfig("idle");
  // Only a boolean true counts here: an "idle" of 1 does not enter idling after a section, and it
  // also overrides _wasIdle.
  if (idled && ((idle.isBool() && idle.asBool()) || (idle.isNull() && _wasIdle))) enterIdle(*idled);
  _movie.reset();
  onTaskEnded();
}

void MovieTask::enterIdle(IdledMovieClip& clip) const {
  clip.enterIdleState(loopBound("minLoops", MIN_LOOPS), loopBound("maxLoops", MAX_LOOPS));
}

int MovieTask::loopBound(std::string_view key, double fallback) const {
  double v = getConfig(key, ValueKind::number(), fallback).asNumber();
  // Clamping would let NaN through, and casting NaN or an out-of-range double to int is undefined.
  // So 3.7 gives 3 and 1e12 gives 2147483647.
  if (std::isnan(v)) v = fallback;
  return static_cast<int>(std::clamp(std::trunc(v), MIN_LOOPS, MAX_LOOPS));
}

void MovieTask::stopListening() {
  if (_movie)
    _movie->removeEventListener(LabeledMovieClip::SECTION_END,
                                Listener::member(this, &MovieTask::onSectionEnd));
}

void MovieTask::onCancel() {
  // Detached first, so that nothing stop() may fire reaches onSectionEnd().
  stopListening();
  if (_movie) _movie->stop();
  _movie.reset();
}

void MovieTask::onCleanup() {
  stopListening();
  _movie.reset();
}

std::string MovieTask::description() const {
  return configContains("label") ? getConfig("label").toString() : "<no label>";
}

}  // namespace zz
