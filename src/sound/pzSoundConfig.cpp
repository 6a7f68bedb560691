// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundConfig.hpp"

#include "platform/tween/Tween.hpp"

namespace zz {

// Holds the mutes and levels at the root and pushes them down through updateVolume(1) after a
// change. A mute sends factor 0 and leaves the stored levels alone, so unmuting restores them.
void pzSoundConfig::setMusicMute(bool mute) {
  if (mute == _musicMute) return;
  _musicMute = mute;
  updateVolume(1);
}

void pzSoundConfig::setEffectsMute(bool mute) {
  if (mute == _effectsMute) return;
  _effectsMute = mute;
  updateVolume(1);
}

void pzSoundConfig::setEffectsLevel(double level) {
  if (level == _effectsLevel) return;
  _effectsLevel = level;
  updateVolume(1);
}

void pzSoundConfig::setMusicVolume(double volume) {
  _musicVolume = volume;
  updateVolume(1);
}

void pzSoundConfig::die() {
  if (!music) return;
  setMusicVolume(music->menuVolume);
  music->playDie();
}

void pzSoundConfig::gameStart() {
  if (music) fadeTo(music->gameVolume);
}

void pzSoundConfig::gamePause() {
  if (music) fadeTo(music->menuVolume);
}

void pzSoundConfig::sleep() {
  if (music) fadeTo(0);
}

// Callers check `music` first, as it is dereferenced here. shared_from_this needs this object to
// be owned by a shared_ptr.
void pzSoundConfig::fadeTo(double level) {
  Tween::to(shared_from_this(), music->fadeDuration,
            Record{{"musicVolume", level}, {"ease", "linear"}});
}

void pzSoundConfig::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  // With volume 0.5 and music level 0.8 the music gets factor 0.4, which it multiplies by its own
  // volume.
  if (music) music->updateVolume(_musicMute ? 0 : _level * _musicVolume);
  if (effects) effects->updateVolume(_effectsMute ? 0 : _level * _effectsLevel);
}

// Runs after the hooks of the music and the effects, whose collected sounds it prefixes and lists.
void pzSoundConfig::afterParse() {
  pzSound::afterParse();
  _allSounds.clear();
  _allSounds.reserve((music ? music->count() : 0) + (effects ? effects->count() : 0));
  if (music) {
    music->addPrefix(prefix);
    music->getAllSounds(_allSounds);
    // Set directly, not through the setter, so that the levels are worked out once, at the end.
    _musicVolume = music->menuVolume;
  }
  if (effects) {
    effects->addPrefix(prefix);
    effects->getAllSounds(_allSounds);
  }
  updateVolume(1);
}

}  // namespace zz
