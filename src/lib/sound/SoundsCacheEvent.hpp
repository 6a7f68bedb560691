// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The event the sound cache sends when a group has finished loading: which of its sounds are
// ready and which are unavailable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.hpp"

namespace zz {

class SoundsGroup;

class SoundsCacheEvent : public Event {
 public:
  static constexpr std::string_view LOADED = "soundsGroupLoaded";

  SoundsCacheEvent(std::optional<std::string> groupId, std::vector<std::string> readySounds,
                   std::vector<std::string> unavailableSounds);
  // The event for a group that has loaded.
  static SoundsCacheEvent loaded(const SoundsGroup& group);
  SoundsCacheEvent clone() const { return *this; }

  const std::optional<std::string>& groupId() const { return _groupId; }
  const std::vector<std::string>& readySounds() const { return _readySounds; }
  const std::vector<std::string>& unavailableSounds() const { return _unavailableSounds; }
  // At least one ready and none unavailable.
  bool ready() const { return !_readySounds.empty() && _unavailableSounds.empty(); }
  // None ready (a group without sounds too).
  bool unavailable() const { return _readySounds.empty(); }
  // Some ready and some unavailable.
  bool partial() const { return !_readySounds.empty() && !_unavailableSounds.empty(); }
  int readyCount() const { return static_cast<int>(_readySounds.size()); }
  int unavailableCount() const { return static_cast<int>(_unavailableSounds.size()); }
  int soundsCount() const { return readyCount() + unavailableCount(); }
  // Ready ids, then unavailable ids.
  std::vector<std::string> sounds() const;

 private:
  std::optional<std::string> _groupId;
  std::vector<std::string> _readySounds;
  std::vector<std::string> _unavailableSounds;
};

}  // namespace zz
