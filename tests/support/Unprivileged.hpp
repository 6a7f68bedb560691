// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process that may not pass file permissions (root drops to
// the unprivileged "nobody"), so that the test meets a file or folder the game may not open or
// write, as a player's process would. The child reports what went wrong as text.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zz::test {

// What `body` found wrong (empty: nothing), run without privileges in a child process.
inline std::string unprivileged(const std::function<std::string()>& body) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return "no pipe";
  pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(pipefd[0]);
    std::string found;
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      found = "cannot drop privileges";
    } else {
      found = body();
    }
    std::size_t done = 0;
    while (done < found.size()) {
      ssize_t n = write(pipefd[1], found.data() + done, found.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipefd[1]);
  std::string found;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipefd[0], buffer, sizeof buffer)) > 0)
    found.append(buffer, static_cast<std::size_t>(n));
  close(pipefd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) found += " (the child did not finish)";
  return found;
}

}  // namespace zz::test
