// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/MutedStderr.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zz {

// Points standard error at /dev/null and keeps a duplicate of its old descriptor in `_saved`,
// where -1 means there is nothing for restore() to undo.
MutedStderr::MutedStderr(bool muted) {
  if (!muted) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;  // then the notes stay visible: nothing else changes
  std::fflush(stderr);
  _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (_saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
    close(_saved);
    _saved = -1;
  }
  close(nowhere);
}

MutedStderr::~MutedStderr() { restore(); }

void MutedStderr::restore() {
  if (_saved < 0) return;
  // Text still buffered must leave while the descriptor is muted, or it would show afterwards.
  std::fflush(stderr);
  dup2(_saved, STDERR_FILENO);
  close(_saved);
  _saved = -1;
}

}  // namespace zz
