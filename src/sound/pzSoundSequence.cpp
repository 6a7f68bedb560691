#include "sound/pzSoundSequence.hpp"

namespace zz {

pzSoundSequence::~pzSoundSequence() {
  if (_endStep) _endStep->kill();
}

void pzSoundSequence::play(SoundsCache& cache, bool playAll) {
  if (playAll && loop && _cache) return;
  _cache = &cache;
  _playAll = playAll;
  playCurrent();
}

void pzSoundSequence::playCurrent() {
  auto all = singles();
  if (all.empty() || _index >= all.size()) {
    dispatchEvent(END);
    return;
  }
  auto sound = all[_index];
  sound->play(*_cache);
  ++_index;
  if (loop && _index == all.size()) _index = 0;
  _playing = sound;
  if (_endStep) _endStep->kill();
  _endStep = Tween::delayedCall(sound->getDuration(*_cache), [this] { endStep(); });
}

void pzSoundSequence::endStep() {
  std::size_t count = singles().size();
  bool finished = !(_playAll && _index < count);
  _playing.reset();
  _endStep.reset();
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
  if (_endStep) {
    _endStep->kill();
    _endStep.reset();
  }
}

}  // namespace zz
