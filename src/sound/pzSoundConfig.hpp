// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of the sound configuration, read from "sounds/sound.xml": the music and the
// effects, their mutes and the music level, and every configured sound by id. Levels come
// down from here: the music gets root × music level (0 while muted), the effects the root
// level (0 while muted).

#include <memory>
#include <string>
#include <string_view>

#include "core/Record.hpp"
#include "sound/pzSoundEffects.hpp"
#include "sound/pzSoundMusic.hpp"

namespace zz {

class pzSoundConfig : public pzSound {
 public:
  static constexpr std::string_view URL = "sounds/sound.xml";

  std::string prefix = "sounds/";
  std::shared_ptr<pzSoundMusic> music;
  std::shared_ptr<pzSoundEffects> effects;

  // Every configured sound by id: the music's, then the effects' (sequences, bonuses, alarm).
  const Record& allSounds() const { return _allSounds; }

  // A changed mute is applied at once to every level below.
  void setMusicMute(bool mute);
  void setEffectsMute(bool mute);
  // The effects' share of the root level (1 at first); applied at once like a mute.
  void setEffectsLevel(double level);
  // The music level; setting it applies it at once (fades go through it).
  double musicVolume() const { return _musicVolume; }
  void setMusicVolume(double volume);

  // The menu level at once, then the game-over theme (the main theme comes back after it).
  void die();
  // Fade the music level linearly to the game level / menu level over fadeDuration; a new
  // fade replaces one under way.
  void gameStart();
  void gamePause();
  // The music fades out to silence (the game has gone to sleep); gameStart brings it back.
  void sleep();

  void updateVolume(double factor) override;
  // Prefixes every location, collects allSounds, starts at the menu level, sets every level.
  void afterParse() override;

 private:
  void fadeTo(double level);

  bool _musicMute = false;
  bool _effectsMute = false;
  double _effectsLevel = 1;
  double _musicVolume = 1;
  Record _allSounds;
};

}  // namespace zz
