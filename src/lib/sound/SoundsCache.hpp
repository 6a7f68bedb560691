// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of every sound group and sound, loading groups strictly one after another in
// the order given, and playing sounds by id. Unknown ids are ignored: commands do nothing and
// queries give their neutral values. Sends SoundsCacheEvent LOADED once per group, when it has
// finished loading (before loadSounds returns, for a group that completes at once).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventSource.hpp"
#include "lib/sound/SoundTable.hpp"
#include "lib/sound/SoundsCacheEvent.hpp"
#include "lib/sound/SoundsGroup.hpp"

namespace zz {

class SoundsCache : public EventSource {
 public:
  SoundsCache() = default;
  ~SoundsCache() override;

  // `description`: a group description (a record, see SoundsGroup), an XML element (a
  // "soundGroup" element, or any other whose "soundGroup" children are read in order), a list
  // of these, or none. Ids already in the cache are left out of the new group. A groupId
  // already registered throws zz::Error "Group ID '<id>' already in use. Please use unique
  // Group IDs", and nothing of that group is registered.
  void loadSounds(const Value& description);
  // Loads `description` unless it is the one given last time (the same value).
  void setSoundParams(const Value& description);

  CachedSoundPtr getSound(std::string_view id) const { return _sounds.find(id); }
  std::shared_ptr<SoundsGroup> getGroup(std::string_view groupId) const;
  const SoundTable& sounds() const { return _sounds; }

  void prepare(std::string_view id);  // CachedSound::prepare
  void play(std::string_view id);
  void pause(std::string_view id);
  void jumpTo(std::string_view id, double position, std::optional<bool> play = std::nullopt);
  void jumpToAndPlay(std::string_view id, double position) { jumpTo(id, position, true); }
  void jumpToAndPause(std::string_view id, double position) { jumpTo(id, position, false); }
  void kill(std::string_view id);

  bool playing(std::string_view id) const;                                      // false
  double playheadTime(std::string_view id) const;                               // -1
  std::optional<std::vector<double>> playheadTimes(std::string_view id) const;  // none
  double duration(std::string_view id) const;                                   // -1
  double getVolume(std::string_view id) const;                                  // NaN
  double getPan(std::string_view id) const;                                     // NaN
  // False when the id is unknown.
  bool setVolume(std::string_view id, double volume);
  bool setPan(std::string_view id, double pan);

  void pauseAll();
  void jumpAllTo(double position);  // with no play flag
  void killAll();

  // Registrations through each sound's listener registry (so kill takes them back).
  void addListener(std::string_view id, std::string_view type, const Listener& l);
  void removeListener(std::string_view id, std::string_view type, const Listener& l);
  // For the sounds registered now; sounds added later are not reached.
  void addListenerAll(std::string_view type, const Listener& l);
  void removeListenerAll(std::string_view type, const Listener& l);

  void onPlay(std::string_view id, const Listener& l) { addListener(id, CachedSound::PLAY, l); }
  void onPause(std::string_view id, const Listener& l) { addListener(id, CachedSound::PAUSE, l); }
  void onPlayError(std::string_view id, const Listener& l) {
    addListener(id, CachedSound::PLAY_ERROR, l);
  }
  void onJump(std::string_view id, const Listener& l) { addListener(id, CachedSound::JUMP, l); }
  void onEnd(std::string_view id, const Listener& l) { addListener(id, CachedSound::END, l); }
  void onEndOrError(std::string_view id, const Listener& l);
  void removeOnPlay(std::string_view id, const Listener& l) {
    removeListener(id, CachedSound::PLAY, l);
  }
  void removeOnPause(std::string_view id, const Listener& l) {
    removeListener(id, CachedSound::PAUSE, l);
  }
  void removeOnPlayError(std::string_view id, const Listener& l) {
    removeListener(id, CachedSound::PLAY_ERROR, l);
  }
  void removeOnJump(std::string_view id, const Listener& l) {
    removeListener(id, CachedSound::JUMP, l);
  }
  void removeOnEnd(std::string_view id, const Listener& l) {
    removeListener(id, CachedSound::END, l);
  }
  void removeOnEndOrError(std::string_view id, const Listener& l);
  void onPlayAll(const Listener& l) { addListenerAll(CachedSound::PLAY, l); }
  void onPauseAll(const Listener& l) { addListenerAll(CachedSound::PAUSE, l); }
  void onPlayErrorAll(const Listener& l) { addListenerAll(CachedSound::PLAY_ERROR, l); }
  void onJumpAll(const Listener& l) { addListenerAll(CachedSound::JUMP, l); }
  void onEndAll(const Listener& l) { addListenerAll(CachedSound::END, l); }
  void onEndOrErrorAll(const Listener& l);
  void removeOnPlayAll(const Listener& l) { removeListenerAll(CachedSound::PLAY, l); }
  void removeOnPauseAll(const Listener& l) { removeListenerAll(CachedSound::PAUSE, l); }
  void removeOnPlayErrorAll(const Listener& l) { removeListenerAll(CachedSound::PLAY_ERROR, l); }
  void removeOnJumpAll(const Listener& l) { removeListenerAll(CachedSound::JUMP, l); }
  void removeOnEndAll(const Listener& l) { removeListenerAll(CachedSound::END, l); }

 private:
  void addGroup(const Value& description);
  void onGroupLoaded(const Event& e);

  std::size_t _current = 0;  // the index of the group loading now
  Value _soundParams;
  std::vector<std::shared_ptr<SoundsGroup>> _queue;
  SoundTable _sounds;
  std::unordered_map<std::string, std::shared_ptr<SoundsGroup>> _groups;
};

}  // namespace zz
