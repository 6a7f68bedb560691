// SPDX-License-Identifier: GPL-3.0-or-later
// zibzib-sim: the game headless, at full speed, for tests and for looking at the game without
// a window. Exit codes: 0 the run ended, 1 an error (the message on stderr; also a game that
// ended on its repair screen), 2 a bad option or input script (the message and, for options,
// the usage on stderr), 130 and 143 a run stopped by SIGINT or SIGTERM (cleanly, its temporary
// store removed); a crash ends the process by its signal after a one-line message.

#include <signal.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

#include "sim/SimOptions.hpp"
#include "sim/Simulator.hpp"

namespace {

// Only write(2) is safe once memory may be broken, so the messages are made in advance.
constexpr std::string_view SEGV = "zibzib-sim: crashed (SIGSEGV, bad memory access)\n";
constexpr std::string_view ABRT = "zibzib-sim: crashed (SIGABRT, aborted)\n";
constexpr std::string_view FPE = "zibzib-sim: crashed (SIGFPE, arithmetic fault)\n";
constexpr std::string_view BUS = "zibzib-sim: crashed (SIGBUS, bus error)\n";

constexpr int CRASHES[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};
// What each signal did before: the default action, or a sanitizer's report in such a build.
struct sigaction previous[std::size(CRASHES)];

extern "C" void onCrash(int signal) {
  std::string_view message = signal == SIGSEGV   ? SEGV
                             : signal == SIGABRT ? ABRT
                             : signal == SIGFPE  ? FPE
                                                 : BUS;
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, message.data(), message.size());
  // The signal now does what it would have done without us: it ends the process.
  for (std::size_t i = 0; i < std::size(CRASHES); ++i) {
    if (CRASHES[i] == signal) sigaction(signal, &previous[i], nullptr);
  }
  raise(signal);
}

void reportCrashes() {
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(CRASHES); ++i) sigaction(CRASHES[i], &action, &previous[i]);
}

extern "C" void onStop(int signal) { zz::sim::Simulator::requestStop(signal); }

// Installed before the platform starts, so that its libraries leave the handlers in place.
void stopOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  reportCrashes();
  stopOnInterrupt();
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  zz::sim::SimOptionsResult parsed = zz::sim::parseSimOptions(args);
  if (!parsed.options) {
    std::cerr << "zibzib-sim: " << parsed.error << '\n' << zz::sim::simUsage();
    return zz::sim::Simulator::BAD_INPUT;
  }
  if (parsed.options->help) {
    std::cout << zz::sim::simHelp();
    return 0;
  }
  try {
    return zz::sim::Simulator(std::move(*parsed.options)).run();
  } catch (const std::exception& e) {
    std::cerr << "zibzib-sim: " << e.what() << '\n';
    return zz::sim::Simulator::FAILED;
  }
}
