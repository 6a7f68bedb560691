// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tweening facility's engine: holds the running tweens and moves them at each display
// frame of the runtime's clock; starts and ends are scheduled at their exact times. One
// engine serves the process: the backend (or a test) makes it after the runtime and drops it
// before; while it lives it is current and every Tween call goes through it.

#include <memory>
#include <vector>

#include "platform/runtime/FrameTicker.hpp"

namespace zz {

class Tween;

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // The engine in place; none is a programming error (std::logic_error).
  static TweenEngine& current();
  static bool exists() { return _current != nullptr; }

  // Tweens and delayed calls not yet finished or killed.
  std::size_t activeCount() const { return _tweens.size(); }
  // A walk over the tweens is under way (see forEachTween).
  bool walking() const { return _walks > 0; }

 private:
  friend class Tween;
  void add(std::shared_ptr<Tween> tween);
  void remove(const Tween* tween);
  // Calls fn for each tween not finished when the walk began, in the order they were made; fn
  // may start or kill tweens. The walk reuses the storage of the last one, so the frame's walk
  // allocates nothing (a walk inside a walk takes fresh storage).
  template <class F>
  void forEachTween(F&& fn);
  void onTick(const Event&);

  std::vector<std::shared_ptr<Tween>> _tweens;
  std::vector<std::shared_ptr<Tween>> _walkStorage;
  int _walks = 0;
  FrameTicker _ticker;
  TweenEngine* _previous;
  static inline TweenEngine* _current = nullptr;
};

template <class F>
void TweenEngine::forEachTween(F&& fn) {
  std::vector<std::shared_ptr<Tween>> walk;
  walk.swap(_walkStorage);
  walk.assign(_tweens.begin(), _tweens.end());
  ++_walks;
  struct Ended {
    int& walks;
    ~Ended() { --walks; }
  } ended{_walks};
  for (const auto& t : walk) fn(*t);
  walk.clear();
  _walkStorage.swap(walk);
}

}  // namespace zz
