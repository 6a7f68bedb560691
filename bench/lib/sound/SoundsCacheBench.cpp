// Loading the game's 144 sounds: the whole path (packaged file read, decode, cache events)
// against SDL_mixer decoding the same files alone, the floor.

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "lib/core/Record.hpp"
#include "lib/sound/SoundsCache.hpp"
#include "platform/audio/MixerAudioDevice.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "support/Mp3Fixture.hpp"

namespace zz {
namespace {

constexpr int SOUNDS = 144;

// 144 short tones of 0.3 to 1.7 s, as the game's effects and spoken names are, written once.
const std::filesystem::path& soundFolder() {
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / "zz-bench-sounds";
    std::filesystem::create_directories(dir / "sounds");
    for (int i = 0; i < SOUNDS; ++i) {
      auto file = dir / "sounds" / ("s" + std::to_string(i) + ".mp3");
      if (!std::filesystem::exists(file)) {
        std::ofstream(file, std::ios::binary) << test::mp3ToneText(300 + 10 * i, 220 + 5 * i);
      }
    }
    return dir;
  }();
  return folder;
}

void BM_MixerDecodeAlone(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) throw std::runtime_error(Mix_GetError());
  const auto& dir = soundFolder();
  for (auto _ : state) {
    for (int i = 0; i < SOUNDS; ++i) {
      auto file = dir / "sounds" / ("s" + std::to_string(i) + ".mp3");
      Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
      if (!chunk) throw std::runtime_error(Mix_GetError());
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.SetItemsProcessed(state.iterations() * SOUNDS);
}
BENCHMARK(BM_MixerDecodeAlone)->Unit(benchmark::kMillisecond);

void BM_SoundsCacheLoadsAll(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  PackagedFiles::setFolder(soundFolder());
  HeadlessRuntime rt;
  MixerAudioDevice device(rt.loop());
  auto description = Record::make();
  for (int i = 0; i < SOUNDS; ++i) {
    description->set("s" + std::to_string(i), "sounds/s" + std::to_string(i) + ".mp3");
  }
  for (auto _ : state) {
    SoundsCache cache;
    bool loaded = false;
    cache.addEventListener(SoundsCacheEvent::LOADED, Listener::of([&](const Event& e) {
      loaded = static_cast<const SoundsCacheEvent&>(e).ready();
    }));
    cache.loadSounds(Value(description));
    rt.runUntil([&] { return loaded; }, 1000);
    if (!loaded) throw std::runtime_error("the sounds did not load");
  }
  state.SetItemsProcessed(state.iterations() * SOUNDS);
}
BENCHMARK(BM_SoundsCacheLoadsAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zz
