// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <string_view>

namespace assetgen {

// How the creature's face and body look in one frame. Every animation is a run of poses;
// the resting pose is the default-constructed one.
struct CreaturePose {
  enum class Eyes { Open, Happy, Closed, Dizzy, Squeeze, Wide };
  enum class Mouth { Smile, Grin, Open, Chew, Frown, Pucker, Yuck, Tongue };

  double dx = 0, dy = 0;            // body offset in pixels (dy < 0 is up)
  double squashX = 1, squashY = 1;  // scale about the feet
  double tilt = 0;                  // lean in radians about the feet, positive clockwise
  double look = 0;                  // face turned sideways, -1 (left) to 1 (right)
  Eyes eyes = Eyes::Open;
  double eyeOpen = 1;             // lids: 1 open, 0 shut
  double pupilX = 0, pupilY = 0;  // gaze, -1 to 1
  Mouth mouth = Mouth::Smile;
  double mouthOpen = 0.4;  // 0 closed to 1 wide open
  double cheeks = 0;       // puffed cheeks, 0 to 1
  double brows = 0;        // -1 frowning, 0 none, 1 raised
  double arms = 0;         // 0 down at the sides, 1 raised high
  double feet = 0;         // 0 planted, 1 tucked up in the air
  double starsPhase = -1;  // >= 0: dizzy stars circling at this phase (turns)
  double spit = -1;        // >= 0: a spat drop flying out, 0 to 1 of its way
  double food = -1;        // >= 0: a crumb of food in the open mouth, its size
};

// Draws the creature of `colour` ("yellow", "pink" or "blue") in a 360 x 382 frame whose
// mouth, in the resting pose, sits at (170, 273), where the game expects it.
void drawCreature(cairo_t* cr, std::string_view colour, const CreaturePose& pose);

// The same creature among other things in a bigger picture: its frame at `scale`, the frame's
// top left at (x, y).
void drawCreatureAt(cairo_t* cr, std::string_view colour, double x, double y, double scale,
                    const CreaturePose& pose = {});
// Where its feet stand in the frame in the resting pose: placing a creature on the ground.
inline constexpr double CREATURE_FEET_X = 178.4, CREATURE_FEET_Y = 357.84;

}  // namespace assetgen
