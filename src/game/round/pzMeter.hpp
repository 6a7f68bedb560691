// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gauge at the left edge that decides how a round ends. In "classic" (the points way) it
// starts at 30 %, time drains it one percent per tick, right food fills it and mistakes drain
// it: 99 % wins the round, 1 % loses the game, and below 20 % an alarm sounds while the gauge
// pulses faster and deeper. In the other modes it is a clock that fills one percent per tick
// and never loses; in "baby" it is invisible and does not tick.
//
// The result is known at once (`result`, and the flow's clearGame0 runs); the gauge still
// moves to its end frame, and then sends METER_END once.

#include <memory>
#include <string>

#include "core/Record.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class Tween;

class pzMeter : public pzSimpleItem {
 public:
  // The clip `meterMC`, added on top of the game's display.
  explicit pzMeter(pzGameContext& game);
  ~pzMeter() override;

  // Slides in from the left edge, then reset, unfreeze and the look of the mode.
  void show() override;
  // Slides out and is removed; the pulse stops.
  void hide() override;

  // A new round: result "none", the mode's start value, the gauge there at once, the pulse.
  void reset();
  // The round's tick: −1 % in the points way, +1 % else; ignored in "baby", while play is not
  // live, and while frozen.
  void timeTick();
  // Changes the value by `delta` percent and sets the result at 99 % or (points way) 1 %.
  void addPercent(int delta);
  // The gauge moves toward `percent` (bounded 0..100): one percent a frame, or over 35 frames
  // when `jumpFix` is set.
  void gotoPercent(double percent);
  // Per frame from the round: the gauge steps, the alarm follows it.
  void update();
  void freeze();
  void unfreeze();
  // The player quits: result "quit", METER_END at once, the alarm off.
  void quit();
  // The pulse of the points way; outside it (or hidden) the gauge stays opaque.
  void fader();
  void unfader();

  // The gauge's frame now shown and aimed at (percent + 1, 1..101).
  double current() const { return _cur; }
  double target() const { return _to; }
  bool frozen() const { return _frozen; }

  bool pointsMode = true;
  int val = 0;
  std::string result = "none";
  bool jumpFix = false;
  double jump = 1;

 private:
  void moveTo(double frame);
  void done();
  void ended();
  MovieClip* gauge() const;
  MovieClip* fill() const;
  void setAlarm(bool on);

  double _cur = 1;
  double _to = 1;
  bool _frozen = false;
  bool _done = false;  // METER_END sent for this round
  std::shared_ptr<Tween> _fadeTween;
  Record _fade;  // the gauge's fade, its target alpha set for each one
};

}  // namespace zz
