// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the media task kinds with the task factory: "sound" (SoundTask), "tween"
// (TweenTask) and "movie" (MovieTask). Call once at start-up, before scripts are built; a
// second call changes nothing.

namespace zz {

void registerMediaTasks();

}  // namespace zz
