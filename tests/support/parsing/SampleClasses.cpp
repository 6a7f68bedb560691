// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/parsing/SampleClasses.hpp"

#include <limits>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLish.hpp"

namespace zz::samples {
namespace {

// Describes a small family of sound and sprite-sheet classes to the class registry, so that XMLish
// can fill them from XML. Each description pairs a field table with optional statics that refine
// the reading: which items are mandatory, what range a number has, which class a list element
// becomes. Classes that others embed are registered first, because their ClassInfo goes into the
// later instructions as a value. The accessors at the end trigger the registration themselves, so
// a caller may start with any of them.
Value cls(const ClassInfo& c) { return c.asValue(); }

// A real of at least min, as the game's non-negative fields are read.
Value numberFrom(double min) {
  // The upper bound comes first in params, then the lower: numberFrom(0) gives {largest double,
  // 0}, which leaves the top open.
  return Value::record({{"func", XMLish::NUMBER},
                        {"params", Value::list({std::numeric_limits<double>::max(), min})}});
}

Value mandatory(const Value& type) { return Value::record({{"type", type}, {"mandatory", true}}); }

}  // namespace

void registerSampleClasses() {
  // A function-local static runs the lambda on the first call only, so every accessor can call
  // this freely without registering a class twice.
  static const bool done = [] {
    // The field table has no entry for level; the hook derives it from volume once parsing has
    // filled that in.
    ClassBuilder<Sound>("samples.Sound")
        .field("volume", &Sound::volume)
        .method("XMLish_AFTER_PARSE", [](Sound& s, Function::Args) { s.level = s.volume; })
        .add();

    // The reference is kept because Group, Music and Effects name this class as an item type
    // below.
    const ClassInfo& singleClass =
        ClassBuilder<Single>("samples.Single")
            .parent<Sound>()
            .field("id", &Single::id)
            .field("url", &Single::url)
            .field("duration", &Single::duration)
            .field("loopStart", &Single::loopStart)
            .field("loopEnd", &Single::loopEnd)
            .statics("XMLish_ITEMS", Value::record({{"url", Value::record({{"mandatory", true}})}}))
            .add();

    // An element of sounds is matched by its tag: each "sound" becomes a Single.
    ClassBuilder<Group>("samples.Group")
        .parent<Sound>()
        .field("prefix", &Group::prefix)
        .field("sounds", &Group::sounds)
        .field("duration", &Group::duration)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS",
                 Value::record({{"prefix", true},
                                {"sounds", Value::list({Value::record(
                                               {{"tag", "sound"}, {"type", cls(singleClass)}})})},
                                {"duration", numberFrom(0)}}))
        .add();

    // Adds no statics of its own; Effects uses it as the element type of three lists.
    const ClassInfo& sequenceClass = ClassBuilder<Sequence>("samples.Sequence")
                                         .parent<Group>()
                                         .field("id", &Sequence::id)
                                         .field("loop", &Sequence::loop)
                                         .add();

    // The params of gameVolume follow the same order as numberFrom, maximum then minimum, so {1,
    // 0} means 0 to 1.
    ClassBuilder<Music>("samples.Music")
        .parent<Sound>()
        .field("prefix", &Music::prefix)
        .field("gameVolume", &Music::gameVolume)
        .field("menuVolume", &Music::menuVolume)
        .field("fadeDuration", &Music::fadeDuration)
        .field("mainLoop", &Music::mainLoop)
        .field("die", &Music::die)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS",
                 Value::record({{"prefix", true},
                                {"gameVolume", Value::record({{"func", XMLish::NUMBER},
                                                              {"params", Value::list({1, 0})}})},
                                {"fadeDuration", numberFrom(0)},
                                {"mainLoop", mandatory(cls(singleClass))},
                                {"die", mandatory(cls(singleClass))}}))
        .add();

    ClassBuilder<Bonuses>("samples.Bonuses")
        .field("bonus", &Bonuses::bonus)
        .field("freeze", &Bonuses::freeze)
        .field("chaos", &Bonuses::chaos)
        .field("mono", &Bonuses::mono)
        .field("poison", &Bonuses::poison)
        .field("promotion", &Bonuses::promotion)
        .field("psycho", &Bonuses::psycho)
        .field("rainbow", &Bonuses::rainbow)
        .field("birthday", &Bonuses::birthday)
        .add();

    // The lists here hold the class itself, without the tag record that Group uses for its sounds.
    // Only foodInterval gets a lower bound; comboInterval has just its field entry.
    ClassBuilder<Effects>("samples.Effects")
        .parent<Sound>()
        .field("prefix", &Effects::prefix)
        .field("alarm", &Effects::alarm)
        .field("bonuses", &Effects::bonuses)
        .field("effect", &Effects::effect)
        .field("color", &Effects::color)
        .field("food", &Effects::food)
        .field("foodInterval", &Effects::foodInterval)
        .field("comboInterval", &Effects::comboInterval)
        .statics("XMLish_ITEMS", Value::record({{"alarm", mandatory(cls(singleClass))},
                                                {"effect", Value::list({cls(sequenceClass)})},
                                                {"color", Value::list({cls(sequenceClass)})},
                                                {"food", Value::list({cls(sequenceClass)})},
                                                {"foodInterval", numberFrom(0)}}))
        .add();

    // The entries for music and effects say only that they are mandatory; the types come from the
    // fields registered above.
    ClassBuilder<Config>("samples.Config")
        .parent<Sound>()
        .field("prefix", &Config::prefix)
        .field("music", &Config::music)
        .field("effects", &Config::effects)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS", Value::record({{"prefix", true},
                                                {"music", Value::record({{"mandatory", true}})},
                                                {"effects", Value::record({{"mandatory", true}})}}))
        .add();

    // The position and the sizes must not be negative, but frameX and frameY are left without a
    // bound, since sheets may give them as negative offsets.
    ClassBuilder<Tile>("samples.Tile")
        .field("name", &Tile::name)
        .field("x", &Tile::x)
        .field("y", &Tile::y)
        .field("width", &Tile::width)
        .field("height", &Tile::height)
        .field("frameX", &Tile::frameX)
        .field("frameY", &Tile::frameY)
        .field("frameWidth", &Tile::frameWidth)
        .field("frameHeight", &Tile::frameHeight)
        .statics("XMLish_ITEMS", Value::record({{"x", numberFrom(0)},
                                                {"y", numberFrom(0)},
                                                {"width", numberFrom(0)},
                                                {"height", numberFrom(0)},
                                                {"frameWidth", numberFrom(0)},
                                                {"frameHeight", numberFrom(0)}}))
        .method("XMLish_AFTER_PARSE",
                [](Tile& t, Function::Args) {
                  // Turns the sheet's offsets round after parsing: a frameX of -10 in the XML ends
                  // up as 10 in the tile. Expectations in tests must use the flipped sign.
                  t.frameX = -t.frameX;
                  t.frameY = -t.frameY;
                })
        .add();
    return true;
  }();
  (void)done;
}

// Registration has to come first, because the registry's answer is dereferenced without a check.
const ClassInfo& configClass() {
  registerSampleClasses();
  return *ClassRegistry::global().of<Config>();
}

const ClassInfo& tileClass() {
  registerSampleClasses();
  return *ClassRegistry::global().of<Tile>();
}

// Maps each SubTexture child to a Tile. Asking for tileClass() also registers the classes, so no
// setup is needed before the call.
Value tileSheetInstructions() {
  return Value::record(
      {{"child", true},
       {"type",
        Value::list({Value::record({{"tag", "SubTexture"}, {"type", cls(tileClass())}})})}});
}

}  // namespace zz::samples
