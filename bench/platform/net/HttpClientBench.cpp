// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame pays for the network: one poll of the HTTP client while requests wait on a
// server that does not answer (the worst case for a blocking design).

#include <benchmark/benchmark.h>

#include "platform/net/HttpClient.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/LoopbackHttpServer.hpp"

namespace zz {
namespace {

void BM_PollWithRequestsInFlight(benchmark::State& state) {
  test::LoopbackHttpServer silent({200, "", true});
  HeadlessRuntime rt;
  HttpClient client;
  for (int i = 0; i < state.range(0); ++i) client.get(silent.url("/slow"), [](URLResponse) {});
  for (auto _ : state) client.poll();
  state.counters["transfers"] = static_cast<double>(client.activeTransfers());
}
BENCHMARK(BM_PollWithRequestsInFlight)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
