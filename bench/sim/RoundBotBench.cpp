// The cost of simulated play: one virtual minute of classic rounds with each round bot after
// the menus, frame by frame as the simulator runs it. Reports the real time per virtual minute,
// which bounds how much play an end-to-end test can afford.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/pzManager.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sim/MenuPilot.hpp"
#include "sim/RoundBot.hpp"
#include "sim/TouchInput.hpp"
#include "store/pzSO.hpp"

namespace zz {
namespace {

constexpr double FRAME_MS = 40;
constexpr int MINUTE_FRAMES = 60 * 25;

void BM_VirtualMinuteOfPlay(benchmark::State& state, sim::Bot kind) {
  TraceCapture quiet;
  pzSO::setFolder(std::filesystem::temp_directory_path() / "zz-bench-bots");
  PackagedFiles::setFolder(ZZ_BENCH_PACKAGE_DIR);
  for (auto _ : state) {
    state.PauseTiming();
    {
      HeadlessPlatform platform{5};
      RecordingAudioDevice device{64};
      auto manager = std::make_shared<pzManager>();
      platform.stage().addChild(manager);
      manager->init();
      sim::TouchInput fingers(platform);
      sim::MenuPilot pilot(*manager, fingers, {});
      auto bot = sim::makeRoundBot(kind, *manager, fingers);
      auto frame = [&] {
        if (!pilot.frame() && bot) bot->frame();
        platform.advance(FRAME_MS);
      };
      for (int f = 0; f < 2000 && !manager->ready; ++f) frame();
      state.ResumeTiming();
      for (int f = 0; f < MINUTE_FRAMES; ++f) frame();
      state.PauseTiming();
      manager->removeFromParent();
    }
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, idle, sim::Bot::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, good, sim::Bot::Good)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, sloppy, sim::Bot::Sloppy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, monkey, sim::Bot::Monkey)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace zz
