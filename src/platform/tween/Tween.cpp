// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "core/Function.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/FrameTicker.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace zz {

namespace {
// Runs tweens and delayed calls as one state machine: Waiting, Running, Done. Setting up fills
// _run, registers with the engine and calls start, which begins at once, schedules begin, or holds
// the tween paused. begin binds the tracks to the object, reads their start values, takes
// properties from rival tweens and schedules finish, which renders progress 1 and ends the run.
// end cancels the pending call and drops the engine's hold. Script callbacks run in the middle of
// these steps and may kill, pause or restart the tween, so the state is tested again after several
// of them.
bool isControl(std::string_view key) {
  return std::find(Tween::CONTROL_PARAMS.begin(), Tween::CONTROL_PARAMS.end(), key) !=
         Tween::CONTROL_PARAMS.end();
}
bool isPath(std::string_view key) { return key == "bezier" || key == "bezierThrough"; }
// An overshooting curve gives t above 1, and the result then passes b: from 0 to 100 at 1.1 it is
// 110.
double mix(double a, double b, double t) { return a + (b - a) * t; }
ColorTransform mixColor(const ColorTransform& a, const ColorTransform& b, double t) {
  return {mix(a.redMultiplier, b.redMultiplier, t),   mix(a.greenMultiplier, b.greenMultiplier, t),
          mix(a.blueMultiplier, b.blueMultiplier, t), mix(a.alphaMultiplier, b.alphaMultiplier, t),
          mix(a.redOffset, b.redOffset, t),           mix(a.greenOffset, b.greenOffset, t),
          mix(a.blueOffset, b.blueOffset, t),         mix(a.alphaOffset, b.alphaOffset, t)};
}
}  // namespace

// A list is spread into separate arguments; without one the function is called with none. A
// missing callback does nothing, so callers need not test for it.
void Tween::Callback::operator()() const {
  if (!fn.isCallable()) return;
  if (args.isList()) {
    const auto& list = *args.asList();
    (*fn.asCallable())(Function::Args(list.data(), list.size()));
  } else {
    fn.asCallable()->call({});
  }
}

double Tween::nowMs() const { return Runtime::current().clock().now(); }

TweenPtr Tween::to(const ObjectPtr& target, double seconds, const Record& params) {
  // Shared from the outset, as setUp hands the engine a pointer from shared_from_this.
  auto t = std::make_shared<Tween>();
  t->setUp(target, seconds, params);
  return t;
}

bool Tween::reusable(const TweenPtr& motion, bool call) {
  // A walk of the engine may still hold an ended tween in its snapshot: it must not meet it
  // running again.
  if (!motion || motion->active() || motion->_isCall != call || TweenEngine::current().walking())
    return false;
  // The fresh run is Waiting, the one state begin accepts, and no longer holds the old callbacks.
  motion->_run = Run();
  return true;
}

// A motion still running is not killed here: the caller's pointer moves to the new tween while the
// engine goes on holding the old one.
void Tween::restart(TweenPtr& motion, const ObjectPtr& target, double seconds,
                    const Record& params) {
  if (reusable(motion, false))
    motion->setUp(target, seconds, params);
  else
    motion = to(target, seconds, params);
}

void Tween::restartCall(TweenPtr& call, double seconds, std::function<void()> fn) {
  if (reusable(call, true))
    call->setUpCall(seconds, std::move(fn));
  else
    call = delayedCall(seconds, std::move(fn));
}

void Tween::setUp(const ObjectPtr& target, double seconds, const Record& params) {
  TweenEngine& engine = TweenEngine::current();
  _run.target = target;
  _run.hasTarget = true;
  // With "useFrames" both the duration and the delay count frames; otherwise 0.4 becomes 400 ms.
  // Negative, infinite and NaN times become 0.
  double unit = params.get("useFrames").truthy() ? FrameTicker::FRAME_MS : 1000;
  _run.durationMs = std::isfinite(seconds) ? std::max(0.0, seconds) * unit : 0;
  double delay = params.get("delay").toNumber();
  _run.delayMs = std::isfinite(delay) ? std::max(0.0, delay) * unit : 0;
  configure(params);
  // Registered before start, which without a delay may run the tween to its end at once: added
  // afterwards, it would be registered after its own removal.
  engine.add(std::static_pointer_cast<Tween>(shared_from_this()));
  start(params.get("paused").truthy());
}

TweenPtr Tween::delayedCall(double seconds, std::function<void()> fn) {
  auto t = std::make_shared<Tween>();
  t->setUpCall(seconds, std::move(fn));
  return t;
}

