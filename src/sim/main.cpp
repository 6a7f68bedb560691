// zibzib-sim: the game headless, at full speed, for tests and for looking at the game without
// a window. Exit codes: 0 the run ended, 1 an error (the message on stderr), 2 a bad option
// or input script (the message and, for options, the usage on stderr); a crash ends the
// process by its signal after a one-line message.

#include <signal.h>
#include <unistd.h>

#include <exception>
#include <iostream>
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

extern "C" void onCrash(int signal) {
  std::string_view message = signal == SIGSEGV ? SEGV : signal == SIGABRT ? ABRT : signal == SIGFPE ? FPE : BUS;
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, message.data(), message.size());
  // The handler was reset on entry: the signal now ends the process as it would have.
  raise(signal);
}

void reportCrashes() {
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  reportCrashes();
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  zz::sim::SimOptionsResult parsed = zz::sim::parseSimOptions(args);
  if (!parsed.options) {
    std::cerr << "zibzib-sim: " << parsed.error << '\n' << zz::sim::simUsage();
    return zz::sim::Simulator::BAD_INPUT;
  }
  if (parsed.options->help) {
    std::cout << zz::sim::simUsage();
    return 0;
  }
  try {
    return zz::sim::Simulator(std::move(*parsed.options)).run();
  } catch (const std::exception& e) {
    std::cerr << "zibzib-sim: " << e.what() << '\n';
    return zz::sim::Simulator::FAILED;
  }
}
