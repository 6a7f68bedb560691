// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundBonuses.hpp"

namespace zz {

// Keeps the configured bonus sounds in a small table that afterParse builds from the nine fields;
// the other methods walk that table, so before afterParse they find nothing. There is no level
// here: a volume factor goes straight to the sounds.
std::shared_ptr<pzSingleSound> pzSoundBonuses::find(std::string_view name) const {
  for (const auto& [n, s] : _table) {
    if (n == name) return s;
  }
  return nullptr;
}

void pzSoundBonuses::play(std::string_view name, SoundsCache& cache) {
  if (auto s = find(name)) s->play(cache);
}

void pzSoundBonuses::prepare(SoundsCache& cache) const {
  for (const auto& [name, sound] : _table) sound->prepare(cache);
}

void pzSoundBonuses::stop() {
  for (const auto& [n, s] : _table) s->stop();
}

void pzSoundBonuses::addPrefix(const std::string& prefix) {
  if (prefix.empty()) return;
  for (const auto& [n, s] : _table) s->addPrefix(prefix);
}

void pzSoundBonuses::updateVolume(double factor) {
  for (const auto& [n, s] : _table) s->updateVolume(factor);
}

void pzSoundBonuses::getAllSounds(Record& table) const {
  for (const auto& [n, s] : _table) table.set(s->id, Value(s));
}

void pzSoundBonuses::afterParse() {
  // Must stay in the order of NAMES, since one index serves both arrays.
  const std::shared_ptr<pzSingleSound>* fields[] = {
      &bonus, &freeze, &chaos, &mono, &poison, &promotion, &psycho, &rainbow, &birthday};
  _table.clear();
  for (std::size_t i = 0; i < NAMES.size(); ++i) {
    if (const auto& s = *fields[i]) {
      // Replaces an id read from the file. With just `bonus` and `mono` set, the table holds two
      // entries and find("freeze") gives null.
      s->id = std::string(NAMES[i]);
      _table.emplace_back(s->id, s);
    }
  }
  updateVolume(1);
}

}  // namespace zz
