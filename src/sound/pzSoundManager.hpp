// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one entry to sound. init() reads the sound configuration, has the sound cache
// load every configured sound and then sends SOUND_READY (also when some sounds could not be
// loaded, or the configuration itself, when the game plays silently). From then on it turns the
// game's requests into calls on the configuration model and the cache. Mutes asked for before the
// configuration has been read are applied once it has; every other request made before SOUND_READY
// is ignored (the start-up script waits for it), so that no sound waits for a cache that is still
// loading.

#include <memory>
#include <string_view>

#include "core/EventSource.hpp"
#include "lib/sound/SoundsCache.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "sound/pzSoundConfig.hpp"

namespace zz {

class pzSoundManager : public EventSource {
 public:
  // The game event sent once every configured sound has finished loading.
  static constexpr std::string_view SOUND_READY = "SOUND_READY";

  pzSoundManager();
  ~pzSoundManager() override;

  // Starts loading "sounds/sound.xml" from the packaged files. A file that cannot be loaded
  // writes "SOUND CONFIG ERROR " with the file and the reason; one that is not XML, that the
  // reader rejects or that gives no music or no effects writes "SOUND CONFIG FILE ERROR " and
  // the reader's message. Either way the game plays silently: SOUND_READY is sent and every
  // request does nothing.
  void init();

  void muteMusic(bool mute);
  void muteEffects(bool mute);  // the alarm included
  // The effects (the alarm included) at `level` × their own volume; the music keeps its own.
  void setEffectsLevel(double level);
  void playMusic();
  void setAlarm(bool on);
  // The alarm off, then the game-over theme at the menu level.
  void die();
  // The effect group of `id`; "combo" by the combo rule.
  void playEffect(std::string_view id);
  void playBonus(std::string_view name);
  void playFood(std::string_view name);
  void playColor(std::string_view name);
  // Gets the name of a request just chosen ready ahead of its play.
  void prepareColor(std::string_view name);
  // Stops all effects but NO_EVENT_EFFECTS, every bonus sound and the alarm.
  void stopEffects();
  void gameStart();
  // The alarm off, then the music fades to its menu level.
  void gamePause();
  // The alarm off, then the music fades out (the sleeping screen).
  void sleep();

  const std::shared_ptr<pzSoundConfig>& config() const { return _config; }
  SoundsCache& cache() { return *_cache; }
  bool ready() const { return _ready; }

 private:
  void configLoaded(const std::string& text);
  void soundsLoaded(const Event& e);
  pzSoundEffects* effects() const { return _config ? _config->effects.get() : nullptr; }
  // Ready without a configuration: the game goes on in silence, with one trace line.
  void playSilently(const std::string& why);
  // The configuration to play through; none before SOUND_READY or when playing silently.
  pzSoundConfig* sounding() const { return _ready ? _config.get() : nullptr; }

  // Declared first so that it outlives the model, whose playing sounds let it go on their end.
  std::shared_ptr<SoundsCache> _cache = std::make_shared<SoundsCache>();
  std::shared_ptr<pzSoundConfig> _config;
  DelayedCall _loader;
  bool _musicMute = false;
  bool _effectsMute = false;
  double _effectsLevel = 1;
  bool _ready = false;
};

}  // namespace zz
