// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds that are created and loaded together from one load description, a record whose keys
// are the group settings "groupId", "urlPrefix", "singleMode", "volume" and "pan", or sound
// ids. The value under a sound id is a location text (after `urlPrefix`), a URLRequest (as
// is), a built-in sound class, or a record with `url` (text or request, by the same rules),
// `soundClass`, and its own `singleMode`, `volume` and `pan` where it has them (`url` wins
// over `soundClass`). An XML group element (see groupRecordFromXml) reads into such a record.
//
// Loading loads every sound side by side; LOADED is sent once every sound is ready or
// unavailable, whether or not any of them could be loaded.

#include <optional>
#include <string>
#include <string_view>

#include "core/EventSource.hpp"
#include "core/Value.hpp"
#include "lib/sound/SoundTable.hpp"

namespace zz {

class SoundsGroup : public EventSource {
 public:
  static constexpr std::string_view EMPTY = "soundsEmpty";
  static constexpr std::string_view LOADING = "soundsLoading";
  static constexpr std::string_view LOADED = "soundsLoaded";

  // Takes the settings from `description` and adds its sounds; ids present in `existing`
  // (the cache's table of all sounds) are left out.
  explicit SoundsGroup(const Value& description = Value::none(),
                       const SoundTable* existing = nullptr);
  ~SoundsGroup() override;  // stops listening to its sounds, which may outlive it

  // Offers every sound of `description` to addSound; how many were added.
  int addSounds(const Value& description, const SoundTable* existing = nullptr);
  // Adds one sound; null when refused: the group is no longer empty, the id is missing, a
  // setting key, already in the group or in `existing`, or the description gives no
  // location or class, or one the sound cannot use.
  CachedSoundPtr addSound(const std::string& id, const Value& description,
                          const SoundTable* existing = nullptr);
  // Starts loading; false when the group was already loading or loaded.
  bool load();

  const std::string& status() const { return _status; }
  bool empty() const { return _status == EMPTY; }
  bool loading() const { return _status == LOADING; }
  bool loaded() const { return _status == LOADED; }
  bool ready() const { return _readyCount == count(); }  // a group without sounds is ready
  bool unavaiable() const { return count() > 0 && _unavailableCount == count(); }  // (sic)
  bool partial() const { return !ready() && !unavaiable(); }
  int count() const { return static_cast<int>(_sounds.size()); }
  int readyCount() const { return _readyCount; }
  int unavailableCount() const { return _unavailableCount; }
  int loadedCount() const { return _readyCount + _unavailableCount; }
  SoundTable sounds() const { return _sounds; }
  std::vector<std::string> soundIds() const { return _sounds.ids(); }
  std::vector<std::string> readySoundIds() const;
  std::vector<std::string> unavailableSoundIds() const;
  CachedSoundPtr getSound(std::string_view id) const { return _sounds.find(id); }

  const std::optional<std::string>& groupId() const { return _groupId; }
  void setGroupId(std::optional<std::string> id) { _groupId = std::move(id); }
  bool singleMode() const { return _singleMode; }
  void setSingleMode(bool single) { _singleMode = single; }
  double volume() const { return _volume; }
  void setVolume(double volume) { _volume = volume; }
  double pan() const { return _pan; }
  void setPan(double pan) { _pan = pan; }
  const std::string& urlPrefix() const { return _urlPrefix; }
  // Replaces the prefix for sounds added from now on; none or the current prefix does
  // nothing. Another prefix once loading has started throws zz::Error
  // "SoundsLoader: URL prefix cannot be changed after sounds have been loaded".
  void setUrlPrefix(const std::optional<std::string>& prefix);

  // Whether `key` is one of the five setting keys, never a sound id.
  static bool isSettingKey(std::string_view key);

 private:
  void onSoundReady(const Event& e);
  void onSoundUnavailable(const Event& e);
  void checkLoaded();
  Value location(const Value& v) const;

  std::optional<std::string> _groupId;
  std::string _urlPrefix;
  bool _singleMode = false;
  double _volume = 1;
  double _pan = 0;
  std::string _status{EMPTY};
  int _readyCount = 0;
  int _unavailableCount = 0;
  SoundTable _sounds;
};

}  // namespace zz
