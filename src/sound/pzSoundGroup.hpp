// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds configured together under one id, with a prefix for their locations and a duration
// for those that give none. The group plays the sounds its list held when it was read
// (afterParse), in the order of the file.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Record.hpp"
#include "sound/pzSingleSound.hpp"

namespace zz {

class pzSoundGroup : public pzSound {
 public:
  std::string id;
  std::string prefix;
  double duration = std::nan("");  // seconds
  ListPtr sounds;                  // pzSingleSound values, as read

  // The sounds, in the order of the file.
  std::vector<std::shared_ptr<pzSingleSound>> singles() const { return _singles; }
  // How many sounds there are, and the one at `index` in file order (null past the last):
  // read where they stand, so that playing a group allocates nothing.
  std::size_t count() const { return _singles.size(); }
  std::shared_ptr<pzSingleSound> single(std::size_t index) const {
    return index < _singles.size() ? _singles[index] : nullptr;
  }

  void addPrefix(const std::string& prefix);
  void updateVolume(double factor) override;
  // Adds every sound to `table` under its id.
  void getAllSounds(Record& table) const;
  // Finds its sounds in `sounds`, prefixes their locations with the group's own, gives ids to
  // sounds without one (the group's id and a counter) and the group's duration to sounds
  // without one. A sound without id in a group without id throws zz::Error
  // "pzSoundGroup: Internal sound has no ID, and group has no ID".
  void afterParse() override;

 private:
  std::vector<std::shared_ptr<pzSingleSound>> _singles;
};

}  // namespace zz