TweenPtr Tween::idleCall() {
  auto t = std::make_shared<Tween>();
  t->_isCall = true;
  // Done without ever having run, which together with _isCall is what reusable looks for.
  t->_run.state = State::Done;
  return t;
}

// hasTarget stays false, so the call cannot end for want of an object. With no delay `fn` runs
// inside this call, before the caller has the new pointer.
void Tween::setUpCall(double seconds, std::function<void()> fn) {
  TweenEngine& engine = TweenEngine::current();
  _run.delayMs = std::isfinite(seconds) ? std::max(0.0, seconds) * 1000 : 0;
  _run.call = std::move(fn);
  _isCall = true;
  engine.add(std::static_pointer_cast<Tween>(shared_from_this()));
  start(false);
}

void Tween::configure(const Record& params) {
  _run.onInit = {params.get("onInit"), params.get("onInitParams")};
  _run.onStart = {params.get("onStart"), params.get("onStartParams")};
  _run.onUpdate = {params.get("onUpdate"), params.get("onUpdateParams")};
  _run.onComplete = {params.get("onComplete"), params.get("onCompleteParams")};
  _run.onError = {params.get("onError"), Value()};
  Value overwrite = params.get("overwrite");
  _run.overwrite = overwrite.isUnset() ||
                   (overwrite.truthy() && !(overwrite.isText() && overwrite.asText() == "none"));
  Value ease = params.get("ease");
  if (ease.isText()) {
    if (Ease::Fn fn = Ease::byName(ease.asText()))
      _run.easeFn = fn;
    else
      trace("WARNING - unknown ease '" + ease.asText() + "': the default is used");
  } else if (ease.isCallable()) {
    _run.ease = ease;
  }
  _tracks.reserve(params.size());  // a new tween grows once
  // Tracks below `used` belong to this description; those above are left from the previous run, to
  // be refilled by nextTrack or cut off at the end. After a run of three tracks, a record naming x
  // and y stops at 2 and the third is dropped.
  std::size_t used = 0;
  for (const auto& [key, value] : params) {
    if (isControl(key) || isPath(key)) continue;
    // Only the wish is noted: the colours to move between are worked out in begin, from what the
    // object shows then.
    if (key == "tint") {
      if (value.isNull())
        _run.untint = true;
      else
        _run.tintColor = static_cast<std::uint32_t>(value.toNumber());
      continue;
    }
    // A value that converts to NaN is accepted here; begin reports it and drops the track.
    nextTrack(used, key, value.toNumber(), TweenPath::Kind::Straight);
  }
  // The order matters for a property named by both: the later "bezierThrough" replaces its
  // "bezier" track.
  for (std::string_view kind : {"bezier", "bezierThrough"}) {
    Value points = params.get(kind);
    if (!points.isList() || points.asList()->empty()) continue;
    const auto& list = *points.asList();
    // Every property named in the last record gets a path through the others' values.
    const Value& last = list.back();
    if (!last.isRecord()) continue;
    for (const auto& field : *last.asRecord()) {
      const std::string& name = field.first;
      // A path replaces a straight track of the same name, as the last track.
      auto named =
          std::find_if(_tracks.begin(), _tracks.begin() + static_cast<std::ptrdiff_t>(used),
                       [&](const Track& k) { return k.name == name; });
      if (named != _tracks.begin() + static_cast<std::ptrdiff_t>(used)) {
        // The old track moves to the end of the used ones and its slot is filled again: with x, y,
        // z and a path for x, the order becomes y, z, x, `used` falls to 2 and nextTrack takes the
        // third slot.
        std::rotate(named, named + 1, _tracks.begin() + static_cast<std::ptrdiff_t>(used));
        --used;
      }
      TweenPath& path =
          nextTrack(used, name, field.second.toNumber(),
                    kind == "bezier" ? TweenPath::Kind::Bezier : TweenPath::Kind::Through)
              .path;
      // Records that do not name the property are skipped, so its path may have fewer points than
      // the list. For {y: 0}, {y: 410} the path gets 0 and the end is 410.
      for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].isRecord() && list[i].asRecord()->has(name))
          path.add(list[i].asRecord()->get(name).toNumber());
    }
  }
  _tracks.resize(used);
}

// Each field is set anew, as a reused slot still holds the last run's accessor, which may point to
// another object. The reference returned lasts until the next call, which may grow the vector.
Tween::Track& Tween::nextTrack(std::size_t& used, std::string_view name, double end,
                               TweenPath::Kind kind) {
  if (used == _tracks.size()) _tracks.emplace_back();
  Track& k = _tracks[used++];
  k.name = name;
  k.end = end;
  k.path.reset(kind);
  k.access.reset();
  k.start = 0;
  return k;
}

