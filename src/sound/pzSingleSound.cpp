// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSingleSound.hpp"

#include <algorithm>

#include "core/Value.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Plays one sound through a SoundsCache, with `_cache` doubling as the "is playing" flag. play()
// sets it and starts the sound, the cached sound's end event comes back to onEnd, and that either
// jumps to the loop point or stops and dispatches END. Times are seconds here and milliseconds in
// the cache.
pzSingleSound::pzSingleSound() : _endListener(Listener::member(this, &pzSingleSound::onEnd)) {}

// The listener points at this object, so it must not outlive it; the weak pointer covers a cached
// sound that went first.
pzSingleSound::~pzSingleSound() {
  if (auto sound = _listened.lock()) sound->removeOnEnd(_endListener);
}

void pzSingleSound::listenTo(SoundsCache& cache) {
  auto sound = cache.getSound(id);
  if (!sound) return;
  if (auto before = _listened.lock(); before != sound) {
    if (before) before->removeOnEnd(_endListener);
    _listened = sound;
  }
  // Again at each play: a cache that was killed has dropped it meanwhile.
  sound->onEnd(_endListener);
}

void pzSingleSound::play(SoundsCache& cache, bool loop) {
  if (_cache) return;
  _loop = loop;
  _cache = &cache;
  listenTo(cache);
  cache.setVolume(id, _level);
  cache.jumpToAndPlay(id, 0);
}

// With loopStart 1.5 and a sound of 4000 ms it resumes at 1500; with loopStart 5, 5000 is past the
// end and it stops. A length of 0 also fails the test.
void pzSingleSound::onEnd(const Event&) {
  if (!_cache) return;
  if (_loop) {
    // A loop point outside the sound would end the sound again at once, for ever.
    const double fromMs = loopStart * 1000;
    const double lengthMs = _cache->duration(id);
    if (fromMs >= 0 && fromMs < lengthMs) {
      _cache->jumpToAndPlay(id, fromMs);
      return;
    }
    trace("pzSingleSound: the loop start " + numberToString(loopStart) + " s of " + id +
          " is outside its sound of " + numberToString(lengthMs / 1000) +
          " s; it plays without looping");
  }
  // Stopping first clears `_cache`, so a listener of END may call play() again without being
  // ignored.
  stop();
  dispatchEvent(END);
}

void pzSingleSound::stop() {
  if (!_cache) return;
  SoundsCache& cache = *_cache;
  _loop = false;
  // Cleared before the cache is called, so an end event arriving from that call is ignored by
  // onEnd.
  _cache = nullptr;
  cache.jumpToAndPause(id, 0);
}

void pzSingleSound::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  if (_cache) _cache->setVolume(id, std::clamp(_level, 0.0, 1.0));
}

double pzSingleSound::getDuration(const SoundsCache& cache) const {
  return std::isnan(duration) ? cache.duration(id) / 1000 : duration;
}

// Inserting at the front makes the last caller outermost: "a.mp3" given "effects/" and then
// "sounds/" becomes "sounds/effects/a.mp3".
void pzSingleSound::addPrefix(const std::string& prefix) {
  if (!url.empty() && !prefix.empty()) url.insert(0, prefix);
}

}  // namespace zz
