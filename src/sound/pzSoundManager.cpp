// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundManager.hpp"

#include <unordered_set>

#include "lib/parsing/XMLish.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/SoundClasses.hpp"

namespace zz {

pzSoundManager::pzSoundManager() { registerSoundClasses(); }

pzSoundManager::~pzSoundManager() {
  _loader.cancel();
  _cache->removeEventListener(SoundsCacheEvent::LOADED,
                              Listener::member(this, &pzSoundManager::soundsLoaded));
}

void pzSoundManager::init() {
  _loader = PackagedFiles::loadText(
      std::string(pzSoundConfig::URL), [this](const std::string& text) { configLoaded(text); },
      [](const std::string&, const std::string&) { trace("SOUND CONFIG ERROR"); });
}

void pzSoundManager::configLoaded(const std::string& text) {
  _loader = {};
  std::shared_ptr<pzSoundConfig> config;
  try {
    config = XMLish::parse(Value(text), soundConfigClass().asValue(), pzSoundConfig::URL)
                 .objectAs<pzSoundConfig>();
    if (!config) throw Error("the file gives no sound configuration");
  } catch (const std::exception& e) {
    trace(std::string("SOUND CONFIG FILE ERROR ") + e.what());
    return;
  }
  _config = std::move(config);
  _config->setMusicMute(_musicMute);
  _config->setEffectsMute(_effectsMute);
  _config->setEffectsLevel(_effectsLevel);

  auto group = Record::make();
  for (const auto& [id, value] : _config->allSounds()) {
    auto sound = value.objectAs<pzSingleSound>();
    group->set(id, Value::record({{"url", sound->url}, {"volume", sound->volume}}));
  }
  _cache->addEventListener(SoundsCacheEvent::LOADED,
                           Listener::member(this, &pzSoundManager::soundsLoaded));
  _cache->loadSounds(Value(group));
}

void pzSoundManager::soundsLoaded(const Event&) {
  _cache->removeEventListener(SoundsCacheEvent::LOADED,
                              Listener::member(this, &pzSoundManager::soundsLoaded));
  _config->effects->setSounds(_cache.get());
  // Every sound hears its end from now on, so that no first play during a round registers.
  for (const auto& [id, value] : _config->allSounds()) {
    if (auto sound = value.objectAs<pzSingleSound>()) sound->listenTo(*_cache);
  }
  _ready = true;
  dispatchEvent(SOUND_READY);
}

void pzSoundManager::muteMusic(bool mute) {
  _musicMute = mute;
  if (_config) _config->setMusicMute(mute);
}

void pzSoundManager::muteEffects(bool mute) {
  _effectsMute = mute;
  if (_config) _config->setEffectsMute(mute);
}

void pzSoundManager::setEffectsLevel(double level) {
  _effectsLevel = level;
  if (_config) _config->setEffectsLevel(level);
}

void pzSoundManager::playMusic() {
  if (_ready) _config->music->playMusic(_cache.get());
}

void pzSoundManager::setAlarm(bool on) {
  if (auto* fx = effects()) fx->setAlarm(on);
}

void pzSoundManager::die() {
  setAlarm(false);
  if (_ready) _config->die();
}

void pzSoundManager::playEffect(std::string_view id) {
  if (!_ready) return;
  if (id == "combo") {
    _config->effects->playCombo(*_cache);
  } else {
    _config->effects->playEffect(id, *_cache);
  }
}

void pzSoundManager::playBonus(std::string_view name) {
  if (_ready) _config->effects->playBonus(name, *_cache);
}

void pzSoundManager::playFood(std::string_view name) {
  if (_ready) _config->effects->playFood(name, *_cache);
}

void pzSoundManager::playColor(std::string_view name) {
  if (_ready) _config->effects->playColor(name, *_cache);
}

void pzSoundManager::stopEffects() {
  static const std::unordered_set<std::string> exceptions = [] {
    std::unordered_set<std::string> ids;
    for (auto id : pzSoundEffects::NO_EVENT_EFFECTS) ids.emplace(id);
    return ids;
  }();
  if (_ready) _config->effects->stop(exceptions);
}

void pzSoundManager::gameStart() {
  if (_ready) _config->gameStart();
}

void pzSoundManager::gamePause() {
  setAlarm(false);
  if (_ready) _config->gamePause();
}

void pzSoundManager::sleep() {
  setAlarm(false);
  if (_ready) _config->sleep();
}

}  // namespace zz
