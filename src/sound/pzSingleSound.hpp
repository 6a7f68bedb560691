// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One configured sound: its id in the sound cache, its location and its timing. While it
// plays it holds the cache it plays in, and a second play request is ignored until it ends
// (or is stopped); a looping sound goes back to `loopStart` at each end. It listens for the
// end of its sound in the cache from its first play (or `listenTo`) for as long as it lives,
// so that playing it again registers nothing.

#include <cmath>
#include <memory>
#include <string>

#include "lib/sound/SoundsCache.hpp"
#include "sound/pzSound.hpp"

namespace zz {

class pzSingleSound : public pzSound {
 public:
  std::string id;
  std::string url;
  double duration = std::nan("");  // seconds; unset (NaN) when the file gives none
  double loopStart = 0;            // seconds
  double loopEnd = 0;              // read, not used

  pzSingleSound();
  ~pzSingleSound() override;

  // Listens for the end of its sound in `cache` from now on (instead of any cache before);
  // nothing when the cache has no sound of its id.
  void listenTo(SoundsCache& cache);

  // Plays from 0 in `cache` at the level as it is (a level above 1 passed on), unless it is
  // playing already.
  void play(SoundsCache& cache, bool loop = false);
  // Gets its sound ready in `cache` ahead of a play.
  void prepare(SoundsCache& cache) const { cache.prepare(id); }
  // Only while playing: stops at 0 and lets the cache go.
  void stop();
  void setLoop() { _loop = true; }
  bool playing() const { return _cache != nullptr; }
  // The level; while playing also set in the cache, limited to 0..1.
  void updateVolume(double factor) override;
  // `duration` when set, else the cache's length of the sound, in seconds.
  double getDuration(const SoundsCache& cache) const;
  // Puts `prefix` in front of a non-empty url.
  void addPrefix(const std::string& prefix);

 private:
  void onEnd(const Event& e);

  const Listener _endListener;
  std::weak_ptr<CachedSound> _listened;  // the sound whose end it hears
  SoundsCache* _cache = nullptr;
  bool _loop = false;
};

}  // namespace zz
