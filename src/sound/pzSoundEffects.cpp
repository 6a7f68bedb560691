#include "sound/pzSoundEffects.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

bool pzSoundEffects::isNoEventEffect(std::string_view id) {
  return std::find(NO_EVENT_EFFECTS.begin(), NO_EVENT_EFFECTS.end(), id) != NO_EVENT_EFFECTS.end();
}

double pzSoundEffects::now() { return Runtime::current().clock().wallTime() / 1000; }

std::shared_ptr<pzSoundSequence> pzSoundEffects::find(const Table& table, std::string_view id) {
  auto it = table.find(std::string(id));
  return it == table.end() ? nullptr : it->second;
}

std::shared_ptr<pzSoundSequence> pzSoundEffects::findEffect(std::string_view id) const { return find(_effects, id); }
std::shared_ptr<pzSoundSequence> pzSoundEffects::findColor(std::string_view id) const { return find(_colors, id); }
std::shared_ptr<pzSoundSequence> pzSoundEffects::findFood(std::string_view id) const { return find(_foods, id); }

void pzSoundEffects::playEffect(std::string_view id, SoundsCache& cache) {
  if (id == "spit") {
    note();
    stopEffect("eat");
  }
  if (auto seq = findEffect(id)) {
    seq->play(cache);
    if (!isNoEventEffect(id)) note();
  }
  if (id == "jump") playEffect("poing", cache);
}

void pzSoundEffects::stopEffect(std::string_view id) {
  if (auto seq = findEffect(id)) seq->stop();
}

void pzSoundEffects::playColor(std::string_view id, SoundsCache& cache) {
  note();
  if (auto seq = findColor(id)) seq->play(cache);
}

void pzSoundEffects::playFood(std::string_view id, SoundsCache& cache) {
  auto seq = findFood(id);
  if (!seq) return;
  if (_lastEvent == 0 || now() - _lastEvent >= foodInterval) {
    note();
    seq->play(cache);
  }
}

void pzSoundEffects::playCombo(SoundsCache& cache) {
  if (auto combo = findEffect("combo")) {
    if (_lastEvent == 0 || _lastCombo == 0 || now() - _lastEvent >= comboInterval) {
      _lastEvent = _lastCombo = now();
      combo->play(cache);
    }
  }
  if (auto tune = findEffect("comboTune")) tune->play(cache);
}

void pzSoundEffects::playBonus(std::string_view name, SoundsCache& cache) {
  if (name == "promotion" || name == "poison") stop();
  note();
  bonuses->play(name, cache);
}

void pzSoundEffects::stop(const std::unordered_set<std::string>& exceptions) {
  forEachSequence([&exceptions](const auto& seq) {
    if (!exceptions.contains(seq->id)) seq->stop();
  });
  bonuses->stop();
  if (alarm) alarm->stop();
}

void pzSoundEffects::setAlarm(bool on) {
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
  forEachSequence([&p](const auto& seq) { seq->addPrefix(p); });
  bonuses->addPrefix(p);
  if (alarm) alarm->addPrefix(p);
}

void pzSoundEffects::updateVolume(double factor) {
  pzSound::updateVolume(factor);
  forEachSequence([this](const auto& seq) { seq->updateVolume(_level); });
  bonuses->updateVolume(_level);
  // The alarm stands beside the effects: their volume does not apply to it.
  if (alarm) alarm->updateVolume(factor);
}

void pzSoundEffects::getAllSounds(Record& table) const {
  forEachSequence([&table](const auto& seq) { seq->getAllSounds(table); });
  bonuses->getAllSounds(table);
  if (alarm) table.set(alarm->id, Value(alarm));
}

void pzSoundEffects::afterParse() {
  pzSound::afterParse();
  const std::pair<const ListPtr*, Table*> lists[] = {{&effect, &_effects}, {&color, &_colors}, {&food, &_foods}};
  for (const auto& entry : lists) {
    Table* table = entry.second;
    table->clear();
    forEachObjectIn<pzSoundSequence>(*entry.first, [table](const auto& seq) {
      if (seq->id.empty()) throw Error("pzSoundEffects: No ID property defined for Effect group in XML");
      (*table)[seq->id] = seq;
    });
  }
  addPrefix(prefix);
  forEachSequence([](const auto& seq) { seq->setLoop(true); });
  updateVolume(1);
}

}  // namespace zz
