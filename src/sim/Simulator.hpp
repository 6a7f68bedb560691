// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole run of the game headless: the real game (the same manager, scripts, assets and
// rules) on the headless platform at full speed, played by the options' pilot and bot or by
// a scripted input file, for a span of virtual time or until the game quits (a "close" in the
// input, or an "escape" while the child lock is on, and the gate's right answer). The debug log
// goes to standard output, each line prefixed with the virtual time when the options ask for it:
//
//   [  12.340] Selected Color: red false
//
// (seconds, right-aligned in eight characters with three decimals). Two runs with the same
// options print the same lines: the only figure that depends on the machine, the memory
// trace, reads 0. Reports still under way when the time is up get up to 3 s of real time to
// reach the server.
//
// The run reads the package folder beside the executable (the packaged files' own default)
// and keeps the local store in `--store DIR` (created when missing) or in a temporary folder
// removed at the end. SIGINT and SIGTERM end a run the same way, cleanly, with the exit code
// 130 or 143.

#include <optional>
#include <string>
#include <string_view>

#include "sim/SimOptions.hpp"

namespace zz::sim {

class Simulator {
 public:
  // Exit codes of run().
  static constexpr int RUN_ENDED = 0;  // the virtual time is up
  static constexpr int FAILED = 1;     // a screenshot could not be written
  static constexpr int BAD_INPUT = 2;  // an option's value or the input script cannot be used

  explicit Simulator(SimOptions options);

  // Asks the run under way to stop at the end of its frame, as if its time were up but
  // without waiting for reports; run() then returns 128 + `signal`. Safe inside a signal
  // handler (it only stores the number).
  static void requestStop(int signal);

  // Runs the game and returns the process's exit code; what went wrong is written to the
  // standard error, prefixed "zibzib-sim: ". What the game itself throws goes up to the
  // caller.
  int run();

 private:
  SimOptions _options;
};

// The usage-report endpoint of the analytics server `server`: "https://", a host name (letters,
// digits, dots and dashes) and an optional port, followed by "/AnalyticsWeb/el"; "http://"
// only to a loopback host (localhost, 127.x.x.x), since plain http is for tests on this machine.
// None for anything else (a path, a query, credentials, another scheme, plain http elsewhere).
std::optional<std::string> analyticsEndpoint(std::string_view server);

}  // namespace zz::sim
