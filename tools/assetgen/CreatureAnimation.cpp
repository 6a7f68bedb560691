// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreatureAnimation.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

using Eyes = CreaturePose::Eyes;
using Mouth = CreaturePose::Mouth;
// Builds the creature's gestures as lists of poses, one pose per frame, computed from short
// formulas and hand-set key frames. Nothing is drawn here: each pose starts from the resting
// defaults and a builder changes just the fields its gesture needs. The number of poses pushed is
// the length of the animation, so adding or removing one changes the frame counts promised in the
// header. Timing is expressed purely in frame indexes.
constexpr double PI = std::numbers::pi;

// With whole cycles the wave is 0 at i = 0 and would be back at 0 at i = n, so frame n - 1 leads
// smoothly into frame 0 when the animation loops.
double wave(int i, int n, double cycles) { return std::sin(2 * PI * cycles * i / n); }

std::vector<CreaturePose> idle() {  // a side-to-side wiggle with a blink in the middle
  std::vector<CreaturePose> poses(16);
  for (int i = 0; i < 16; ++i) {
    CreaturePose& p = poses[i];
    double w = wave(i, 16, 1);
    p.tilt = w * 0.06;
    // Two cycles under abs give four dips per loop, deepest at frames 2, 6, 10 and 14: squashY is
    // 0.965 there and squashX 1.035, so the body widens as it flattens.
    p.squashY = 1 - 0.035 * std::abs(wave(i, 16, 2));
    p.squashX = 2 - p.squashY;
    p.look = w * 0.25;
    p.pupilX = w * 0.8;
    // The blink is centred on frame 8, where the wiggle passes through the middle; the lids are
    // half shut on either side of it.
    if (i == 7 || i == 9) p.eyeOpen = 0.45;
    if (i == 8) p.eyeOpen = 0;
  }
  poses[0] = CreaturePose{};
  return poses;
}

std::vector<CreaturePose> jump() {  // crouch, leap with arms up, land, settle
  std::vector<CreaturePose> poses;
  auto add = [&](double dy, double sy, double arms, Eyes eyes, Mouth mouth, double open) {
    CreaturePose p;
    p.dy = dy;
    p.squashY = sy;
    // Width makes up for height: a squash to 0.8 gives 1.16, a stretch to 1.05 gives 0.96.
    p.squashX = 1 + (1 - sy) * 0.8;
    p.arms = arms;
    p.eyes = eyes;
    p.mouth = mouth;
    p.mouthOpen = open;
    // The feet tuck in with height, and small offsets leave them planted. At the 50 pixel peak
    // this gives 50 / 60, about 0.83.
    p.feet = dy < -5 ? std::min(1.0, -dy / 60) : 0;
    poses.push_back(p);
  };
  add(0, 0.95, 0.1, Eyes::Open, Mouth::Smile, 0.4);
  // The crouch swings the arms down and the landing keeps them up: a squashed body would
  // otherwise push them out of the frame.
  add(0, 0.88, -0.2, Eyes::Happy, Mouth::Grin, 0.5);
  add(0, 0.82, -0.35, Eyes::Happy, Mouth::Grin, 0.6);
  const int AIR = 13;  // frames in the air, a parabola up to 50 pixels
  for (int i = 0; i < AIR; ++i) {
    // Runs from 1/14 to 13/14, leaving out 0 and 1 so that no airborne frame touches the ground.
    // The first is about 13 pixels up, and frame 6 (t = 0.5) reaches the full 50.
    double t = (i + 1.0) / (AIR + 1);
    double height = 4 * t * (1 - t) * 50;
    double stretch = 1.05 - 0.05 * std::abs(2 * t - 1);
    add(-height, stretch, 1.0 - 0.3 * std::abs(2 * t - 1), Eyes::Happy, Mouth::Grin, 0.9);
  }
  add(0, 0.8, 0.85, Eyes::Happy, Mouth::Grin, 0.7);
  add(0, 0.86, 0.7, Eyes::Happy, Mouth::Grin, 0.6);
  add(0, 1.05, 0.3, Eyes::Open, Mouth::Grin, 0.5);
  add(0, 1.03, 0.2, Eyes::Open, Mouth::Smile, 0.4);
  add(0, 0.98, 0.1, Eyes::Open, Mouth::Smile, 0.4);
  add(0, 1.01, 0.05, Eyes::Open, Mouth::Smile, 0.4);
  poses.push_back(CreaturePose{});
  return poses;  // 3 + 13 + 7 = 23
}

