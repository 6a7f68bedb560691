// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskScript.hpp"

namespace zz {

// Turns each media statement into a single record and hands it to addTaskConfig, which appends it
// to the innermost open block. Nothing is loaded or played while the script is being written, and
// the structure checks of the base builder apply here too.
void TaskScript::playMovie(Value movie, Value label, const Value& extra) {
  addTaskConfig(
      Record::make({{"type", "movie"}, {"movie", std::move(movie)}, {"label", std::move(label)}}),
      extra);
}

void TaskScript::loadSounds(Value sounds, const Value& extra) {
  addTaskConfig(
      Record::make({{"type", "sound"}, {"action", "load"}, {"sounds", std::move(sounds)}}), extra);
}

void TaskScript::waitForSound(Value sound) {
  addTaskConfig(Record::make({{"type", "sound"}, {"action", "wait"}, {"sound", std::move(sound)}}));
}

// Differs from waitForSound only in its key, "group" instead of "sound".
void TaskScript::waitForSoundGroup(Value group) {
  addTaskConfig(Record::make({{"type", "sound"}, {"action", "wait"}, {"group", std::move(group)}}));
}

// Sets no "action" of its own; extra can add one, since it is merged before the record is
// appended.
void TaskScript::playSound(Value sound, const Value& extra) {
  addTaskConfig(Record::make({{"type", "sound"}, {"sound", std::move(sound)}}), extra);
}

void TaskScript::tween(Value object, Value seconds, Value params, Value wait4end) {
  addTaskConfig(Record::make({{"type", "tween"},
                              {"object", std::move(object)},
                              {"time", std::move(seconds)},
                              {"params", std::move(params)},
                              {"wait4end", std::move(wait4end)}}));
}

}  // namespace zz