void Tween::start(bool paused) {
  if (paused) {
    _run.paused = true;
    // Held even when the delay is 0: the tween stays Waiting until resume turns this into a due
    // time.
    _run.heldMs = _run.delayMs;
  } else if (_run.delayMs <= 0) {
    begin();
  } else {
    _run.dueMs = nowMs() + _run.delayMs;
    scheduleNext();
  }
}

void Tween::scheduleNext() {
  bool waiting = _run.state == State::Waiting;
  // The call is cancelled whenever the tween ends, and the engine holds the tween until then,
  // so `this` is alive when it runs; a capture this small is stored without allocating.
  double due = waiting ? _run.dueMs : _run.startMs + _run.durationMs;
  _run.next = DelayedCall::at(due, [this, waiting] {
    const auto keepAlive = shared_from_this();  // ending drops the engine's hold
    waiting ? begin() : finish();
  });
}

void Tween::begin() {
  if (_run.state != State::Waiting) return;
  if (targetGone()) return end();
  _run.state = State::Running;
  _run.startMs = nowMs();
  _run.heldMs = 0;
  if (_isCall) return finish();
  // Called before the start values are read, so what it sets on the object is where the motion
  // begins.
  _run.onInit();
  if (auto target = _run.target.lock()) {
    // The index moves on only past a track that is kept, since erasing one brings the next into
    // its place.
    for (std::size_t i = 0; i < _tracks.size();) {
      Track& k = _tracks[i];
      std::string why;
      k.access = NumericProperty::of(*target, k.name, why);
      if (k.access && std::isnan(k.end)) {
        why = "the target value of '" + k.name + "' is not a number";
        k.access.reset();
      }
      if (k.access) {
        k.start = k.access->get();
        ++i;
        continue;
      }
      _tracks.erase(_tracks.begin() + static_cast<std::ptrdiff_t>(i));
      // Reported once out of the list: the callback may kill or change this tween.
      if (_run.onError.fn.isCallable())
        _run.onError.fn.asCallable()->call({why});
      else
        trace("WARNING - tween: " + why);
    }
    // The tint starts from the colour the object has now. On an object that is not a display
    // object the wish has no effect.
    if (auto* d = dynamic_cast<DisplayObject*>(target.get()); d && (_run.tintColor || _run.untint))
      _run.tint = Tint{d->colorTransform(),
                       _run.tintColor ? ColorTransform::tint(*_run.tintColor) : ColorTransform{}};
  }
  // Done after the unusable tracks are dropped, so a property this tween cannot move stays with
  // the tween that moves it.
  if (_run.overwrite) {
    TweenEngine::current().forEachTween([this](Tween& other) {
      if (&other != this) other.takeAway(*this);
    });
  }
  _run.onStart();
  if (_run.state != State::Running || _run.paused) return;  // onStart killed or paused it
  // Without a duration only progress 1 is rendered, so onUpdate is called once.
  if (_run.durationMs <= 0) return finish();
  render(0);
  // onUpdate may have ended or paused the tween during render. Scheduling then would leave a call
  // behind for it; after a pause, resume does the scheduling.
  if (_run.state == State::Running && !_run.paused) scheduleNext();
}

void Tween::finish() {
  if (_run.state != State::Running) return;
  if (_isCall) {
    // Ended first, so that restartCall inside the body finds the call Done and can reuse it. The
    // body is moved out because a reuse replaces _run, and with it the function being run.
    end();
    // Run from outside the tween: the body may start this call again with a new one.
    const auto body = std::move(_run.call);
    body();
    return;
  }
  render(1);
  // Also so when onUpdate killed the tween; either way onComplete is not called.
  if (_run.state == State::Done) return;  // the object was gone
  end();
  const Callback done = _run.onComplete;  // the call may start this tween again
  done();
}

void Tween::render(double progress) {
  auto target = _run.target.lock();  // the accessors point into it: keep it alive meanwhile
  if (_run.hasTarget && !target) return end();
  double t = _run.ease.isCallable() ? _run.ease.asCallable()->call({progress}).toNumber()
                                    : _run.easeFn(progress);
  // A script's own ease may return, say, 0.98 at the end; the last render must still land on the
  // end values.
  if (progress >= 1) t = 1;
  // begin keeps only tracks with an accessor, so it is used unchecked; a Waiting tween must not be
  // rendered.
  for (auto& track : _tracks) track.access->set(track.path.at(track.start, track.end, t));
  if (_run.tint) {
    if (auto* d = dynamic_cast<DisplayObject*>(target.get()))
      d->setColorTransform(mixColor(_run.tint->from, _run.tint->to, t));
  }
  _run.onUpdate();
}

