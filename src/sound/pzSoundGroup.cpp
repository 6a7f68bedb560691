#include "sound/pzSoundGroup.hpp"

#include <algorithm>

#include "core/Error.hpp"

namespace zz {

std::vector<std::shared_ptr<pzSingleSound>> pzSoundGroup::singles() const {
  std::vector<std::shared_ptr<pzSingleSound>> out;
  forEachSingle([&out](const auto& s) { out.push_back(s); });
  return out;
}

std::size_t pzSoundGroup::count() const {
  std::size_t n = 0;
  forEachSingle([&n](const auto&) { ++n; });
  return n;
}

std::shared_ptr<pzSingleSound> pzSoundGroup::single(std::size_t index) const {
  std::shared_ptr<pzSingleSound> found;
  std::size_t i = 0;
  forEachSingle([&](const auto& s) {
    if (i++ == index) found = s;
  });
  return found;
}

void pzSoundGroup::addPrefix(const std::string& p) {
  if (p.empty()) return;  // most configurations give none: no walk over the sounds
  forEachSingle([&p](const auto& s) { s->addPrefix(p); });
}

void pzSoundGroup::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  forEachSingle([this](const auto& s) { s->updateVolume(_level); });
}

void pzSoundGroup::getAllSounds(Record& table) const {
  forEachSingle([&table](const auto& s) { table.set(s->id, Value(s)); });
}

void pzSoundGroup::afterParse() {
  pzSound::afterParse();
  // Raw places, not shared copies: the group holds every sound for as long as this runs.
  std::vector<pzSingleSound*> all;
  if (sounds) all.reserve(sounds->size());
  forEachSingle([&all](const auto& s) { all.push_back(s.get()); });
  addPrefix(prefix);
  // A sound without id takes the group's id and the first counter value, from 0 up, that no
  // earlier sound of the group holds; the counter then moves one past it.
  int counter = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto& s = *all[i];
    if (s.id.empty()) {
      if (id.empty()) throw Error("pzSoundGroup: Internal sound has no ID, and group has no ID");
      auto taken = [&](const std::string& candidate) {
        return std::any_of(all.begin(), all.begin() + static_cast<long>(i),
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
