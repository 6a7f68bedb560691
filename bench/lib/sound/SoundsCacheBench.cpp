// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the game's 144 sounds: the whole path (packaged file read, decode, cache events)
// against SDL_mixer decoding the same files alone, the floor. Both read the sounds the build
// generated into the package folder.

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/Record.hpp"
#include "lib/sound/SoundsCache.hpp"
#include "platform/audio/MixerAudioDevice.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

// The game's own sounds, as the build generates them into the package folder.
const std::vector<std::string>& soundFiles() {
  // The folder is walked on the first call only. Later calls, from either benchmark, get the same
  // list.
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ZZ_PACKAGE_DIR "/sounds")) {
      if (entry.path().extension() == ".mp3") {
        // Kept relative to the package folder: the mixer's loop puts the folder back in front,
        // while the cache is given the names as they are.
        out.push_back(std::filesystem::relative(entry.path(), ZZ_PACKAGE_DIR).string());
      }
    }
    // Directory iteration has no specified order. Sorting gives both benchmarks the same sequence
    // in every run.
    std::sort(out.begin(), out.end());
    // An empty list would otherwise time loops that decode nothing.
    if (out.empty())
      throw std::runtime_error("no sounds in " ZZ_PACKAGE_DIR "/sounds: build the assets first");
    return out;
  }();
  return files;
}

void BM_MixerDecodeAlone(benchmark::State& state) {
  // The hint has to come before the audio subsystem starts, because SDL picks its driver then. The
  // dummy driver needs no sound hardware.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  Mix_Init(MIX_INIT_MP3);
  // Must be open before the first load: the mixer converts each sound to the opened format as it
  // decodes, and that conversion is part of the floor.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    throw std::runtime_error(Mix_GetError());
  for (auto _ : state) {
    for (const auto& name : soundFiles()) {
      auto file = std::string(ZZ_PACKAGE_DIR "/") + name;
      // The final 1 hands the file over to the mixer, which closes it.
      Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
      if (!chunk) throw std::runtime_error(Mix_GetError());
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(soundFiles().size()));
}
BENCHMARK(BM_MixerDecodeAlone)->Unit(benchmark::kMillisecond);

void BM_SoundsCacheLoadsAll(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const test::ScopedPackageFolder package(ZZ_PACKAGE_DIR);
  HeadlessRuntime rt;
  // Declared after the runtime whose loop it uses, and so destroyed before it.
  MixerAudioDevice device(rt.loop());
  auto description = Record::make();
  // Each path is both the key and the value of its entry.
  for (const auto& file : soundFiles()) description->set(file, file);
  for (auto _ : state) {
    // A new cache each pass, so no pass starts with the sounds of the one before.
    SoundsCache cache;
    bool loaded = false;
    // Added before loadSounds so that the event cannot be missed. An event that is not ready
    // leaves the flag false.
    cache.addEventListener(SoundsCacheEvent::LOADED, Listener::of([&](const Event& e) {
                             loaded = static_cast<const SoundsCacheEvent&>(e).ready();
                           }));
    cache.loadSounds(Value(description));
    // Runs the runtime until the listener sets the flag or the limit is reached; the check below
    // tells which.
    rt.runUntil([&] { return loaded; }, 1000);
    if (!loaded) throw std::runtime_error("the sounds did not load");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(soundFiles().size()));
}
BENCHMARK(BM_SoundsCacheLoadsAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zz
