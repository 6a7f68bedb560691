// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pzSoundEffects.hpp"

#include <algorithm>
#include <iterator>

#include "core/Error.hpp"
#include "platform/runtime/Runtime.hpp"
#include "sound/ObjectsIn.hpp"

namespace zz {

// Decides which effect, colour, food, bonus or alarm sound may play, and when. afterParse gathers
// the sequences into `_sequences`, which the bulk operations walk, and into three sorted tables,
// which the play methods search by id. The timing rules share `_lastEvent`: event sounds set it
// through note(), and playFood and playCombo measure their waiting time from it.
bool pzSoundEffects::isNoEventEffect(std::string_view id) {
  return std::find(NO_EVENT_EFFECTS.begin(), NO_EVENT_EFFECTS.end(), id) != NO_EVENT_EFFECTS.end();
}

// The clock gives milliseconds; the intervals it is compared with are in seconds.
double pzSoundEffects::now() { return Runtime::current().clock().wallTime() / 1000; }

// A binary search, so it relies on the order readTable keeps. In a table of "click" and "eat",
// "combo" lands on "eat", the ids differ and the result is null.
std::shared_ptr<pzSoundSequence> pzSoundEffects::find(const Table& table, std::string_view id) {
  auto it =
      std::lower_bound(table.begin(), table.end(), id,
                       [](const auto& entry, std::string_view key) { return entry.first < key; });
  return it != table.end() && it->first == id ? it->second : nullptr;
}

std::shared_ptr<pzSoundSequence> pzSoundEffects::findEffect(std::string_view id) const {
  return find(_effects, id);
}
std::shared_ptr<pzSoundSequence> pzSoundEffects::findColor(std::string_view id) const {
  return find(_colors, id);
}
std::shared_ptr<pzSoundSequence> pzSoundEffects::findFood(std::string_view id) const {
  return find(_foods, id);
}

void pzSoundEffects::playEffect(std::string_view id, SoundsCache& cache) {
  if (id == "spit") {
    // "spit" is a no-event effect, so the check below would not note it; here the time is noted
    // even when no such sequence is configured.
    note();
    stopEffect("eat");
  }
  if (auto seq = findEffect(id)) {
    seq->play(cache);
    if (!isNoEventEffect(id)) note();
  }
  // The recursion ends after one step, and "poing", not being a no-event effect, notes the time
  // itself if configured.
  if (id == "jump") playEffect("poing", cache);
}

void pzSoundEffects::stopEffect(std::string_view id) {
  if (auto seq = findEffect(id)) seq->stop();
}

void pzSoundEffects::prepare(SoundsCache& cache) const {
  for (const auto& [id, seq] : _effects) seq->prepare(cache);
  bonuses->prepare(cache);
  if (alarm) alarm->prepare(cache);
}

void pzSoundEffects::prepareColor(std::string_view id, SoundsCache& cache) const {
  if (auto seq = findColor(id)) seq->prepare(cache);
}

void pzSoundEffects::playColor(std::string_view id, SoundsCache& cache) {
  note();
  if (auto seq = findColor(id)) seq->play(cache);
}

void pzSoundEffects::playFood(std::string_view id, SoundsCache& cache) {
  auto seq = findFood(id);
  if (!seq) return;
  // With an interval of 5 and the last event at 100 s, food at 103 s is skipped; at 105 s it plays
  // and the wait starts again from there. Skipped food does not move the time.
  if (_lastEvent == 0 || now() - _lastEvent >= foodInterval) {
    note();
    seq->play(cache);
  }
}

void pzSoundEffects::playCombo(SoundsCache& cache) {
  if (auto combo = findEffect("combo")) {
    // The wait runs from the last event, not the last combo; `_lastCombo` just lets the first
    // combo through. After an event at 100 s a first combo at 101 s plays, one at 103 s does not,
    // and one at 106 s does.
    if (_lastEvent == 0 || _lastCombo == 0 || now() - _lastEvent >= comboInterval) {
      _lastEvent = _lastCombo = now();
      combo->play(cache);
    }
  }
  if (auto tune = findEffect("comboTune")) tune->play(cache);
}

void pzSoundEffects::playBonus(std::string_view name, SoundsCache& cache) {
  // Must come before the jingle is played, since stop() would silence that too.
  if (name == "promotion" || name == "poison") stop();
  note();
  bonuses->play(name, cache);
}

void pzSoundEffects::stop(const std::unordered_set<std::string>& exceptions) {
  for (const auto& seq : _sequences) {
    if (!exceptions.contains(seq->id)) seq->stop();
  }
  bonuses->stop();
  if (alarm) alarm->stop();
}

void pzSoundEffects::setAlarm(bool on) {
  // Returns before the flag is touched, so a request made without a cache is not remembered and
  // has to be repeated.
  if (on == _alarmPlaying || !_sounds || !alarm) return;
  _alarmPlaying = on;
  if (on) {
    alarm->play(*_sounds, true);
  } else {
    alarm->stop();
  }
}

void pzSoundEffects::addPrefix(const std::string& p) {
  if (p.empty()) return;
  for (const auto& seq : _sequences) seq->addPrefix(p);
  bonuses->addPrefix(p);
  if (alarm) alarm->addPrefix(p);
}

void pzSoundEffects::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  for (const auto& seq : _sequences) seq->updateVolume(_level);
  bonuses->updateVolume(_level);
  // The alarm stands beside the effects: their volume does not apply to it.
  if (alarm) alarm->updateVolume(factor);
}

void pzSoundEffects::getAllSounds(Record& table) const {
  for (const auto& seq : _sequences) seq->getAllSounds(table);
  bonuses->getAllSounds(table);
  if (alarm) table.set(alarm->id, Value(alarm));
}

std::size_t pzSoundEffects::count() const {
  std::size_t n = bonuses->count() + (alarm ? 1 : 0);
  for (const auto& seq : _sequences) n += seq->count();
  return n;
}

void pzSoundEffects::readTable(const ListPtr& list, Table& table) {
  // `_sequences` already holds those of the tables read earlier; this marks where the new ones
  // begin.
  const std::size_t first = _sequences.size();
  appendObjectsIn(list, _sequences);
  table.clear();
  table.reserve(_sequences.size() - first);
  for (std::size_t i = first; i < _sequences.size(); ++i) {
    const auto& seq = _sequences[i];
    if (seq->id.empty())
      throw Error("pzSoundEffects: No ID property defined for Effect group in XML");
    // upper_bound gives the place just after an equal id, so a duplicate is the entry before it,
    // and inserting there keeps the table sorted. A replaced sequence can no longer be found by id
    // but stays in `_sequences`, so stop(), prefixes and volumes still reach it.
    auto at =
        std::upper_bound(table.begin(), table.end(), seq->id,
                         [](std::string_view key, const auto& entry) { return key < entry.first; });
    if (at != table.begin() && std::prev(at)->first == seq->id) {
      std::prev(at)->second = seq;  // a later sequence of an id replaces the one before
    } else {
      table.emplace(at, seq->id, seq);
    }
  }
}

void pzSoundEffects::afterParse() {
  pzSound::afterParse();
  // Cleared once here and not in readTable, which appends to it three times.
  _sequences.clear();
  _sequences.reserve((effect ? effect->size() : 0) + (color ? color->size() : 0) +
                     (food ? food->size() : 0));
  readTable(effect, _effects);
  readTable(color, _colors);
  readTable(food, _foods);
  // Has to follow the readTable calls, because it walks the `_sequences` they fill.
  addPrefix(prefix);
  for (const auto& seq : _sequences) seq->setLoop(true);
  updateVolume(1);
}

}  // namespace zz
