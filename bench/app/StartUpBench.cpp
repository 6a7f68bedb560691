// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, from an empty stage to the engine's start, against its floor: reading every file
// that start-up opens, decoding its pictures and the sound the intro plays (its music), timed
// turn about in the same run. The files are those the game itself opened, caught by a wrapper
// around fopen. The game plays on the window's mixer (SDL's silent driver), so what it decodes
// of its sounds counts. `ratio` stops at the engine's start; `ratio_decoded` waits as well for
// the sounds that start-up has asked the decoder for, which go on decoding while the intro plays.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"
#include "support/BenchGame.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/ScopedStore.hpp"

namespace {

// Every file opened while `watching` is on, each once, in the order first opened: a file
// opened twice costs the floor one reading.
bool watching = false;
std::size_t opens = 0;  // while watching, every file opened, twice or not
std::vector<std::string>& opened() {
  static std::vector<std::string> paths;
  return paths;
}

template <class Open>
std::FILE* watchedOpen(const char* name, const char* path, const char* mode) {
  static auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
  if (watching) ++opens;
  if (watching && path && std::find(opened().begin(), opened().end(), path) == opened().end())
    opened().emplace_back(path);
  return real(path, mode);
}

}  // namespace

extern "C" std::FILE* fopen(const char* path, const char* mode) {
  return watchedOpen<std::FILE* (*)(const char*, const char*)>("fopen", path, mode);
}
extern "C" std::FILE* fopen64(const char* path, const char* mode) {
  return watchedOpen<std::FILE* (*)(const char*, const char*)>("fopen64", path, mode);
}

namespace zz {
namespace {

using bench::BenchGame;
using Clock = std::chrono::steady_clock;

// The game from its first frame until it traces "engine started"; false if it never does.
std::unique_ptr<BenchGame> startToEngine(TraceCapture& traces) {
  traces.clear();
  auto game = std::make_unique<BenchGame>(
      1, sim::Bot::Idle, sim::MenuChoices{.mode = pzMode::Classic}, BenchGame::Sound::Mixed);
  for (int frame = 0; frame < 2000; ++frame) {
    const std::size_t seen = traces.lines().size();
    game->frame();
    for (std::size_t i = seen; i < traces.lines().size(); ++i)
      if (traces.lines()[i].starts_with("engine started")) return game;
  }
  return nullptr;
}

std::string readWhole(const std::string& path) {
  std::string bytes;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return bytes;
  std::fseek(file.get(), 0, SEEK_END);
  bytes.resize(static_cast<std::size_t>(std::ftell(file.get())));
  std::rewind(file.get());
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  return bytes;
}

// The intro's sound: its music.
constexpr std::string_view INTRO_SOUND = "/music/mainLoop.mp3";

// The floor: each file read whole, each picture decoded by the image library into its own
// surface, the intro's sound by the mixer the game plays on.
std::size_t readAndDecode(const std::vector<std::string>& paths) {
  std::size_t pixels = 0;
  for (const auto& path : paths) {
    const std::string bytes = readWhole(path);
    if (path.ends_with(".png") || path.ends_with(".jpg")) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
      SDL_Surface* surface = path.ends_with(".png") ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
      SDL_RWclose(rw);
      if (surface) pixels += static_cast<std::size_t>(surface->w) * surface->h;
      SDL_FreeSurface(surface);
    } else if (path.ends_with(INTRO_SOUND)) {
      Mix_Chunk* chunk =
          Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (chunk) pixels += chunk->alen;
      Mix_FreeChunk(chunk);
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  return pixels;
}

void BM_StartUpAgainstReadingAndDecoding(benchmark::State& state) {
  TraceCapture traces;
  const auto storeFolder = std::filesystem::temp_directory_path() / "zz-bench-start-up";
  const test::ScopedStoreFolder store(storeFolder);
  const test::ScopedStoreSounds sounds(nullptr);
  const test::ScopedTipsSwitch tips({});
  const test::ScopedPackageFolder package(ZZ_BENCH_PACKAGE_DIR);
  opened().clear();
  opens = 0;
  watching = true;
  const bool started = startToEngine(traces) != nullptr;
  watching = false;
  if (!started) {
    state.SkipWithError("the game never started its engine");
    return;
  }
  Clock::duration goalTime{}, decodedTime{}, floorTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    auto game = startToEngine(traces);
    const auto started = Clock::now();
    // What start-up asked the decoder for (its music, what may play at any moment), done.
    while (game && game->mixer->decoding()) game->platform.runtime().loop().runPosted();
    const auto between = Clock::now();
    benchmark::DoNotOptimize(readAndDecode(opened()));
    const auto end = Clock::now();
    game.reset();  // the game's teardown is no part of its start-up
    goalTime += started - start;
    decodedTime += between - start;
    floorTime += end - between;
    state.SetIterationTime(std::chrono::duration<double>(started - start).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["files"] = static_cast<double>(opened().size());
  state.counters["opens"] = static_cast<double>(opens);
  state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / n;
  state.counters["ratio"] =
      static_cast<double>(goalTime.count()) / static_cast<double>(floorTime.count());
  state.counters["ratio_decoded"] =
      static_cast<double>(decodedTime.count()) / static_cast<double>(floorTime.count());
  std::filesystem::remove_all(storeFolder);
}
BENCHMARK(BM_StartUpAgainstReadingAndDecoding)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zz