std::vector<CreaturePose> no() {  // a frowning head shake
  std::vector<CreaturePose> poses(12);
  for (int i = 0; i < 12; ++i) {
    CreaturePose& p = poses[i];
    // Full strength for nine frames, which hold two complete shakes, then 2/3, 1/3 and 0, so the
    // head swings out gently instead of stopping dead.
    double fade = i < 9 ? 1.0 : (11 - i) / 3.0;
    double shake = std::sin(2 * PI * 2 * i / 9.0) * fade;
    p.look = shake * 0.9;
    p.tilt = shake * 0.05;
    p.pupilX = shake;
    p.brows = -fade;
    p.mouth = Mouth::Frown;
    p.eyeOpen = 0.8;
  }
  // The fade has stilled the head by now, but the frown and lowered lids would remain, so the
  // whole pose is replaced.
  poses[11] = CreaturePose{};
  return poses;
}

std::vector<CreaturePose> eat() {  // open wide, chomp, chew four times, swallow, smile
  std::vector<CreaturePose> poses;
  for (double open : {0.6, 0.9, 1.0}) {
    CreaturePose p;
    p.mouth = Mouth::Open;
    p.mouthOpen = open;
    p.eyes = Eyes::Wide;
    p.squashY = 1 + open * 0.03;
    poses.push_back(p);
  }
  CreaturePose chomp;
  chomp.mouth = Mouth::Chew;
  chomp.mouthOpen = 0;
  chomp.eyes = Eyes::Squeeze;
  chomp.cheeks = 1;
  chomp.squashY = 0.94;
  chomp.squashX = 1.05;
  poses.push_back(chomp);
  for (int i = 0; i < 14; ++i) {  // chewing: jaw goes up and down, cheeks bulge
    CreaturePose p;
    // One chew lasts 3.5 frames, so 14 frames hold exactly four. The jaw is 0 at frame 0, about
    // 0.61 at frame 1 and 0.95 at frame 2.
    double jaw = 0.5 - 0.5 * std::cos(2 * PI * i / 3.5);
    p.mouth = Mouth::Chew;
    p.mouthOpen = 0.15 + jaw * 0.5;
    // The crumb shows only while the jaw is well open; -1 hides it, whereas 0 would still count as
    // food.
    p.food = jaw > 0.4 ? jaw * 0.9 : -1;
    p.cheeks = 0.9 - i * 0.03;
    p.eyes = Eyes::Happy;
    p.squashY = 1 - jaw * 0.03;
    p.squashX = 1 + jaw * 0.02;
    p.dy = -jaw * 3;
    poses.push_back(p);
  }
  CreaturePose gulp;
  gulp.eyes = Eyes::Closed;
  gulp.mouth = Mouth::Smile;
  gulp.squashY = 1.04;
  poses.push_back(gulp);
  CreaturePose yum;
  yum.eyes = Eyes::Happy;
  yum.mouth = Mouth::Grin;
  yum.mouthOpen = 0.5;
  poses.push_back(yum);
  poses.push_back(yum);
  poses.push_back(CreaturePose{});
  return poses;  // 3 + 1 + 14 + 4 = 22
}

