// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Described classes in the shapes the game reads: a sound configuration (nested objects, lists
// by tag, repeated elements, mandatory fields, explicit-only classes and inherited items), the
// whole shape of the game's own as plain records, and
// the tile records of a packed sheet (a child array of records with ranges and a hook). Shared
// by the reader's tests, benchmark and fuzz target.

#include <cstdint>
#include <memory>
#include <string>

#include "core/ClassInfo.hpp"
#include "core/Object.hpp"

namespace zz::samples {

struct Sound : Object {
  double volume = 1;
  double level = 0;  // set from volume after reading
};

struct Single : Sound {
  std::string id, url;
  double duration = 0, loopStart = 0, loopEnd = 0;
};

struct Group : Sound {
  std::string prefix;
  ListPtr sounds;
  double duration = 0;
};

struct Sequence : Group {
  std::string id;
  bool loop = false;
};

struct Music : Sound {
  std::string prefix;
  double gameVolume = 1, menuVolume = 1, fadeDuration = 0;
  std::shared_ptr<Single> mainLoop, die;
};

struct Bonuses : Object {
  std::shared_ptr<Single> bonus, freeze, chaos, mono, poison, promotion, psycho, rainbow, birthday;
};

struct Effects : Sound {
  std::string prefix;
  std::shared_ptr<Single> alarm;
  std::shared_ptr<Bonuses> bonuses;
  ListPtr effect, color, food;
  double foodInterval = 0, comboInterval = 0;
};

struct Config : Sound {
  std::string prefix;
  std::shared_ptr<Music> music;
  std::shared_ptr<Effects> effects;
};

struct Tile : Object {
  std::string name;
  double x = 0, y = 0, width = 0, height = 0;
  double frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

// Registers every sample class once; safe to call again.
void registerSampleClasses();

const ClassInfo& configClass();
const ClassInfo& tileClass();

// The root definition of a packed sheet: the "SubTexture" children of the root as tiles.
Value tileSheetInstructions();

}  // namespace zz::samples