// Only running tweens give way; a waiting one takes its own turn when it starts. If this moves x
// and y and the newcomer x, this goes on with y; if the newcomer moves both and no tint is left
// here, this is killed without onComplete.
void Tween::takeAway(const Tween& newcomer) {
  if (_run.state != State::Running || !_run.hasTarget ||
      _run.target.lock() != newcomer._run.target.lock())
    return;
  std::erase_if(_tracks, [&](const Track& mine) {
    return std::any_of(newcomer._tracks.begin(), newcomer._tracks.end(),
                       [&](const Track& theirs) { return theirs.name == mine.name; });
  });
  if (newcomer._run.tint) _run.tint.reset();
  if (_tracks.empty() && !_run.tint) kill();
}

bool Tween::targetGone() const { return _run.hasTarget && _run.target.expired(); }

// The engine's hold may be the last, so code that goes on using the tween after this needs a
// shared pointer of its own, as the scheduled call takes.
void Tween::end() {
  _run.state = State::Done;
  _run.next.cancel();
  TweenEngine::current().remove(this);
}

void Tween::pause() {
  if (_run.paused || _run.state == State::Done) return;
  _run.paused = true;
  _run.next.cancel();
  double now = nowMs();
  // What is left of the delay, or how far the motion has come.
  _run.heldMs = _run.state == State::Waiting ? std::max(0.0, _run.dueMs - now) : now - _run.startMs;
}

// Shifts the times so that the pause does not count. Resumed at 5000, a wait with 300 left is due
// at 5300; a 400 ms motion that had run 150 gets the start 4850 and ends at 5250.
void Tween::resume() {
  if (!_run.paused || _run.state == State::Done) return;
  _run.paused = false;
  double now = nowMs();
  if (_run.state == State::Waiting)
    _run.dueMs = now + _run.heldMs;
  else
    _run.startMs = now - _run.heldMs;
  scheduleNext();
}

void Tween::kill() {
  if (_run.state == State::Done) return;
  end();
}

template <class F>
void Tween::forEachTweenOf(const Object& target, F&& fn) {
  if (!TweenEngine::exists()) return;
  TweenEngine::current().forEachTween([&](Tween& t) {
    // Delayed calls have no object and are passed over.
    if (t._run.hasTarget && t._run.target.lock().get() == &target) fn(t);
  });
}

void Tween::killAll() {
  if (!TweenEngine::exists()) return;
  TweenEngine::current().forEachTween([](Tween& t) { t.kill(); });
}

void Tween::killTweensOf(const Object& target, std::span<const std::string> properties) {
  forEachTweenOf(target, [&](Tween& t) {
    if (properties.empty()) {
      t.kill();
      return;
    }
    auto named = [&](std::string_view name) {
      return std::find(properties.begin(), properties.end(), name) != properties.end();
    };
    // "bezier" and "bezierThrough" take away the tracks of their kind whatever property these
    // move: with x straight and y on a bezier, "bezier" leaves x.
    auto onPath = [&](const TweenPath& path, std::string_view name) {
      return named(name) || (named("bezier") && path.kind() == TweenPath::Kind::Bezier) ||
             (named("bezierThrough") && path.kind() == TweenPath::Kind::Through);
    };
    std::erase_if(t._tracks, [&](const Track& k) { return onPath(k.path, k.name); });
    if (named("tint")) {
      // A waiting tween has only the wish and a running one the worked-out tint, so both are
      // cleared; a wish left behind would bring the tint back in begin.
      t._run.tint.reset();
      t._run.tintColor.reset();
      t._run.untint = false;
    }
    bool nothingLeft = t._tracks.empty() && !t._run.tint && !t._run.tintColor && !t._run.untint;
    if (nothingLeft) t.kill();
  });
}

std::vector<TweenPtr> Tween::tweensOf(const Object& target) {
  std::vector<TweenPtr> found;
  forEachTweenOf(target, [&](Tween& t) {
    // The pointers share ownership, so a tween in the list outlives its end while the caller keeps
    // it.
    found.push_back(std::static_pointer_cast<Tween>(t.shared_from_this()));
  });
  return found;
}

void Tween::pauseTweensOf(const Object& target) {
  forEachTweenOf(target, [](Tween& t) { t.pause(); });
}

// Wakes each paused tween of the object, including those made with "paused" or paused one by one.
void Tween::resumeTweensOf(const Object& target) {
  forEachTweenOf(target, [](Tween& t) { t.resume(); });
}

}  // namespace zz
