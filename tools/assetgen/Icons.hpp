// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Output.hpp"

namespace assetgen {

// The game's icon, the yellow creature's smiling face on a soft sky tile, drawn afresh at
// every size a desktop asks for: <N>x<N>/apps/zibzib.png in the icons folder (laid out as an
// icon theme) for N in ICON_SIZES, and the window's own, "icon.png" (128 px), in the package
// folder.
inline constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
void writeIcons(const Output& out);

}  // namespace assetgen
