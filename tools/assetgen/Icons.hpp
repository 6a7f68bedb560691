// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Output.hpp"

namespace assetgen {

// The game's icon, the yellow creature's smiling face on a soft sky tile, drawn afresh at
// every size a desktop asks for: <N>x<N>/apps/zibzib.png in the icons folder (laid out as an
// icon theme) for N in ICON_SIZES, and the window's own, "icon.png" (128 px), in the package
// folder. The web page's icons go into the icons folder's WEB_ICONS folder: zibzib-192.png,
// zibzib-512.png and zibzib-maskable-512.png (the sky to the edges, the face inside the
// circle a home screen keeps), which no desktop installs.
inline constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr const char* WEB_ICONS = "web";
void writeIcons(const Output& out);

}  // namespace assetgen
