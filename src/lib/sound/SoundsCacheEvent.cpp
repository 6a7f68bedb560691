// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/sound/SoundsCacheEvent.hpp"

#include "lib/sound/SoundsGroup.hpp"

namespace zz {

// Holds a snapshot of a group's outcome: loaded copies the group's id and its two id lists, so
// later changes to the group do not show in the event.
SoundsCacheEvent::SoundsCacheEvent(std::optional<std::string> groupId,
                                   std::vector<std::string> readySounds,
                                   std::vector<std::string> unavailableSounds)
    : Event(std::string(LOADED)),
      _groupId(std::move(groupId)),
      _readySounds(std::move(readySounds)),
      _unavailableSounds(std::move(unavailableSounds)) {}

SoundsCacheEvent SoundsCacheEvent::loaded(const SoundsGroup& group) {
  return SoundsCacheEvent(group.groupId(), group.readySoundIds(), group.unavailableSoundIds());
}

std::vector<std::string> SoundsCacheEvent::sounds() const {
  // Follows outcome, not the group's order: with a and c ready and b unavailable, the result is a,
  // c, b.
  auto out = _readySounds;
  out.insert(out.end(), _unavailableSounds.begin(), _unavailableSounds.end());
  return out;
}

}  // namespace zz
