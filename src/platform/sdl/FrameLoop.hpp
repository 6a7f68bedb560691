// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window's main loop meets the platform, chosen by the build: on the desktop it sleeps
// between iterations until work is due (no busy waiting); in the browser it runs one iteration
// on each of the browser's animation frames, and the game's own frame ticker keeps the game at
// its 25 frames a second whatever the display's rate.

namespace zz {

class Runtime;

// Iterates `runtime`'s loop while `running` holds. On the desktop it returns once `running`
// turns false. In the browser it hands the loop to the page and never returns to its caller,
// whose stack is given up: everything the loop uses must live on the heap.
void runFrameLoop(Runtime& runtime, const bool& running);

}  // namespace zz
