// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Output.hpp"

namespace assetgen {

// The built-in "repair_<code>.png" of every language (640 x 560, transparent round the
// drawing): the creature with a bandage, over the words that the game needs repairing and
// that a grown-up's tap closes it. The game shows it when a file it cannot be shown without
// is damaged, so it comes from nothing in the package.
void writeRepairPictures(const Output& out);

}  // namespace assetgen
