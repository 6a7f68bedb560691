// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzPlayTime.hpp"

#include <algorithm>
#include <limits>

#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Counts live play time against a limit made of the stored minutes and any time granted. `reload`
// takes over the setting, `update` adds up the frames and reports at most one due step per call,
// and `giveMore` moves the limit. Each step remembers the limit it was reported for, so it can
// fall due again once the limit moves.
int pzPlayTime::minutes() {
  const std::int64_t stored = pzSO::getNumber(MINUTES_KEY, 0);
  if (stored >= 0 && stored <= LONGEST_MINUTES) return static_cast<int>(stored);
  trace("pzSO: playMinutes " + std::to_string(stored) + " is out of range; no limit");
  return 0;
}

int pzPlayTime::nextChoice(int current) {
  const auto* above = std::upper_bound(CHOICES.begin(), CHOICES.end(), current);
  return above == CHOICES.end() ? CHOICES[0] : *above;
}

void pzPlayTime::reload() { _minutes = minutes(); }

double pzPlayTime::limitMs() const {
  if (_minutes == 0) return std::numeric_limits<double>::infinity();
  return _minutes * 60000.0 + _grantedMs;
}

bool pzPlayTime::up() const { return _playedMs >= limitMs(); }

void pzPlayTime::giveMore() {
  const int more = std::max(MORE_MINUTES, _minutes);
  // With 20 minutes set and 21 played, the limit becomes 41, so the grant is 21.
  _grantedMs = _playedMs + more * 60000.0 - _minutes * 60000.0;
}

pzPlayTime::Due pzPlayTime::update(bool live) {
  const double now = getTimer();
  // The first live frame after a pause only sets the reference time, so the pause itself adds
  // nothing.
  if (live && _lastMs >= 0) _playedMs += now - _lastMs;
  _lastMs = live ? now : -1;
  const double limit = limitMs();
  if (_minutes == 0) return Due::Nothing;
  if (_playedMs >= limit + FINISH_SECONDS * 1000 && _endedFor != limit) {
    _endedFor = limit;
    return Due::EndRound;
  }
  if (_playedMs >= limit && _upFor != limit) {
    _upFor = limit;
    return Due::Limit;
  }
  if (_playedMs >= limit - WARNING_SECONDS * 1000 && _warnedFor != limit) {
    _warnedFor = limit;
    return Due::Warning;
  }
  return Due::Nothing;
}

}  // namespace zz
