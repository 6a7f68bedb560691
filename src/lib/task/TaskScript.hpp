// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script builder with the media statements: sounds, tweens and clip sections. Their
// records name the task kinds "sound", "tween" and "movie", which the media module registers
// with the factory. Where an extra record is given, its fields are copied over the statement's
// own, so they may add keys or replace any of them.

#include "lib/task/TaskScriptFlow.hpp"

namespace zz {

class TaskScript : public TaskScriptFlow {
 public:
  explicit TaskScript(std::string name = {}) : TaskScriptFlow(std::move(name)) {}

  // Plays the labelled section of a clip.
  void playMovie(Value movie, Value label, const Value& extra = Value::none());
  // Loads a group of sounds (a sound-group definition record).
  void loadSounds(Value sounds, const Value& extra = Value::none());
  // Waits until the sound, or every sound of the group, is loaded.
  void waitForSound(Value sound);
  void waitForSoundGroup(Value group);
  // Plays a sound.
  void playSound(Value sound, const Value& extra = Value::none());
  // Tweens properties of object over seconds; params holds the target values and the
  // tweening controls.
  void tween(Value object, Value seconds, Value params, Value wait4end = true);
};

}  // namespace zz
