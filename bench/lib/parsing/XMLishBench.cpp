// SPDX-License-Identifier: GPL-3.0-or-later
// The XML reader against the parser it stands on: a packed sheet's 105 "SubTexture" records
// and a sound configuration of about 150 objects, each read three ways from the same text:
// the parser alone, the parser plus a plain hand-written walk that fills the same records,
// and the declarative reader, which is also measured turn about with the plain walk, its
// floor, for the ratio.

#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "lib/parsing/XMLish.hpp"
#include "support/AgainstFloor.hpp"
#include "support/PlainXmlWalk.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

// One set of parser options for the parser-only runs and both plain walks, so that the difference
// between their times is the walk and not a different parse. With parse_fragment the parser also
// accepts text without a single root element.
constexpr unsigned PUGI_OPTIONS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                  pugi::parse_trim_pcdata | pugi::parse_fragment;

std::string sheetText() {
  std::string xml = "<TextureAtlas imagePath='food.png'>\n";
  for (int i = 0; i < 105; ++i) {
    std::string n = std::to_string(i);
    // Values are derived from the index, so the records differ yet every run gets the same text.
    // For i = 30: x is 1110 % 1024 = 86, y is 1590 % 1024 = 566, height is 80 + 3 = 83 and frameX
    // is '-2'.
    xml += "  <SubTexture name='food" + n + "' x='" + std::to_string(i * 37 % 1024) + "' y='" +
           std::to_string(i * 53 % 1024) + "' width='96' height='" + std::to_string(80 + i % 9) +
           "' frameX='-" + std::to_string(i % 7) +
           "' frameY='-3' frameWidth='102' "
           "frameHeight='96'/>\n";
  }
  return xml + "</TextureAtlas>\n";
}

// 6 objects around 24 sequences of 1 + 5: 150 objects.
std::string configText() {
  // The six objects outside the sequences are sounds, music, mainLoop, die, effects and alarm.
  std::string xml =
      "<sounds prefix='sounds/' volume='1'>\n"
      "  <music prefix='music/' gameVolume='0.6' menuVolume='0.8' fadeDuration='1.5'>\n"
      "    <mainLoop url='loop.mp3' loopStart='0.1' loopEnd='30.2'/><die url='die.mp3'/>\n"
      "  </music>\n"
      "  <effects prefix='effects/' foodInterval='0.4' comboInterval='0.3'>\n"
      "    <alarm url='alarm.mp3' volume='0.7'/>\n";
  for (int s = 0; s < 24; ++s) {
    // Kind follows s % 2 and loop follows s % 3, so any six sequences in a row hold all four
    // pairings: s = 3 is an effect with loop 'no', s = 4 a color with loop 'yes'.
    const char* kind = s % 2 ? "effect" : "color";
    xml += std::string("    <") + kind + " id='seq" + std::to_string(s) + "' loop='" +
           (s % 3 ? "yes" : "no") + "' duration='2'>";
    for (int k = 0; k < 5; ++k)
      xml += "<sound url='s" + std::to_string(s) + "_" + std::to_string(k) +
             ".mp3' volume='0.9' duration='1.25'/>";
    xml += std::string("</") + kind + ">\n";
  }
  return xml + "  </effects>\n</sounds>\n";
}

// Filled by position in sheetPlainWalk, so the order of the fields must stay that of the braces
// there. The name is an owned copy, since pugixml's strings die with the document.
struct PlainTile {
  std::string name;
  double x, y, width, height, frameX, frameY, frameWidth, frameHeight;
};

void parseOnly(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // Made inside the loop, so freeing the tree is timed along with building it, as it is in the
    // plain walks.
    pugi::xml_document doc;
    // load_buffer parses a copy of its own, which leaves the text intact for the next pass.
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), PUGI_OPTIONS));
  }
}

void BM_SheetParserOnly(benchmark::State& state) { parseOnly(state, sheetText()); }

void sheetPlainWalk(const std::string& text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size(), PUGI_OPTIONS);
  std::vector<PlainTile> tiles;
  // Takes only direct children of the root with this name. A root without them gives an empty
  // vector.
  for (pugi::xml_node t : doc.document_element().children("SubTexture")) {
    // The frame offsets change sign on the way in: frameX='-2' is stored as 2. An absent attribute
    // would read as an empty string or 0.
    tiles.push_back({t.attribute("name").value(), t.attribute("x").as_double(),
                     t.attribute("y").as_double(), t.attribute("width").as_double(),
                     t.attribute("height").as_double(), -t.attribute("frameX").as_double(),
                     -t.attribute("frameY").as_double(), t.attribute("frameWidth").as_double(),
                     t.attribute("frameHeight").as_double()});
  }
  // Makes the records count as used, so that filling them is not optimised away.
  benchmark::DoNotOptimize(tiles.data());
}

void BM_SheetPlainWalk(benchmark::State& state) {
  const std::string text = sheetText();
  for (auto _ : state) sheetPlainWalk(text);
}

void BM_SheetReader(benchmark::State& state) {
  // The text and the instructions become Values before the loop, which leaves only the parse in
  // the measured time.
  const Value text = sheetText();
  const Value instructions = samples::tileSheetInstructions();
  for (auto _ : state) benchmark::DoNotOptimize(XMLish::parse(text, instructions));
}

void BM_ConfigParserOnly(benchmark::State& state) { parseOnly(state, configText()); }

void configPlainWalk(const std::string& text) { bench::plainXmlWalk(text, PUGI_OPTIONS); }

void BM_ConfigPlainWalk(benchmark::State& state) {
  const std::string text = configText();
  for (auto _ : state) configPlainWalk(text);
}

void BM_ConfigReader(benchmark::State& state) {
  const Value text = configText();
  const Value instructions = samples::configClass().asValue();
  for (auto _ : state) benchmark::DoNotOptimize(XMLish::parse(text, instructions));
}

void BM_SheetReaderAgainstPlainWalk(benchmark::State& state) {
  const std::string plain = sheetText();
  // Both sides read equal content, each in the form it takes: a Value for the reader, a
  // std::string for the walk.
  const Value text = plain;
  const Value instructions = samples::tileSheetInstructions();
  bench::againstFloor(
      state, [&] { benchmark::DoNotOptimize(XMLish::parse(text, instructions)); },
      [&] { sheetPlainWalk(plain); });
}

void BM_ConfigReaderAgainstPlainWalk(benchmark::State& state) {
  const std::string plain = configText();
  const Value text = plain;
  const Value instructions = samples::configClass().asValue();
  bench::againstFloor(
      state, [&] { benchmark::DoNotOptimize(XMLish::parse(text, instructions)); },
      [&] { configPlainWalk(plain); });
}

// The loop holds both the reader and its floor, so the library's own clock would add the two
// together. Manual time reports what the benchmark hands over instead.
BENCHMARK(BM_SheetReaderAgainstPlainWalk)->UseManualTime();
BENCHMARK(BM_ConfigReaderAgainstPlainWalk)->UseManualTime();
BENCHMARK(BM_SheetParserOnly);
BENCHMARK(BM_SheetPlainWalk);
BENCHMARK(BM_SheetReader);
BENCHMARK(BM_ConfigParserOnly);
BENCHMARK(BM_ConfigPlainWalk);
BENCHMARK(BM_ConfigReader);

}  // namespace
}  // namespace zz
