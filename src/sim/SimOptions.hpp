// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's command line: what the simulated player picks, how long the run lasts, what
// it records. Parsing never exits the process; a bad option comes back as a message.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "constants/pz.hpp"

namespace zz::sim {

enum class Bot { None, Idle, Good, Sloppy, Monkey, Tapper, Toddler, Switch };
enum class AfterGame { Retry, Menu };

struct Screenshot {
  double seconds = 0;
  std::string file;
};

struct SimOptions {
  std::uint64_t seed = 0;
  double seconds = 60;  // virtual seconds to run
  pzMode mode = pzMode::Classic;
  pzZibColor creature = pzZibColor::Yellow;
  std::string language;  // a language the game speaks; empty: the store's, else "en"
  Bot bot = Bot::Good;
  AfterGame afterGame = AfterGame::Retry;
  std::string inputFile;                // scripted input, empty for none
  std::vector<Screenshot> screenshots;  // in the order given
  std::string storeDir;                 // empty: a fresh temporary folder
  std::string analytics;                // empty: reports are traced, not sent
  bool timestamps = false;              // prefix each debug line with the virtual time
  bool parent = false;                  // the menu pilot knows the grown-ups' gate's answers
  bool reports = false;                 // the parents have turned the usage reports on
  bool printReport = false;             // the learning report after the log
  std::optional<int> playMinutes;       // the parents' play-time limit, stored as they set it
  bool help = false;
  bool fingerHelp = true;  // the game's help for small and unsteady fingers
};

struct SimOptionsResult {
  std::optional<SimOptions> options;
  std::string error;  // set when options is empty
};

// Reads the arguments after the program name. Unknown options, missing or malformed values,
// and values outside their choices give an error naming the option.
SimOptionsResult parseSimOptions(std::span<const std::string_view> args);

// The usage line (wrapped) printed after a bad option.
std::string simUsage();
// What --help and -h print: the usage, then every option with its meaning and default, then
// the exit codes.
std::string simHelp();

}  // namespace zz::sim
