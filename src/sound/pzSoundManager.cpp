// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundManager.hpp"

#include <unordered_set>

#include "lib/parsing/XMLish.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/SoundClasses.hpp"

namespace zz {

// Start-up runs as a chain of callbacks: init() loads the text, configLoaded() parses it and hands
// the cache a table of url and volume by sound id, and soundsLoaded() binds the effects to the
// cache, readies the first sounds and sends SOUND_READY. A failed load or parse goes to
// playSilently(), which sends the same event while _config stays null. The play methods reach the
// model through sounding(), which gives null until _ready is set. The mute and level setters also
// store their value, so that a configuration read later starts with it.
pzSoundManager::pzSoundManager() { registerSoundClasses(); }

// The load's callbacks and the cache's listener both hold this. The load is cancelled and the
// listener removed so that neither can call a destroyed manager; the cache is shared and may live
// longer.
pzSoundManager::~pzSoundManager() {
  _loader.cancel();
  _cache->removeEventListener(SoundsCacheEvent::LOADED,
                              Listener::member(this, &pzSoundManager::soundsLoaded));
}

void pzSoundManager::init() {
  _loader = PackagedFiles::loadText(
      std::string(pzSoundConfig::URL), [this](const std::string& text) { configLoaded(text); },
      [this](const std::string& path, const std::string& reason) {
        // "SOUND CONFIG ERROR" starts the line as it always has, for the tools that look for it.
        playSilently("SOUND CONFIG ERROR " + path + ": " + reason);
      });
}

void pzSoundManager::playSilently(const std::string& why) {
  _loader = {};
  trace(why + "; the game plays without sound");
  // Set before the event goes out, so a listener that asks ready() gets true. With _config null,
  // sounding() still gives null and requests have no effect.
  _ready = true;
  dispatchEvent(SOUND_READY);
}

void pzSoundManager::configLoaded(const std::string& text) {
  _loader = {};
  std::shared_ptr<pzSoundConfig> config;
  try {
    config = XMLish::parse(Value(text), soundConfigClass().asValue(), pzSoundConfig::URL)
                 .objectAs<pzSoundConfig>();
    // Both parts are checked once here, which is why later code uses music and effects without a
    // null test. The throw lands in the catch below, so an incomplete file ends the same way as
    // one that cannot be parsed.
    if (!config || !config->music || !config->effects)
      throw Error("the file gives no music or no effects");
  } catch (const std::exception& e) {
    std::string why = e.what();
    // The reader names the file for the errors of the text only.
    if (why.find(pzSoundConfig::URL) == std::string::npos)
      why += " (" + std::string(pzSoundConfig::URL) + ")";
    playSilently("SOUND CONFIG FILE ERROR " + why);
    return;
  }
  // Handed over only after the checks, so a rejected file never becomes _config.
  _config = std::move(config);
  _config->setMusicMute(_musicMute);
  _config->setEffectsMute(_effectsMute);
  _config->setEffectsLevel(_effectsLevel);

  // The keys are the sound ids, so the cache knows each sound by the id the model uses for it.
  auto group = Record::make();
  for (const auto& [id, value] : _config->allSounds()) {
    auto sound = value.objectAs<pzSingleSound>();
    group->set(id, Value::record({{"url", sound->url}, {"volume", sound->volume}}));
  }
  // Added before the load starts, so that the event cannot be missed however soon it comes.
  _cache->addEventListener(SoundsCacheEvent::LOADED,
                           Listener::member(this, &pzSoundManager::soundsLoaded));
  _cache->loadSounds(Value(group));
}

void pzSoundManager::soundsLoaded(const Event&) {
  // Handles one load only: a later LOADED event from the same cache does not run this start-up
  // again.
  _cache->removeEventListener(SoundsCacheEvent::LOADED,
                              Listener::member(this, &pzSoundManager::soundsLoaded));
  _config->effects->setSounds(_cache.get());
  // Every sound hears its end from now on, so that no first play during a round registers.
  for (const auto& [id, value] : _config->allSounds()) {
    if (auto sound = value.objectAs<pzSingleSound>()) sound->listenTo(*_cache);
  }
  // Sounds are decoded when first needed: the music and what may play at any moment now, each
  // request's name when it is chosen.
  for (const auto& music : {_config->music->mainLoop, _config->music->die})
    if (music) music->prepare(*_cache);
  _config->effects->prepare(*_cache);
  // Must come before the event: a listener that calls playMusic() while handling SOUND_READY gets
  // through sounding() only if this is set.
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
  if (auto* config = sounding()) config->music->playMusic(_cache.get());
}

void pzSoundManager::setAlarm(bool on) {
  if (auto* fx = effects()) fx->setAlarm(on);
}

void pzSoundManager::die() {
  setAlarm(false);
  if (auto* config = sounding()) config->die();
}

void pzSoundManager::playEffect(std::string_view id) {
  auto* config = sounding();
  if (!config) return;
  // "combo" is not looked up as an ordinary effect id; the effects choose what to play for it.
  if (id == "combo") {
    config->effects->playCombo(*_cache);
  } else {
    config->effects->playEffect(id, *_cache);
  }
}

void pzSoundManager::playBonus(std::string_view name) {
  if (auto* config = sounding()) config->effects->playBonus(name, *_cache);
}

void pzSoundManager::playFood(std::string_view name) {
  if (auto* config = sounding()) config->effects->playFood(name, *_cache);
}

void pzSoundManager::playColor(std::string_view name) {
  if (auto* config = sounding()) config->effects->playColor(name, *_cache);
}

void pzSoundManager::prepareColor(std::string_view name) {
  if (auto* config = sounding()) config->effects->prepareColor(name, *_cache);
}

void pzSoundManager::stopEffects() {
  // Built once, at the first call, and kept for the later ones. The ids are copied into strings
  // because the set passed to stop() holds std::string.
  static const std::unordered_set<std::string> exceptions = [] {
    std::unordered_set<std::string> ids;
    for (auto id : pzSoundEffects::NO_EVENT_EFFECTS) ids.emplace(id);
    return ids;
  }();
  if (auto* config = sounding()) config->effects->stop(exceptions);
}

void pzSoundManager::gameStart() {
  if (auto* config = sounding()) config->gameStart();
}

void pzSoundManager::gamePause() {
  setAlarm(false);
  if (auto* config = sounding()) config->gamePause();
}

void pzSoundManager::sleep() {
  setAlarm(false);
  if (auto* config = sounding()) config->sleep();
}

}  // namespace zz
