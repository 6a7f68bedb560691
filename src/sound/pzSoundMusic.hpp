// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music: the looping main theme and the game-over theme, with the music levels of the
// menus and of a game and the duration of the fade between them.

#include <memory>
#include <string>

#include "core/Record.hpp"
#include "sound/pzSingleSound.hpp"

namespace zz {

class pzSoundMusic : public pzSound {
 public:
  std::string prefix = "music/";
  std::shared_ptr<pzSingleSound> mainLoop;
  std::shared_ptr<pzSingleSound> die;
  double gameVolume = 0.4;
  double menuVolume = 0.65;
  double fadeDuration = 2;  // seconds

  ~pzSoundMusic() override;

  // Plays the main theme looping (back to its loopStart at each end), in `cache` when one is
  // given, else in the one given before; nothing before any cache was given.
  void playMusic(SoundsCache* cache = nullptr);
  // Stops the main theme and plays the game-over theme once; when it ends the main theme
  // starts again from its beginning.
  void playDie();
  void addPrefix(const std::string& prefix);
  void updateVolume(double factor) override;
  void getAllSounds(Record& table) const;
  // How many sounds getAllSounds gives.
  std::size_t count() const { return _table.size(); }
  // Records both themes by id and prefixes their locations.
  void afterParse() override;

 private:
  void onDieEnd(const Event& e);
  Listener dieListener() { return Listener::member(this, &pzSoundMusic::onDieEnd); }

  Record _table;
  SoundsCache* _cache = nullptr;
};

}  // namespace zz
