// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A group played turn by turn: each request plays the next sound in file order (wrapping
// round when it loops), and an end step after that sound's duration either plays on (the
// play-all flag) or finishes with END.

#include "platform/tween/Tween.hpp"
#include "sound/pzSoundGroup.hpp"

namespace zz {

class pzSoundSequence : public pzSoundGroup {
 public:
  bool loop = false;

  ~pzSoundSequence() override;

  // Plays the current sound; with `playAll` goes on through the rest. A looping sequence
  // asked to play all while it still holds a cache does nothing.
  void play(SoundsCache& cache, bool playAll = false);
  // Gets the sound that plays next ready in `cache`; each play gets the one after it ready.
  void prepare(SoundsCache& cache) const;
  // Stops the sound being played and cancels the end step.
  void stop();
  void setLoop(bool flag) { loop = flag; }

 private:
  void playCurrent();
  void endStep();

  std::shared_ptr<pzSingleSound> _playing;
  std::size_t _index = 0;
  SoundsCache* _cache = nullptr;
  bool _playAll = false;
  TweenPtr _endStep = Tween::idleCall();  // started again in place for each sound
};

}  // namespace zz
