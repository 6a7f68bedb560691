// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built zibzib-sim as a child process, the way a developer runs it, and collects what
// it wrote. Every run gets a fresh store folder of its own unless its arguments name one with
// --store (tests that follow the store across runs share a TempFolder).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zz::test {

struct SimRun {
  int exitCode = -1;               // the exit status; 128 + the signal when one ended it
  std::vector<std::string> lines;  // standard output, one entry a line (the debug log)
  std::string err;                 // standard error, as written

  // Whether some line contains `text`.
  bool has(std::string_view text) const;
  // How many lines contain `text`.
  std::size_t count(std::string_view text) const;
  // The index of the first line from `from` on containing `text`, or lines.size() when none
  // does.
  std::size_t find(std::string_view text, std::size_t from = 0) const;
};

struct SimRunOptions {
  // Sent to the run once it has written its first line of output; 0 sends nothing.
  int stopSignal = 0;
  // Leaves the store to the simulator (a temporary folder of its own) instead of a fresh
  // --store folder.
  bool simulatorsStore = false;
};

// Runs zibzib-sim with `args` (the arguments after the program name) until it ends. A
// process that cannot be started is a std::runtime_error.
SimRun runSim(std::vector<std::string> args, SimRunOptions options = {});
// The same with the simulator `program` (a copy of the built one, in a package folder of the
// test's own).
SimRun runSim(const std::string& program, std::vector<std::string> args,
              SimRunOptions options = {});

}  // namespace zz::test
