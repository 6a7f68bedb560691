// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/media/MediaTasks.hpp"

#include "lib/task/TaskFactory.hpp"
#include "lib/task/media/MovieTask.hpp"
#include "lib/task/media/SoundTask.hpp"
#include "lib/task/media/TweenTask.hpp"

namespace zz {

// Ties each type name to the class the factory makes for it; a script naming a type depends on
// these exact texts.
void registerMediaTasks() {
  TaskFactory::registerType<SoundTask>("sound");
  TaskFactory::registerType<TweenTask>("tween");
  TaskFactory::registerType<MovieTask>("movie");
}

}  // namespace zz
