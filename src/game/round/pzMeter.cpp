// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round/pzMeter.hpp"

#include <algorithm>
#include <cmath>

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "platform/tween/Tween.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

namespace {
constexpr double EMPTY = 1;   // the gauge's frame at 0 %
constexpr double FULL = 101;  // and at 100 %
constexpr double GLIDE = 35;  // frames of a move with jumpFix

}  // namespace

pzMeter::pzMeter(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("meterMC"), &game.display) {
  mc->stop();
  mc->setX(pz::METER_OUT_X);
  mc->setY(pz::METER_OUT_Y);
  // The gauge fades in and out all round long: each fade refills this description.
  _fade = Record{{"alpha", 1},
                 {"ease", "sineInOut"},
                 {"onComplete", Function::action([this](Function::Args) { fader(); })}};
}

// The fade's onComplete calls back into this object, so the tween must not outlive it.
pzMeter::~pzMeter() { unfader(); }

MovieClip* pzMeter::gauge() const {
  return dynamic_cast<MovieClip*>(mc->getChildByName("sub").get());
}

MovieClip* pzMeter::fill() const {
  auto* sub = gauge();
  return sub ? dynamic_cast<MovieClip*>(sub->getChildByName("fill").get()) : nullptr;
}

void pzMeter::show() {
  mc->setX(pz::METER_OUT_X);
  mc->setY(pz::METER_OUT_Y);
  mc->setVisible(_game.state.mode != pzMode::Baby);
  // Must come before reset and unfreeze: both call fader, which pulses only when `inside` is true.
  add();
  Tween::to(mc, 0.5, Record{{"x", pz::METER_IN_X}, {"y", pz::METER_IN_Y}});
  reset();
  unfreeze();
  const bool classic = _game.state.mode == pzMode::Classic;
  mc->gotoAndStop(pz::nameOf(classic ? pzMode::Classic : pzMode::Time));
  if (auto* sub = gauge()) sub->setY(classic ? pz::METER_FILL_Y_SMILE : pz::METER_FILL_Y_TIME);
}

void pzMeter::hide() {
  unfader();
  tweenOut(0.5, Record{{"x", pz::METER_OUT_X}, {"y", pz::METER_OUT_Y}});
}

void pzMeter::reset() {
  result = "none";
  jumpFix = false;
  _done = false;
  val = pz::byMode(pz::METER_START_VALUE, _game.state.mode);
  // Set before moveTo, which reads it to tell whether frame 1 ends the round.
  pointsMode = pz::byMode(pz::METER_POINTS_MODE, _game.state.mode);
  _to = val + 1;
  jump = 1;
  // Jumps straight there without gliding: a start value of 30 shows frame 31.
  moveTo(_to);
  fader();
}

void pzMeter::timeTick() {
  if (_game.state.mode == pzMode::Baby || !_game.state.ready) return;
  if (_game.state.bonus.inFreeze) return;
  addPercent(pointsMode ? -1 : 1);
}

void pzMeter::addPercent(int delta) {
  val += delta;
  // 99 % already counts as full and 1 % as empty.
  if (val >= 99) {
    // Raised to 100 so that the target is frame 101. At 99 the gauge would stop on frame 100 and
    // never reach the end that sends METER_END. A promotion at 30 gives 130 and lands here too.
    val = 100;
    result = "win";
    ended();
  } else if (pointsMode && val <= 1) {
    val = 0;
    result = "lose";
    ended();
  }
  // Also runs after a win or loss: the result is set already, but the gauge has yet to travel to
  // its end frame.
  gotoPercent(val);
}

void pzMeter::ended() {
  _game.flow.clearGame0();
  setAlarm(false);
  unfader();
}

void pzMeter::gotoPercent(double percent) {
  _to = std::clamp(percent + 1, EMPTY, FULL);
  // The step is fixed once from the distance: from frame 31 to 101 it is 70 / 35 = 2 frames at a
  // time.
  jump = jumpFix ? std::abs(_to - _cur) / GLIDE : 1;
}

void pzMeter::update() {
  if (_cur < _to) {
    // Bounded by the target, so a fractional step does not overshoot and swing back.
    moveTo(std::min(_cur + jump, _to));
  } else if (_cur > _to) {
    moveTo(std::max(_cur - jump, _to));
  }
  setAlarm(_game.state.ready && _cur <= pz::METER_ALARM_FRAME && pointsMode);
}

void pzMeter::moveTo(double frame) {
  if (frame == _cur) return;
  _cur = frame;
  // _cur keeps its fraction and only the shown frame is rounded down: 30.14 shows frame 30. The
  // end test below works even without a gauge clip.
  if (auto* sub = gauge()) sub->gotoAndStop(static_cast<int>(std::floor(frame)));
  if (_cur >= FULL || (pointsMode && _cur <= EMPTY)) done();
}

void pzMeter::done() {
  jump = 0;
  if (_done) return;  // one METER_END a round
  _done = true;
  _game.flow.clearGame0();
  dispatchEvent(pz::METER_END);
}

void pzMeter::setAlarm(bool on) {
  if (_game.sounds) _game.sounds->setAlarm(on);
}

// Changes only the look and the pulse. The ticks are held back by the state's inFreeze, which
// timeTick reads, not by _frozen.
void pzMeter::freeze() {
  _frozen = true;
  if (auto* f = fill()) f->gotoAndStop("blue");
  unfader();
}

void pzMeter::unfreeze() {
  _frozen = false;
  if (auto* f = fill()) f->gotoAndStop("red");
  fader();
}

void pzMeter::quit() {
  // Set before done, so that METER_END listeners read "quit".
  result = "quit";
  done();
  setAlarm(false);
}

void pzMeter::fader() {
  unfader();
  auto* sub = gauge();
  if (!sub) return;
  if (!pointsMode || !inside) {
    sub->setAlpha(1);
    return;
  }
  // The pulse alternates: a dimmed gauge goes back to 1, an opaque one dims, and onComplete calls
  // fader for the next half. At 30 % it dims to about 0.43 in 0.7 s, at 5 % to about 0.24 in 0.2
  // s.
  const double to = sub->alpha() < 1 ? 1 : val / 130.0 + 0.2;
  _fade.set("alpha", to);
  Tween::restart(_fadeTween, std::static_pointer_cast<Object>(mc->getChildByName("sub")),
                 val / 50.0 + 0.1, _fade);
}

void pzMeter::unfader() {
  if (_fadeTween) _fadeTween->kill();  // kept for the next fade
}

}  // namespace zz
