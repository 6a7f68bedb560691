// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreatureSheets.hpp"

#include <cstdio>
#include <vector>

#include "ContactSheet.hpp"
#include "CreatureAnimation.hpp"
#include "CreatureArt.hpp"
#include "Packer.hpp"

namespace assetgen {

namespace {

// Draws the poses of a creature each on its own canvas and hands the named pictures to the packer
// with a path for the image and one for the description. Both sheet writers fill a vector in
// playing order, then call writeSheet. A frame's number is the vector's size before it is added,
// plus one, so the order of the loops fixes the names. If a review directory is set, the same
// frames also go on a captioned contact sheet.
constexpr int FRAME_WIDTH = 360, FRAME_HEIGHT = 382;

// Zero padding keeps text order equal to number order up to 9999: ("blue", 17, "jump") gives
// "blue_0017_jump". The label must hold no underscore, because writeSheet takes the caption from
// after the last one.
std::string frameName(const std::string& prefix, int number, const std::string& label) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return prefix + "_" + digits + "_" + label;
}

NamedFrame drawFrame(const std::string& colour, const CreaturePose& pose, std::string name) {
  NamedFrame frame{std::move(name), Canvas(FRAME_WIDTH, FRAME_HEIGHT)};
  drawCreature(frame.picture.cr(), colour, pose);
  return frame;
}

void writeSheet(const Output& out, const std::vector<NamedFrame>& frames,
                const std::filesystem::path& image, const std::string& description,
                const std::string& title) {
  writePackedSheet(frames, image, out.images() / description);
  if (out.review.empty()) return;
  // Cells are about a third of a frame: 360 / 3 = 120 and 382 / 3 = 127.
  ContactSheet page(title, 120, 127, 15);
  for (std::size_t i = 0; i < frames.size(); ++i)
    page.add(frames[i].picture,
             std::to_string(i + 1) + " " + frames[i].name.substr(frames[i].name.rfind('_') + 1));
  page.save(out.review / (std::filesystem::path(description).stem().string() + ".png"));
}

}  // namespace

void writeCreatureSheet(const Output& out, const std::string& colour) {
  std::vector<NamedFrame> frames;
  for (const CreatureAnimation& animation : creatureAnimations())
    for (const CreaturePose& pose : animation.poses)
      frames.push_back(drawFrame(
          colour, pose, frameName(colour, static_cast<int>(frames.size()) + 1, animation.label)));
  // The ranges in the title are fixed text and must be edited when an animation changes length.
  writeSheet(out, frames, out.builtin / (colour + "SS.png"), colour + "ZibSpriteSheet.xml",
             colour +
                 " creature: idle 1-16, jump 17-39, no 40-51, eat 52-73, faint 74-90, "
                 "spit 91-105");
}

void writeFallSheet(const Output& out) {
  std::vector<NamedFrame> frames;
  for (const std::string colour : {"blue", "pink", "yellow"})
    for (const CreaturePose& pose : fallPoses())
      frames.push_back(
          drawFrame(colour, pose, frameName("fall", static_cast<int>(frames.size()) + 1, colour)));
  writeSheet(out, frames, out.images() / "fallSpriteSheet.png", "fallSpriteSheet.xml",
             "fall: blue 1-13, pink 14-26, yellow 27-39");
}

}  // namespace assetgen
