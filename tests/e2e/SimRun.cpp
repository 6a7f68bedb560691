// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/SimRun.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

#include "support/TempFolder.hpp"

// Starts a program as a child process with its output on two pipes, and turns what it wrote and
// how it ended into a searchable result. The short form of runSim passes the built simulator's
// path to the long one, which adds a store, spawns the child, drains both pipes to their end and
// only then reaps it. That order matters: a child blocked on a full pipe would never exit, so
// waiting first could hang. The queries on the result all match plain substrings within a line.
extern char** environ;

namespace zz::test {

namespace {

// Both ends of a pipe, closed when it goes.
struct Pipe {
  // -1 marks an end that is closed, so closing twice is harmless: runSim closes the write ends
  // early and the destructor comes by again.
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    read = ends[0];
    write = ends[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  // A copy would close the same descriptors a second time, perhaps after the system had handed
  // their numbers to something else.
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void closeRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

// Reads both pipes to their end at once, so that a child filling one never waits on the other.
// `onOutput` is called after each read of standard output.
void drain(Pipe& out, Pipe& err, std::string& outText, std::string& errText,
           const std::function<void()>& onOutput) {
  pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
  std::string* into[2] = {&outText, &errText};
  Pipe* pipes[2] = {&out, &err};
  char buffer[65536];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    for (int i = 0; i < 2; ++i) {
      // A hang-up also sets revents without POLLIN, so any event leads to a read, which then
      // reports the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
        if (i == 0) onOutput();
      } else if (n == 0 || errno != EINTR) {
        pipes[i]->closeRead();
        // poll skips negative descriptors, so a finished pipe drops out while the other is still
        // read; the loop ends when both are -1.
        fds[i].fd = -1;
      }
    }
  }
}

// Empty lines in the middle are kept, but a final newline adds no entry: "a\n\nb\n" gives "a", ""
// and "b", and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool SimRun::has(std::string_view text) const { return find(text) < lines.size(); }

std::size_t SimRun::count(std::string_view text) const {
  return static_cast<std::size_t>(std::ranges::count_if(
      lines, [text](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::size_t SimRun::find(std::string_view text, std::size_t from) const {
  // `from` is clamped to the end, so a start past the last line finds nothing instead of forming
  // an invalid iterator.
  auto it = std::find_if(
      lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
      [text](const std::string& l) { return l.find(text) != std::string::npos; });
  return static_cast<std::size_t>(it - lines.begin());
}

SimRun runSim(std::vector<std::string> args, SimRunOptions options) {
  return runSim(ZZ_SIM_PATH, std::move(args), options);
}

SimRun runSim(const std::string& program, std::vector<std::string> args, SimRunOptions options) {
  // Lives until this function returns, so the folder is removed only after the child has been
  // reaped.
  std::optional<TempFolder> store;
  if (!options.simulatorsStore && std::ranges::find(args, "--store") == args.end()) {
    store.emplace();
    args.insert(args.begin(), {"--store", store->path().string()});
  }
  std::vector<std::string> command{program};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `command`, which must therefore stay unchanged until
  // the spawn.
  for (auto& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);

  Pipe out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out.read);
  posix_spawn_file_actions_addclose(&actions, err.read);
  pid_t child = 0;
  // argv[0] is used as a path, without a search of PATH. The error comes back as the return value,
  // not in errno.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    throw std::runtime_error(std::string("cannot start zibzib-sim: ") + std::strerror(spawned));
  // Only the child writes now, so the reads end when it does.
  out.closeWrite();
  err.closeWrite();

  SimRun run;
  std::string outText;
  bool signalled = false;
  drain(out, err, outText, run.err, [&] {
    if (options.stopSignal == 0 || signalled) return;
    signalled = true;
    // The child is not reaped until drain returns, so its pid still belongs to it here even if it
    // has already exited.
    kill(child, options.stopSignal);
  });
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by SIGTERM (15) gives 143, as a shell would report it.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.lines = splitLines(outText);
  return run;
}

}  // namespace zz::test
