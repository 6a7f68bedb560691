// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Describes the display classes to the class registry: their named properties (x, y, scaleX,
// scaleY, rotation, alpha, visible, name, width, height, mouseEnabled; a bitmap's smoothing;
// a text field's text and textColor; a container's mouseChildren), so that code working by
// property names (records copied onto objects, readers) reaches them, and so that a game class
// described with `.parent<Sprite>()` or `.parent<MovieClip>()` inherits them. Safe to call
// more than once.

namespace zz {

void registerDisplayClasses();

}  // namespace zz
