// The game's own sound configuration (`sounds/sound.xml`, read into the sound classes as the
// sound manager reads it) against its floor: the parser and a plain walk of the same text.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "lib/parsing/XMLish.hpp"
#include "sound/SoundClasses.hpp"
#include "support/AgainstFloor.hpp"
#include "support/PlainXmlWalk.hpp"

namespace zz {
namespace {

std::string soundXml() {
  std::ifstream in(std::string(ZZ_PACKAGE_DIR) + "/sounds/sound.xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_SoundXmlAgainstPlainWalk(benchmark::State& state) {
  const std::string plain = soundXml();
  if (plain.empty()) {
    state.SkipWithError("no sounds/sound.xml in the package folder");
    return;
  }
  const Value text = plain;
  const Value instructions = soundConfigClass().asValue();
  bench::againstFloor(
      state, [&] { benchmark::DoNotOptimize(XMLish::parse(text, instructions)); }, [&] { bench::plainXmlWalk(plain); });
}
BENCHMARK(BM_SoundXmlAgainstPlainWalk)->UseManualTime();

// The reader alone, for a profile of its own costs.
void BM_SoundXmlReader(benchmark::State& state) {
  const Value text = soundXml();
  const Value instructions = soundConfigClass().asValue();
  for (auto _ : state) benchmark::DoNotOptimize(XMLish::parse(text, instructions));
}
BENCHMARK(BM_SoundXmlReader);

}  // namespace
}  // namespace zz
