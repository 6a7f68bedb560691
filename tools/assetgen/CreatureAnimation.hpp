// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "CreatureArt.hpp"

namespace assetgen {

// One named animation of a creature: its label and its poses, in playing order.
struct CreatureAnimation {
  std::string label;
  std::vector<CreaturePose> poses;
};

// The creature's own sheet, in the order and with the frame counts the game's frame table
// expects: idle 16, jump 23, no 12, eat 22, faint 17, spit 15 (105 frames). The first idle
// pose is the resting pose, and every gesture but the faint ends on it.
std::vector<CreatureAnimation> creatureAnimations();

// The 13 poses of the drop onto the creature-choice screen: stretched while falling, a
// squash on landing, then settling into the resting pose.
std::vector<CreaturePose> fallPoses();

}  // namespace assetgen
