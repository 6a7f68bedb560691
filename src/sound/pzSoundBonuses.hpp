// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jingles of the bonus items: up to nine sounds, each read from the element of its name
// and known by that name.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EventSource.hpp"
#include "core/Record.hpp"
#include "sound/pzSingleSound.hpp"

namespace zz {

class pzSoundBonuses : public EventSource {
 public:
  // The bonus names, in the order of the table.
  static constexpr std::array<std::string_view, 9> NAMES = {
      "bonus", "freeze", "chaos", "mono", "poison", "promotion", "psycho", "rainbow", "birthday"};

  std::shared_ptr<pzSingleSound> bonus, freeze, chaos, mono, poison, promotion, psycho, rainbow,
      birthday;

  // The sound of a bonus name; null when not configured.
  std::shared_ptr<pzSingleSound> find(std::string_view name) const;
  // Plays the bonus sound of that name once, if configured.
  void play(std::string_view name, SoundsCache& cache);
  void prepare(SoundsCache& cache) const;  // every bonus sound, ahead of a play
  void stop();
  void addPrefix(const std::string& prefix);
  void updateVolume(double factor);
  void getAllSounds(Record& table) const;
  // How many sounds getAllSounds gives.
  std::size_t count() const { return _table.size(); }
  // Collects the sounds that were read, names them and applies factor 1.
  void afterParse();

 private:
  std::vector<std::pair<std::string, std::shared_ptr<pzSingleSound>>> _table;
};

}  // namespace zz
