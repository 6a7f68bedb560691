// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A task that drives the sound cache: "action" "load" loads a group of sounds (the sound-group
// record under "sounds", its id from "group", its own "groupId", or a generated SoundGroupN),
// "play" (the default, written into the record at init) plays "sound" from "from"
// milliseconds, and "wait" waits until a group or a sound has loaded. With "wait4end" (default
// true) a load ends when its group has loaded and a play when the sound ends or fails to play;
// without, the task ends inside start. The cache is "cache", or defaultSoundsCache when the
// record names none. Problems are written to the debug log and end the task, unless the line
// says the task goes on waiting.

#include <memory>
#include <string>

#include "lib/task/Task.hpp"

namespace zz {

class SoundsCache;
class SoundsCacheEvent;

class SoundTask : public Task {
 public:
  // The cache of sound tasks whose record names none.
  static inline std::shared_ptr<SoundsCache> defaultSoundsCache;

  explicit SoundTask(std::string type = "sound") : Task(std::move(type)) {}
  ~SoundTask() override;

  // Forgets the generated group ids, so the next generated one is SoundGroup0 again.
  static void resetGroupIds() { _nextGroup = 0; }

 protected:
  void onInit() override;
  void run() override;
  void onCancel() override;
  void onCleanup() override;
  std::string description() const override;

 private:
  void load();
  void play();
  void wait();
  void onGroupLoaded(const Event& e);
  void onSoundEnd(const Event& e);
  bool soundSettled() const;
  void finish();
  void release();
  void pausePlaying();
  std::string configText(std::string_view key) const;

  std::shared_ptr<SoundsCache> _cache;
  std::string _sound;
  std::string _group;
  bool _wait4end = true;
  bool _playing = false;  // a play is under way: cancelling or cleaning up pauses it
  static inline unsigned _nextGroup = 0;
};

}  // namespace zz
