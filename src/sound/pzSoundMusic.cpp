// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundMusic.hpp"

namespace zz {

// Two themes share one remembered cache: playDie() stops the loop and registers onDieEnd(), which
// unregisters itself and calls playMusic() with no argument to bring the loop back. The destructor
// removes the same listener, so the cache must still be alive at that point.
pzSoundMusic::~pzSoundMusic() {
  if (_cache && die) _cache->removeOnEnd(die->id, dieListener());
}

void pzSoundMusic::playMusic(SoundsCache* cache) {
  if (cache) _cache = cache;
  if (_cache && mainLoop) mainLoop->play(*_cache, true);
}

void pzSoundMusic::playDie() {
  if (!_cache || !die) return;
  if (mainLoop) mainLoop->stop();
  // Registered before the theme starts, so its end cannot be missed.
  _cache->onEnd(die->id, dieListener());
  die->play(*_cache);
}

void pzSoundMusic::onDieEnd(const Event&) {
  _cache->removeOnEnd(die->id, dieListener());
  playMusic();
}

void pzSoundMusic::addPrefix(const std::string& p) {
  if (p.empty()) return;
  for (const auto& s : {mainLoop, die}) {
    if (s) s->addPrefix(p);
  }
}

void pzSoundMusic::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  for (const auto& s : {mainLoop, die}) {
    if (s) s->updateVolume(_level);
  }
}

void pzSoundMusic::getAllSounds(Record& table) const {
  for (const auto& [id, s] : _table) table.set(id, s);
}

void pzSoundMusic::afterParse() {
  pzSound::afterParse();
  // Emptied first so that parsing again leaves no old ids behind.
  _table.clear();
  for (const auto& s : {mainLoop, die}) {
    if (s) _table.set(s->id, Value(s));
  }
  addPrefix(prefix);
}

}  // namespace zz
