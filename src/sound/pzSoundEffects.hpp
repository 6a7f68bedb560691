// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound but the music: effect, colour and food sequences by id, the bonus jingles and
// the low-meter alarm, with the game's rules on when they may sound: food sounds and combos
// wait `foodInterval` / `comboInterval` seconds after the last event sound, "spit" cuts off
// "eat", "jump" brings "poing".

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Record.hpp"
#include "sound/pzSoundBonuses.hpp"
#include "sound/pzSoundSequence.hpp"

namespace zz {

class pzSoundEffects : public pzSound {
 public:
  // Effects that do not count as events (and go on through stop(NO_EVENT_EFFECTS)).
  static constexpr std::array<std::string_view, 6> NO_EVENT_EFFECTS = {
      "click", "endBonus", "eat", "spit", "no", "flyOut"};
  static bool isNoEventEffect(std::string_view id);

  std::string prefix = "effects/";
  std::shared_ptr<pzSingleSound> alarm;
  double foodInterval = 5;   // seconds
  double comboInterval = 5;  // seconds
  std::shared_ptr<pzSoundBonuses> bonuses = std::make_shared<pzSoundBonuses>();
  ListPtr effect;  // pzSoundSequence values, as read
  ListPtr color;
  ListPtr food;

  // The cache to play the alarm in; set by the sound manager once the sounds have loaded.
  void setSounds(SoundsCache* cache) { _sounds = cache; }
  SoundsCache* sounds() const { return _sounds; }

  // Plays the effect sequence of `id`, if any, noting the event time unless it is a
  // no-event effect. "spit" first notes the time and stops "eat"; "jump" then plays "poing".
  void playEffect(std::string_view id, SoundsCache& cache);
  void stopEffect(std::string_view id);
  // Gets what the game may play at any moment ready: the next sound of every effect, the
  // bonus sounds and the alarm.
  void prepare(SoundsCache& cache) const;
  // Gets the next colour (or treat) name of `id` ready, for a request about to be made.
  void prepareColor(std::string_view id, SoundsCache& cache) const;
  // Notes the event time, then plays the colour (or treat) name of `id`, if any.
  void playColor(std::string_view id, SoundsCache& cache);
  // Plays the food sound of `id` when it has one and `foodInterval` has passed since the
  // last event (or there was none yet), noting the time.
  void playFood(std::string_view id, SoundsCache& cache);
  // Plays "combo" when `comboInterval` has passed since the last event (or there was no
  // event or combo yet), then "comboTune" in every case.
  void playCombo(SoundsCache& cache);
  // "promotion" and "poison" silence everything first. Notes the time; plays the jingle.
  void playBonus(std::string_view name, SoundsCache& cache);
  // Stops every sequence whose id is not in `exceptions`, every bonus sound and the alarm
  // (leaving the alarm flag as it is).
  void stop(const std::unordered_set<std::string>& exceptions = {});
  // Switches the looping alarm; nothing when unchanged or before the cache is set.
  void setAlarm(bool on);
  bool alarmPlaying() const { return _alarmPlaying; }

  std::shared_ptr<pzSoundSequence> findEffect(std::string_view id) const;
  std::shared_ptr<pzSoundSequence> findColor(std::string_view id) const;
  std::shared_ptr<pzSoundSequence> findFood(std::string_view id) const;

  // Seconds on the wall clock of the last event sound and the last combo; 0 = never.
  double lastEventTime() const { return _lastEvent; }
  double lastComboTime() const { return _lastCombo; }

  void addPrefix(const std::string& prefix);
  void updateVolume(double factor) override;
  void getAllSounds(Record& table) const;
  // How many sounds getAllSounds gives at most (ids given twice count twice).
  std::size_t count() const;
  // Finds its sequences in `effect`, `color` and `food` and builds the tables by id (a sequence
  // without id throws zz::Error "pzSoundEffects: No ID property defined for Effect group in
  // XML"; of two with one id the later is found), prefixes every location below, makes every
  // sequence loop and applies factor 1.
  void afterParse() override;

 private:
  // Sequences by id, sorted by id: found without making a string of the id, so that playing
  // allocates nothing.
  using Table = std::vector<std::pair<std::string, std::shared_ptr<pzSoundSequence>>>;
  // Appends the sequences of `list` to _sequences and builds `table` of them.
  void readTable(const ListPtr& list, Table& table);
  static std::shared_ptr<pzSoundSequence> find(const Table& table, std::string_view id);
  static double now();
  void note() { _lastEvent = now(); }

  std::vector<std::shared_ptr<pzSoundSequence>> _sequences;  // effects, colours, then foods
  Table _effects, _colors, _foods;
  double _lastEvent = 0;
  double _lastCombo = 0;
  bool _alarmPlaying = false;
  SoundsCache* _sounds = nullptr;
};

}  // namespace zz
