// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundSequence.hpp"

namespace zz {

// Steps through a group by index, timed by a tween and not by the cache's end event. playCurrent()
// starts the sound at _index, moves the index on, readies the next sound and restarts _endStep for
// the sound's duration; endStep() then plays on or sends END. The tween's callback holds this, so
// it is killed here.
pzSoundSequence::~pzSoundSequence() { _endStep->kill(); }

void pzSoundSequence::play(SoundsCache& cache, bool playAll) {
  if (playAll && loop && _cache) return;
  _cache = &cache;
  _playAll = playAll;
  playCurrent();
}

void pzSoundSequence::prepare(SoundsCache& cache) const {
  if (auto sound = _index < count() ? single(_index) : nullptr) sound->prepare(cache);
}

void pzSoundSequence::playCurrent() {
  const std::size_t count = this->count();
  auto sound = _index < count ? single(_index) : nullptr;
  if (!sound) {
    dispatchEvent(END);
    return;
  }
  sound->play(*_cache);
  ++_index;
  if (loop && _index == count) _index = 0;
  _playing = sound;
  prepare(*_cache);
  _endStep->kill();
  Tween::restartCall(_endStep, sound->getDuration(*_cache), [this] { endStep(); });
}

void pzSoundSequence::endStep() {
  std::size_t count = this->count();
  // With three sounds and play-all, the index is 3 after the last one, so the run finishes; when
  // looping it has already wrapped to 0, and 0 < 3 plays on.
  bool finished = !(_playAll && _index < count);
  _playing.reset();
  if (_index >= count) _index = 0;
  if (finished) {
    _cache = nullptr;
    dispatchEvent(END);
  } else {
    playCurrent();
  }
}

void pzSoundSequence::stop() {
  if (_playing) {
    _playing->stop();
    _playing.reset();
  }
  _endStep->kill();
}

}  // namespace zz
