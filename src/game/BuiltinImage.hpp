// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The artwork built into the game as images.

#include <string_view>

#include "platform/display/Image.hpp"

namespace zz {

// A fresh image decoded from the built-in art `name` ("yellowSS", "pinkSS", "blueSS",
// "bubbleGlow"); null, with a trace line naming the art and the reason, when there is no such
// art in this build or it cannot be decoded.
ImagePtr builtinImage(std::string_view name);

}  // namespace zz
