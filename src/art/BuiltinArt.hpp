// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zz {

// The artwork compiled into the game rather than loaded from the package folder:
// "yellowSS", "pinkSS" and "blueSS" (the creatures' packed sheet images, laid out as their
// descriptions images_android/<colour>ZibSpriteSheet.xml say) and "bubbleGlow" (the glow
// behind the speech bubble, 288 x 222), each as the bytes of a PNG file.
// Returns an empty span for an unknown name, and for every name in a build made without
// art (ZZ_ASSETS off).
std::span<const std::uint8_t> builtinArt(std::string_view name);

}  // namespace zz
