// SPDX-License-Identifier: GPL-3.0-or-later
// What the game pays, on its one thread, for the store and the usage reports: a best read on a
// screen, a counter written (each write is committed to disk before the call returns) against
// its floor, one synchronised write of 200 bytes in the same folder, and a game report
// composed, signed and traced.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"
#include "support/AgainstFloor.hpp"
#include "support/ScopedStore.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// A store in a fresh temporary folder, closed again when the benchmark ends.
struct BenchStore {
  HeadlessRuntime rt;
  test::TempPackageFolder folder;
  test::ScopedStoreFolder store{folder.path() / "data"};
};

void BM_ReadBest(benchmark::State& state) {
  BenchStore store;
  pzSO::resetBestSO("scoreclassic", 1200);
  for (auto _ : state) benchmark::DoNotOptimize(pzSO::getBestFromSO("scoreclassic", 900));
}
BENCHMARK(BM_ReadBest)->Unit(benchmark::kMicrosecond);

void BM_CountAnEventAgainstOneSync(benchmark::State& state) {
  BenchStore store;
  const auto floorFile = store.folder.path() / "floor.bin";
  const int fd = ::open(floorFile.c_str(), O_WRONLY | O_CREAT, 0600);
  if (fd < 0) {
    state.SkipWithError("no file for the floor");
    return;
  }
  std::array<char, 200> bytes{};
  bool synced = true;
  bench::againstFloor(
      state, [] { benchmark::DoNotOptimize(pzSO::sessionCount(1)); },
      [&] {
        ++bytes[0];
        synced &= ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) &&
                  ::fdatasync(fd) == 0;
      });
  ::close(fd);
  if (!synced) state.SkipWithError("the floor's write failed");
}
BENCHMARK(BM_CountAnEventAgainstOneSync)->Unit(benchmark::kMicrosecond)->UseManualTime();

class QuietGame : public pzReportSource {
 public:
  bool ready() const override { return true; }
  std::string mode() const override { return "classic"; }
  std::string avatar() const override { return "yellow"; }
  void calcTime() override {}
  Counters counters() const override { return {61, 20, 3, 2, 1, 14, 1, 4, 2}; }
  int score() const override { return 1250; }
  int level() const override { return 3; }
};

// A pause report without a server: everything but the transfer, the store's count included.
void BM_PauseReport(benchmark::State& state) {
  BenchStore store;
  QuietGame game;
  TraceCapture quiet;
  pzLogger logger(game, {"", "k7Zq2mPx9T"});
  logger.onStartGame();
  for (auto _ : state) {
    logger.onPauseGame();
    quiet.clear();
  }
}
BENCHMARK(BM_PauseReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
