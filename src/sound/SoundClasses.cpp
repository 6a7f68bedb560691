// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundClasses.hpp"

#include <limits>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLish.hpp"
#include "sound/pzSoundConfig.hpp"

namespace zz {
namespace {

// Describes the sound model to the class registry, so that an XML reader can fill its objects by
// name. Fields and properties tie names to members, and the static XMLish_ITEMS records state
// limits, element types and which items are mandatory. The helpers at the top build pieces of
// those records, and afterParseHook makes a container's afterParse callable under the name
// XMLish_AFTER_PARSE. registerSoundClasses adds parents and element types before the classes that
// refer to them, and soundConfigClass runs it before looking up the root. Note the argument order
// of numberBetween: max comes first, then min.
Value numberBetween(double max, double min) {
  return Value::record({{"func", XMLish::NUMBER}, {"params", Value::list({max, min})}});
}
// The params list holds two numbers, so the largest finite double fills the place of an upper
// limit.
Value nonNegative() { return numberBetween(std::numeric_limits<double>::max(), 0); }
Value zeroToOne() { return numberBetween(1, 0); }
// Needs the ClassInfo that add() returns, so a class can be named here only after it has been
// added.
Value mandatory(const ClassInfo& cls) {
  return Value::record({{"type", cls.asValue()}, {"mandatory", true}});
}

// T needs no common base, just an afterParse() to call: pzSoundBonuses has one without being a
// pzSound. The builder comes by reference, which is why the classes with a hook are built in a
// named variable, hooked and then added.
template <class T>
void afterParseHook(ClassBuilder<T>& builder) {
  builder.method("XMLish_AFTER_PARSE", [](T& object, Function::Args) { object.afterParse(); });
}

}  // namespace

void registerSoundClasses() {
  // The initialiser of a function-local static runs once, even when several threads arrive
  // together, so later calls register nothing. Should it throw, the static stays uninitialised and
  // the next call starts again from the first class.
  static const bool done = [] {
    // Every container finishes its work in its hook; a single sound is whole once read.
    ClassBuilder<pzSound>("sound.pzSound")
        .property("volume", &pzSound::configuredVolume, &pzSound::configureVolume)
        .statics("XMLish_ITEMS", Value::record({{"volume", nonNegative()}}))
        .add();

    // Kept because the group, the music and the effects below name this class as the type of their
    // sounds; it has to be added before them.
    const ClassInfo& single =
        ClassBuilder<pzSingleSound>("sound.pzSingleSound")
            .parent<pzSound>()
            .field("id", &pzSingleSound::id)
            .field("url", &pzSingleSound::url)
            .field("duration", &pzSingleSound::duration)
            .field("loopStart", &pzSingleSound::loopStart)
            .field("loopEnd", &pzSingleSound::loopEnd)
            .statics("XMLish_ITEMS", Value::record({{"url", Value::record({{"mandatory", true}})}}))
            .add();

    ClassBuilder<pzSoundGroup> group("sound.pzSoundGroup");
    group.parent<pzSound>()
        .field("prefix", &pzSoundGroup::prefix)
        .field("sounds", &pzSoundGroup::sounds)
        .field("duration", &pzSoundGroup::duration)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS",
                 Value::record({{"prefix", true},
                                {"sounds", Value::list({Value::record(
                                               {{"tag", "sound"}, {"type", single.asValue()}})})},
                                {"duration", nonNegative()}}));
    afterParseHook(group);
    group.add();

    // `id` is declared in pzSoundGroup, so `&pzSoundSequence::id` points to a member of that base;
    // giving std::string explicitly saves deducing the field type from it. The group's own
    // registration has no `id`, so it becomes a field here.
    const ClassInfo& sequence = ClassBuilder<pzSoundSequence>("sound.pzSoundSequence")
                                    .parent<pzSoundGroup>()
                                    .field<std::string>("id", &pzSoundSequence::id)
                                    .field("loop", &pzSoundSequence::loop)
                                    .add();

    // No parent is named because pzSoundBonuses is not a pzSound and has no volume of its own. The
    // field names match pzSoundBonuses::NAMES, which afterParse uses as the ids of the sounds.
    ClassBuilder<pzSoundBonuses> bonuses("sound.pzSoundBonuses");
    bonuses.field("bonus", &pzSoundBonuses::bonus)
        .field("freeze", &pzSoundBonuses::freeze)
        .field("chaos", &pzSoundBonuses::chaos)
        .field("mono", &pzSoundBonuses::mono)
        .field("poison", &pzSoundBonuses::poison)
        .field("promotion", &pzSoundBonuses::promotion)
        .field("psycho", &pzSoundBonuses::psycho)
        .field("rainbow", &pzSoundBonuses::rainbow)
        .field("birthday", &pzSoundBonuses::birthday);
    afterParseHook(bonuses);
    bonuses.add();

    ClassBuilder<pzSoundMusic> music("sound.pzSoundMusic");
    music.parent<pzSound>()
        .field("prefix", &pzSoundMusic::prefix)
        .field("gameVolume", &pzSoundMusic::gameVolume)
        .field("menuVolume", &pzSoundMusic::menuVolume)
        .field("fadeDuration", &pzSoundMusic::fadeDuration)
        .field("mainLoop", &pzSoundMusic::mainLoop)
        .field("die", &pzSoundMusic::die)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS", Value::record({{"prefix", true},
                                                {"gameVolume", zeroToOne()},
                                                {"menuVolume", zeroToOne()},
                                                {"fadeDuration", nonNegative()},
                                                {"mainLoop", mandatory(single)},
                                                {"die", mandatory(single)}}));
    afterParseHook(music);
    music.add();

    // `effect`, `color` and `food` are lists of sequences, which pzSoundEffects::readTable later
    // turns into tables by id.
    ClassBuilder<pzSoundEffects> effects("sound.pzSoundEffects");
    effects.parent<pzSound>()
        .field("prefix", &pzSoundEffects::prefix)
        .field("alarm", &pzSoundEffects::alarm)
        .field("foodInterval", &pzSoundEffects::foodInterval)
        .field("comboInterval", &pzSoundEffects::comboInterval)
        .field("bonuses", &pzSoundEffects::bonuses)
        .field("effect", &pzSoundEffects::effect)
        .field("color", &pzSoundEffects::color)
        .field("food", &pzSoundEffects::food)
        .statics("XMLish_ITEMS", Value::record({{"alarm", mandatory(single)},
                                                {"effect", Value::list({sequence.asValue()})},
                                                {"color", Value::list({sequence.asValue()})},
                                                {"food", Value::list({sequence.asValue()})},
                                                {"foodInterval", nonNegative()}}));
    afterParseHook(effects);
    effects.add();

    // musicVolume is a property with a setter, not a plain field, because pzSoundConfig::fadeTo
    // tweens it by this name and a new value must reach the sounds at once. Renaming it here means
    // renaming it in that record too.
    ClassBuilder<pzSoundConfig> config("sound.pzSoundConfig");
    config.parent<pzSound>()
        .field("prefix", &pzSoundConfig::prefix)
        .field("music", &pzSoundConfig::music)
        .field("effects", &pzSoundConfig::effects)
        .property("musicVolume", &pzSoundConfig::musicVolume, &pzSoundConfig::setMusicVolume)
        .statics("XMLish_EXPLICIT_ONLY", true)
        .statics("XMLish_ITEMS",
                 Value::record({{"prefix", true},
                                {"music", Value::record({{"mandatory", true}})},
                                {"effects", Value::record({{"mandatory", true}})}}));
    afterParseHook(config);
    config.add();
    return true;
  }();
  (void)done;
}

const ClassInfo& soundConfigClass() {
  registerSoundClasses();
  return *ClassRegistry::global().of<pzSoundConfig>();
}

}  // namespace zz
