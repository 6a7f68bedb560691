// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own sound configuration (`sounds/sound.xml`, read into the sound classes as the
// sound manager reads it) against its floor: the parser and a plain walk of the same text. The
// same objects filled by hand against the same floor tell the classes' own share from the
// reader's, and the same text read into plain records of its shape the reader's own cost.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "lib/parsing/XMLish.hpp"
#include "sound/SoundClasses.hpp"
#include "sound/pzSoundConfig.hpp"
#include "support/AgainstFloor.hpp"
#include "support/PlainXmlWalk.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

std::string soundXml() {
  std::ifstream in(std::string(ZZ_PACKAGE_DIR) + "/sounds/sound.xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file read by the reader into objects of cls, against the floor.
void readerAgainstPlainWalk(benchmark::State& state, const ClassInfo& cls) {
  const std::string plain = soundXml();
  if (plain.empty()) {
    state.SkipWithError("no sounds/sound.xml in the package folder");
    return;
  }
  const Value text = plain;
  const Value instructions = cls.asValue();
  bench::againstFloor(
      state, [&] { benchmark::DoNotOptimize(XMLish::parse(text, instructions)); },
      [&] { bench::plainXmlWalk(plain); });
}

void BM_SoundXmlAgainstPlainWalk(benchmark::State& state) {
  readerAgainstPlainWalk(state, soundConfigClass());
}
BENCHMARK(BM_SoundXmlAgainstPlainWalk)->UseManualTime();

// The same objects filled by hand from the parsed tree, with their own hooks: what the classes
// themselves cost, whatever reads them.
double numberOr(pugi::xml_node n, const char* name, double absent) {
  pugi::xml_attribute a = n.attribute(name);
  return a ? a.as_double() : absent;
}

std::shared_ptr<pzSingleSound> singleOf(pugi::xml_node n) {
  auto s = std::make_shared<pzSingleSound>();
  s->id = n.attribute("id").value();
  s->url = n.attribute("url").value();
  s->volume = numberOr(n, "volume", 1);
  s->loopStart = numberOr(n, "loopStart", 0);
  s->loopEnd = numberOr(n, "loopEnd", 0);
  s->afterParse();
  return s;
}

Value sequenceOf(pugi::xml_node n) {
  auto q = std::make_shared<pzSoundSequence>();
  q->id = n.attribute("id").value();
  q->volume = numberOr(n, "volume", 1);
  q->sounds = std::make_shared<List>();
  for (pugi::xml_node c : n.children("sound")) q->sounds->push_back(Value(singleOf(c)));
  q->afterParse();
  return q;
}

std::shared_ptr<pzSoundConfig> handFilled(const std::string& text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  pugi::xml_node root = doc.document_element();
  auto config = std::make_shared<pzSoundConfig>();
  pugi::xml_node m = root.child("music");
  auto music = std::make_shared<pzSoundMusic>();
  music->menuVolume = numberOr(m, "menuVolume", music->menuVolume);
  music->gameVolume = numberOr(m, "gameVolume", music->gameVolume);
  music->mainLoop = singleOf(m.child("mainLoop"));
  music->die = singleOf(m.child("die"));
  music->afterParse();
  pugi::xml_node e = root.child("effects");
  auto effects = std::make_shared<pzSoundEffects>();
  effects->volume = numberOr(e, "volume", 1);
  effects->foodInterval = numberOr(e, "foodInterval", 5);
  effects->comboInterval = numberOr(e, "comboInterval", 5);
  auto& b = *effects->bonuses;
  std::shared_ptr<pzSingleSound>* bonusFields[] = {&b.bonus,  &b.freeze,  &b.chaos,
                                                   &b.mono,   &b.poison,  &b.promotion,
                                                   &b.psycho, &b.rainbow, &b.birthday};
  std::size_t i = 0;
  for (pugi::xml_node c : e.child("bonuses").children()) *bonusFields[i++] = singleOf(c);
  b.afterParse();
  effects->alarm = singleOf(e.child("alarm"));
  effects->effect = std::make_shared<List>();
  effects->color = std::make_shared<List>();
  effects->food = std::make_shared<List>();
  for (pugi::xml_node c : e.children()) {
    const std::string_view tag = c.name();
    if (tag == "effect") effects->effect->push_back(sequenceOf(c));
    if (tag == "color") effects->color->push_back(sequenceOf(c));
    if (tag == "food") effects->food->push_back(sequenceOf(c));
  }
  effects->afterParse();
  config->music = music;
  config->effects = effects;
  config->afterParse();
  return config;
}

void BM_SoundXmlHandFilledAgainstPlainWalk(benchmark::State& state) {
  const std::string plain = soundXml();
  bench::againstFloor(
      state, [&] { benchmark::DoNotOptimize(handFilled(plain)); },
      [&] { bench::plainXmlWalk(plain); });
}
BENCHMARK(BM_SoundXmlHandFilledAgainstPlainWalk)->UseManualTime();

// The same text read into plain records of its shape, each with its fields and a hook that sets
// its level and nothing else: the reader's own cost on this file, whatever classes it fills.
void BM_SoundXmlPlainRecordsAgainstPlainWalk(benchmark::State& state) {
  readerAgainstPlainWalk(state, samples::configClass());
}
BENCHMARK(BM_SoundXmlPlainRecordsAgainstPlainWalk)->UseManualTime();

// The floor alone, in a heap that no reading has just churned: beside the reader it costs what
// the reader's own allocations leave it to cost.
void BM_SoundXmlPlainWalk(benchmark::State& state) {
  const std::string plain = soundXml();
  for (auto _ : state) bench::plainXmlWalk(plain);
}
BENCHMARK(BM_SoundXmlPlainWalk);

// The reader alone, for a profile of its own costs.
void BM_SoundXmlReader(benchmark::State& state) {
  const Value text = soundXml();
  const Value instructions = soundConfigClass().asValue();
  for (auto _ : state) benchmark::DoNotOptimize(XMLish::parse(text, instructions));
}
BENCHMARK(BM_SoundXmlReader);

}  // namespace
}  // namespace zz
