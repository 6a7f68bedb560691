// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/sound/SoundsGroup.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/ClassInfo.hpp"
#include "core/Error.hpp"
#include "core/Record.hpp"

namespace zz {
namespace {

// Builds sounds from a description, loads them side by side and counts their outcomes until each
// has reported. The constructor reads the settings before adding sounds, because addSound uses
// them as defaults and as the URL prefix. Each sound's READY and UNAVAILABLE events reach a
// handler that raises one counter and calls checkLoaded. The status moves from EMPTY to LOADING to
// LOADED and never back, and sounds can be added only while it is EMPTY.
constexpr std::string_view SETTING_KEYS[] = {"groupId", "urlPrefix", "singleMode", "volume", "pan"};

// A Boolean setting: a Boolean as it is, a text when it reads "true" in any case.
bool readFlag(const Value& v) {
  if (v.isBool()) return v.asBool();
  if (v.isText()) {
    std::string lower = v.asText();
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
  }
  // Numbers count by truthiness, but a text must read "true", so the text "1" gives false. Null
  // and other kinds give false too.
  return v.isNumber() && v.truthy();
}

// A numeric setting, or `fallback` when absent or not a number.
double readNumber(const Value& v, double fallback) {
  // Tested before the conversion, so an absent setting gives the fallback whatever number null
  // would convert to.
  if (v.isNull()) return fallback;
  double n = v.toNumber();
  return std::isnan(n) ? fallback : n;
}

bool isSoundClass(const Value& v) { return static_cast<bool>(v.objectAs<ClassInfo>()); }

}  // namespace

// Settings and sounds share one record, so without this test addSounds would offer a key such as
// "volume" as a sound id.
bool SoundsGroup::isSettingKey(std::string_view key) {
  return std::find(std::begin(SETTING_KEYS), std::end(SETTING_KEYS), key) != std::end(SETTING_KEYS);
}

SoundsGroup::SoundsGroup(const Value& description, const SoundTable* existing) {
  if (auto record = description.isRecord() ? description.asRecord() : nullptr) {
    if (auto id = record->get("groupId"); !id.isNull()) _groupId = id.toString();
    if (auto prefix = record->get("urlPrefix"); !prefix.isNull()) _urlPrefix = prefix.toString();
    _singleMode = readFlag(record->get("singleMode"));
    _volume = readNumber(record->get("volume"), 1);
    _pan = readNumber(record->get("pan"), 0);
  }
  addSounds(description, existing);
}

SoundsGroup::~SoundsGroup() {
  for (const auto& [id, sound] : _sounds) {
    sound->removeEventListener(CachedSound::READY,
                               Listener::member(this, &SoundsGroup::onSoundReady));
    sound->removeEventListener(CachedSound::UNAVAILABLE,
                               Listener::member(this, &SoundsGroup::onSoundUnavailable));
  }
}

int SoundsGroup::addSounds(const Value& description, const SoundTable* existing) {
  if (!description.isRecord()) return 0;
  int added = 0;
  for (const auto& [key, value] : *description.asRecord()) {
    if (addSound(key, value, existing)) ++added;
  }
  return added;
}

Value SoundsGroup::location(const Value& v) const {
  // Plain concatenation, with no separator added: "sounds/" and "click.mp3" give
  // "sounds/click.mp3", so the prefix must bring its own slash.
  if (v.isText()) return Value(std::make_shared<URLRequest>(_urlPrefix + v.asText()));
  if (v.objectAs<URLRequest>()) return v;
  return Value::none();
}

CachedSoundPtr SoundsGroup::addSound(const std::string& id, const Value& description,
                                     const SoundTable* existing) {
  if (!empty() || id.empty() || isSettingKey(id) || _sounds.has(id) || description.isNull() ||
      (existing && existing->has(id))) {
    return nullptr;
  }
  Value where = Value::none();
  Value cls = Value::none();
  bool single = _singleMode;
  double volume = _volume;
  double pan = _pan;
  if (description.isRecord()) {
    const Record& r = *description.asRecord();
    // A url that is neither text nor request leaves `where` null, so a valid soundClass in the
    // same record is still used.
    if (r.has("url")) where = location(r.get("url"));
    if (r.has("soundClass") && isSoundClass(r.get("soundClass"))) cls = r.get("soundClass");
    // A key that is present but null counts as false here, even when the group's singleMode is
    // true; a null volume or pan below keeps the group's value.
    if (r.has("singleMode")) single = readFlag(r.get("singleMode"));
    if (r.has("volume")) volume = readNumber(r.get("volume"), volume);
    if (r.has("pan")) pan = readNumber(r.get("pan"), pan);
  } else if (isSoundClass(description)) {
    cls = description;
  } else {
    where = location(description);
  }
  if (where.isNull() && cls.isNull()) return nullptr;

  auto sound = std::make_shared<CachedSound>(where.isNull() ? cls : where, single, id, volume, pan);
  // Checked before the sound enters the table, so a refused sound is not in count() and the group
  // does not wait for it.
  if (sound->uninitialized()) return nullptr;
  sound->addEventListener(CachedSound::READY, Listener::member(this, &SoundsGroup::onSoundReady));
  sound->addEventListener(CachedSound::UNAVAILABLE,
                          Listener::member(this, &SoundsGroup::onSoundUnavailable));
  _sounds.set(id, sound);
  return sound;
}

bool SoundsGroup::load() {
  if (!empty()) return false;
  // Set before the event, so a listener that calls load again gets false.
  _status = LOADING;
  dispatchEvent(LOADING);
  // True for a group without sounds (0 == 0) or when every sound has already reported. The check
  // is made directly here, without waiting for another sound event.
  if (loadedCount() == count()) {
    checkLoaded();
    return true;
  }
  // Copied: a sound that completes at once must not disturb the walk.
  auto sounds = _sounds;
  for (const auto& [id, sound] : sounds) sound->load();
  return true;
}

void SoundsGroup::onSoundReady(const Event&) {
  ++_readyCount;
  checkLoaded();
}

void SoundsGroup::onSoundUnavailable(const Event&) {
  ++_unavailableCount;
  checkLoaded();
}

void SoundsGroup::checkLoaded() {
  // With three sounds, two ready and one unavailable give 2 + 1 == 3 and end the loading. Reports
  // that come before load are counted but send nothing, and changing the status before dispatching
  // keeps LOADED from being sent twice.
  if (loading() && loadedCount() == count()) {
    _status = LOADED;
    dispatchEvent(LOADED);
  }
}

std::vector<std::string> SoundsGroup::readySoundIds() const {
  std::vector<std::string> out;
  for (const auto& [id, sound] : _sounds) {
    // Asks the sound itself, not the counters; one that is neither ready nor unavailable is
    // missing from both id lists.
    if (sound->ready()) out.push_back(id);
  }
  return out;
}

std::vector<std::string> SoundsGroup::unavailableSoundIds() const {
  std::vector<std::string> out;
  for (const auto& [id, sound] : _sounds) {
    if (sound->unavaiable()) out.push_back(id);
  }
  return out;
}

void SoundsGroup::setUrlPrefix(const std::optional<std::string>& prefix) {
  // Comes before the status test, so passing the current prefix does not throw even after loading
  // has started.
  if (!prefix || *prefix == _urlPrefix) return;
  if (!empty())
    throw Error("SoundsLoader: URL prefix cannot be changed after sounds have been loaded");
  _urlPrefix = *prefix;
}

}  // namespace zz
