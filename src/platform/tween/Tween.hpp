// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tweens: numeric properties of an object moving to target values over a duration, and
// delayed calls. A tween is described by a record, as scripts write it:
//
//   Tween::to(item, 0.4, Record{{"x", 300}, {"bezier", Value::list({Value::record({{"y", 0}}),
//             Value::record({{"y", 410}})})}, {"scaleX", 1}, {"onComplete", done}});
//
// Every key that is not a control parameter (CONTROL_PARAMS) nor a path ("bezier",
// "bezierThrough") nor "tint" names a property and its target value. Control parameters:
// "delay" (seconds), "ease" (a curve's name, see Ease, or a callable from progress to eased
// progress; default "quadOut"), "onInit", "onStart", "onUpdate", "onComplete" (callables) with
// "onInitParams", "onStartParams", "onUpdateParams", "onCompleteParams" (their argument
// lists), "onError" (called with the reason when a property cannot be tweened), "overwrite"
// (default on: a starting tween takes its properties away from the other running tweens of
// its object; false, 0 or "none" keeps them), "useFrames" (durations in display frames),
// "paused" (made paused). "onReverseComplete", "onReverseCompleteParams", "easeParams" and
// "immediateRender" are accepted and change nothing: tweens here never run backwards and
// always start from the values at their start.
//
// Paths: "bezier" is a list of records of values: every record but the last gives control
// values, the last gives the end values (see TweenPath). "bezierThrough" lists values that
// the property passes through, the last being the end. "tint" is a colour 0xRRGGBB to tint a
// display object fully with, or none to take every tint off.
//
// Timing: a tween starts `delay` after it is made, reading its start values then; with no
// delay it starts inside the call. It ends exactly `duration` after its start, with its end
// values and onComplete; in between it moves at each display frame. A tween whose object is
// gone ends silently.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.hpp"
#include "core/Record.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/NumericProperty.hpp"
#include "platform/tween/TweenPath.hpp"

namespace zz {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public Object {
 public:
  static constexpr std::array<std::string_view, 18> CONTROL_PARAMS = {"delay",
                                                                      "ease",
                                                                      "easeParams",
                                                                      "onInit",
                                                                      "onInitParams",
                                                                      "onStart",
                                                                      "onStartParams",
                                                                      "onUpdate",
                                                                      "onUpdateParams",
                                                                      "onComplete",
                                                                      "onCompleteParams",
                                                                      "onReverseComplete",
                                                                      "onReverseCompleteParams",
                                                                      "onError",
                                                                      "overwrite",
                                                                      "useFrames",
                                                                      "immediateRender",
                                                                      "paused"};

  // Starts a tween of `target` over `seconds`. Properties that cannot be tweened are left
  // out, each reported to "onError" (or the debug log); the rest still run.
  static TweenPtr to(const ObjectPtr& target, double seconds, const Record& params);
  // As `to`, into `motion`: a motion that has ended is started again in place, keeping its
  // storage, so that motions following one another all game long allocate nothing; one still
  // running, or none, is replaced by a new tween. For a motion only its owner holds: whoever
  // else kept it would see it come back to life.
  static void restart(TweenPtr& motion, const ObjectPtr& target, double seconds,
                      const Record& params);
  // Calls `fn` after `seconds`, as a tween with no object (pausable and killable).
  static TweenPtr delayedCall(double seconds, std::function<void()> fn);
  // As `delayedCall`, into `call`: a call that has run or was killed is scheduled again in
  // place; one still waiting, or none, is replaced by a new one. `fn` may start its own call
  // again while it runs. For a call only its owner holds, as with `restart`.
  static void restartCall(TweenPtr& call, double seconds, std::function<void()> fn);
  // A delayed call that is not scheduled, for restartCall to schedule in place: a call kept
  // from the start allocates nothing even on its first run.
  static TweenPtr idleCall();

  // Kills the tweens of `target` (no further callbacks); with `properties`, only takes those
  // properties away ("bezier", "bezierThrough" and "tint" name their parts), killing a tween
  // left with nothing to move.
  static void killTweensOf(const Object& target, std::span<const std::string> properties = {});
  // Kills every tween and delayed call: the game they belong to is gone.
  static void killAll();
  static void pauseTweensOf(const Object& target);
  static void resumeTweensOf(const Object& target);
  static std::vector<TweenPtr> tweensOf(const Object& target);

  void pause();
  void resume();
  void kill();
  bool paused() const { return _run.paused; }
  // Not yet ended nor killed.
  bool active() const { return _run.state != State::Done; }
  double durationMs() const { return _run.durationMs; }

  // Internal: tweens are made by `to` and `delayedCall`.
  Tween() = default;

 private:
  friend class TweenEngine;
  enum class State { Waiting, Running, Done };
  // One property to move. Made from the record; its accessor and start value come at the
  // start, when a property that cannot be tweened is dropped.
  struct Track {
    std::string name;
    double end = 0;
    TweenPath path;
    std::optional<NumericProperty> access = std::nullopt;
    double start = 0;
  };
  struct Tint {
    ColorTransform from, to;
  };
  struct Callback {
    Value fn;
    Value args;
    void operator()() const;
  };

  // Calls fn for each unfinished tween of `target` (see TweenEngine::forEachTween).
  template <class F>
  static void forEachTweenOf(const Object& target, F&& fn);
  // Whether `motion` can be started again in place, its run state cleared for it if so.
  static bool reusable(const TweenPtr& motion, bool call);
  void setUp(const ObjectPtr& target, double seconds, const Record& params);
  void setUpCall(double seconds, std::function<void()> fn);
  void configure(const Record& params);
  // The next track of the description being read, reusing a track already there.
  Track& nextTrack(std::size_t& used, std::string_view name, double end, TweenPath::Kind kind);
  void start(bool paused);
  void scheduleNext();
  void begin();
  void finish();
  void render(double progress);
  void takeAway(const Tween& newcomer);
  bool targetGone() const;
  double nowMs() const;
  void end();

  // What one run is made of: a tween started again in place begins from a fresh one. Only its
  // kind and its tracks, whose storage the next run reuses, outlive a run.
  struct Run {
    std::weak_ptr<Object> target;
    bool hasTarget = false;
    std::optional<Tint> tint;
    std::optional<std::uint32_t> tintColor;
    bool untint = false;
    Value ease;
    Ease::Fn easeFn = Ease::quadOut;
    Callback onInit, onStart, onUpdate, onComplete, onError;
    std::function<void()> call;  // a delayed call's body
    bool overwrite = true;
    double durationMs = 0;
    double delayMs = 0;
    double dueMs = 0;    // when waiting: the start
    double startMs = 0;  // when running: the clock at progress 0
    double heldMs = 0;   // when paused: the delay left, or the time already run
    State state = State::Waiting;
    bool paused = false;
    DelayedCall next;  // the start or the end
  };
  bool _isCall = false;
  std::vector<Track> _tracks;
  Run _run;
};

}  // namespace zz
