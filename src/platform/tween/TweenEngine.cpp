// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/TweenEngine.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/Runtime.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

TweenEngine::TweenEngine() : _previous(_current) {
  _current = this;
  _ticker.addEventListener(FrameTicker::TICK, Listener::member(this, &TweenEngine::onTick));
}

TweenEngine::~TweenEngine() {
  _ticker.stop();
  // Tweens outliving the engine must not reach back into it.
  for (auto& t : _tweens) {
    t->_run.state = Tween::State::Done;
    t->_run.next.cancel();
  }
  _current = _previous;
}

TweenEngine& TweenEngine::current() {
  if (!_current) throw std::logic_error("no tween engine");
  return *_current;
}

void TweenEngine::add(std::shared_ptr<Tween> tween) {
  _tweens.push_back(std::move(tween));
  // The walk's storage grows with the list, here, so that no walk has to grow it.
  if (_walks == 0 && _walkStorage.capacity() < _tweens.capacity())
    _walkStorage.reserve(_tweens.capacity());
  if (!_ticker.running()) _ticker.start();
}

void TweenEngine::remove(const Tween* tween) {
  std::erase_if(_tweens, [&](const auto& t) { return t.get() == tween; });
  if (_tweens.empty()) _ticker.stop();
}

void TweenEngine::onTick(const Event&) {
  double now = Runtime::current().clock().now();
  forEachTween([now](Tween& t) {
    if (t._run.state != Tween::State::Running || t._run.paused || t._run.durationMs <= 0) return;
    t.render(std::clamp((now - t._run.startMs) / t._run.durationMs, 0.0, 1.0));
  });
}

}  // namespace zz
