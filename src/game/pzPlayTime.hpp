// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play-time limit a parent sets in the corner: the time spent in live, unpaused rounds of
// this run of the game, read from the one clock, against the stored "playMinutes" (0 or absent:
// no limit). The manager feeds it every frame and acts on what falls due: the warning a minute
// before, the limit itself (the game winds down at the end of the round), and FINISH_SECONDS
// past it the round still under way is ended. More time, given behind the grown-ups' gate, moves
// the limit on from the time played so far.

#include <array>
#include <string_view>

namespace zz {

class pzPlayTime {
 public:
  static constexpr std::string_view MINUTES_KEY = "playMinutes";
  // The corner's choices, in the order its button steps through them; 0 is no limit.
  static constexpr std::array<int, 6> CHOICES{0, 10, 15, 20, 30, 45};
  static constexpr double WARNING_SECONDS = 60;  // before the limit
  // After it, a round still under way ends: within the minute a parent is promised, and soon
  // enough that the night comes at most a round's worth of waiting after the limit.
  static constexpr double FINISH_SECONDS = 30;
  static constexpr int MORE_MINUTES = 10;  // more time, unless the setting is longer

  // What falls due at a frame, each once per limit.
  enum class Due { Nothing, Warning, Limit, EndRound };

  // A stored limit above a day is no limit (a damaged store).
  static constexpr int LONGEST_MINUTES = 24 * 60;

  // The stored limit in minutes: any whole number up to LONGEST_MINUTES (the corner offers
  // CHOICES); a negative or longer one reads as no limit, with a trace line.
  static int minutes();
  // The first choice above `current` (after the last, the first: no limit).
  static int nextChoice(int current);

  // Reads the stored limit again (at each round's start, after the corner may have changed it).
  void reload();
  // One frame: counts the time since the previous frame when both were live.
  Due update(bool live);
  // The limit is reached: no round may start.
  bool up() const;
  // More time: the limit becomes the time played plus the setting (at least MORE_MINUTES).
  void giveMore();
  double playedSeconds() const { return _playedMs / 1000; }

 private:
  double limitMs() const;

  int _minutes = 0;
  double _grantedMs = 0;  // more time given, over the setting
  double _playedMs = 0;
  double _lastMs = -1;  // the previous live frame's time; none after a frame not live
  double _warnedFor = -1, _upFor = -1, _endedFor = -1;  // the limit each was due for
};

}  // namespace zz