std::vector<CreaturePose> faint() {  // dizzy wobble, then a slump with stars; stays down
  std::vector<CreaturePose> poses(17);
  for (int i = 0; i < 17; ++i) {
    CreaturePose& p = poses[i];
    double t = i / 16.0;
    p.eyes = Eyes::Dizzy;
    p.mouth = i < 8 ? Mouth::Open : Mouth::Tongue;
    p.mouthOpen = 0.35;
    // Two full turns of the stars over the animation, an eighth of a turn per frame.
    p.starsPhase = i / 8.0;
    double wobble = std::sin(i * 1.3) * (1 - t) * 0.12;
    // The slump starts at t = 0.35 and is complete at 0.85: frame 5 gives 0, frame 6 gives 0.05
    // and frames 14 to 16 give 1. The wobble fades to nothing meanwhile, so the last pose is a
    // still tilt of 0.22.
    double slump = std::min(1.0, std::max(0.0, (t - 0.35) / 0.5));
    p.tilt = wobble + slump * 0.22;
    p.squashY = 1 - slump * 0.26;
    p.squashX = 1 + slump * 0.08;
    p.arms = -slump * 0.25;  // limp, hanging down beside the tilted body
    p.feet = slump * 0.4;
  }
  return poses;
}

std::vector<CreaturePose> spit() {  // puffed cheeks, "ptoo", a disgusted shiver
  std::vector<CreaturePose> poses;
  for (int i = 0; i < 4; ++i) {
    CreaturePose p;
    p.mouth = Mouth::Chew;
    p.mouthOpen = 0;
    p.cheeks = 0.4 + i * 0.2;
    p.eyes = Eyes::Squeeze;
    p.brows = -0.6;
    p.squashY = 1 - i * 0.015;
    poses.push_back(p);
  }
  for (int i = 0; i < 6; ++i) {
    CreaturePose p;
    p.mouth = Mouth::Pucker;
    p.mouthOpen = 1 - i / 6.0;
    // The drop's path starts at 1/6 and ends at 1, while the lips close from 1 down to 1/6. The
    // lean, look and offset all point left, the way the drop flies.
    p.spit = (i + 1) / 6.0;
    p.eyes = Eyes::Squeeze;
    p.brows = -0.8;
    p.look = -0.3;
    p.tilt = -0.05;
    p.dx = -6;
    poses.push_back(p);
  }
  for (int i = 0; i < 4; ++i) {
    CreaturePose p;
    p.mouth = Mouth::Yuck;
    p.eyeOpen = 0.6;
    p.brows = -0.5;
    p.squashX = 1 + (i % 2 ? 0.03 : -0.03);
    p.tilt = (i % 2 ? 0.03 : -0.03);
    poses.push_back(p);
  }
  poses.push_back(CreaturePose{});
  return poses;  // 4 + 6 + 4 + 1 = 15
}

}  // namespace

std::vector<CreatureAnimation> creatureAnimations() {
  return {{"idle", idle()}, {"jump", jump()},   {"no", no()},
          {"eat", eat()},   {"faint", faint()}, {"spit", spit()}};
}

std::vector<CreaturePose> fallPoses() {
  std::vector<CreaturePose> poses;
  // No vertical offset is set in these poses: they hold only the shape of the body, not the drop
  // itself.
  for (int i = 0; i < 6; ++i) {  // falling: stretched, arms up, surprised
    CreaturePose p;
    p.squashY = 1.12;
    p.squashX = 0.92;
    p.arms = 0.9 + 0.1 * std::sin(i);
    p.feet = 0.7;
    p.eyes = Eyes::Wide;
    p.mouth = Mouth::Open;
    p.mouthOpen = 0.7;
    p.pupilY = -0.6;
    poses.push_back(p);
  }
  for (double sy : {0.78, 0.86, 1.06, 1.02, 0.98, 1.0}) {  // land, bounce, settle
    CreaturePose p;
    p.squashY = sy;
    p.squashX = 1 + (1 - sy) * 0.8;
    p.arms = sy < 0.9 ? 0.85 : 0.15;  // squashed, the arms go up to stay in the frame
    p.eyes = sy < 0.9 ? Eyes::Squeeze : Eyes::Open;
    p.mouth = Mouth::Grin;
    p.mouthOpen = 0.4;
    poses.push_back(p);
  }
  // The last bounce pose already has its normal size but still grins with arms slightly out, so
  // the resting pose follows it.
  poses.push_back(CreaturePose{});
  return poses;  // 6 + 6 + 1 = 13
}

}  // namespace assetgen
