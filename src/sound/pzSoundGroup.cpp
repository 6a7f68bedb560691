// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundGroup.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "sound/ObjectsIn.hpp"

namespace zz {

void pzSoundGroup::addPrefix(const std::string& p) {
  if (p.empty()) return;  // most configurations give none: no walk over the sounds
  for (const auto& s : _singles) s->addPrefix(p);
}

void pzSoundGroup::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  for (const auto& s : _singles) s->updateVolume(_level);
}

void pzSoundGroup::getAllSounds(Record& table) const {
  for (const auto& s : _singles) table.set(s->id, Value(s));
}

void pzSoundGroup::afterParse() {
  pzSound::afterParse();
  _singles.clear();
  if (sounds) _singles.reserve(sounds->size());
  appendObjectsIn(sounds, _singles);
  addPrefix(prefix);
  // A sound without id takes the group's id and the first counter value, from 0 up, that no
  // earlier sound of the group holds; the counter then moves one past it. Ids made so never
  // meet each other, so only a group with ids of its own has any to look through.
  const bool ownIds =
      std::any_of(_singles.begin(), _singles.end(), [](const auto& s) { return !s->id.empty(); });
  int counter = 0;
  for (std::size_t i = 0; i < _singles.size(); ++i) {
    pzSingleSound& s = *_singles[i];
    if (s.id.empty()) {
      if (id.empty()) throw Error("pzSoundGroup: Internal sound has no ID, and group has no ID");
      auto taken = [&](const std::string& candidate) {
        return ownIds && std::any_of(_singles.begin(), _singles.begin() + static_cast<long>(i),
                                     [&](const auto& earlier) { return earlier->id == candidate; });
      };
      std::string candidate;
      do {
        candidate = id;
        candidate += std::to_string(counter++);
      } while (taken(candidate));
      s.id = std::move(candidate);
    }
    if (std::isnan(s.duration)) s.duration = duration;
  }
}

}  // namespace zz
