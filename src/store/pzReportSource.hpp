// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the usage reports read from the game being played. The application manager provides it
// from its mode, its creature, the round and the score; tests provide their own.

#include <array>
#include <string>

namespace zz {

class pzReportSource {
 public:
  // The round's nine statistics, in the order of pzLogger::FIELDS.
  using Counters = std::array<int, 9>;

  virtual ~pzReportSource() = default;

  // True while a round is live (the manager's `ready`).
  virtual bool ready() const = 0;
  // The mode name ("classic", "time" or "baby") and the colour of the player's creature.
  virtual std::string mode() const = 0;
  virtual std::string avatar() const = 0;
  // Brings the round's `totalTime` up to date (the round's calcTime).
  virtual void calcTime() = 0;
  // The round's current counters.
  virtual Counters counters() const = 0;
  // The score (the score display's) and the level (the round number).
  virtual int score() const = 0;
  virtual int level() const = 0;
};

}  // namespace zz
