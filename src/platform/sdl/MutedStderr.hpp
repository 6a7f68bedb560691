// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps standard error off the terminal while it lives, or until restore(): starting SDL's
// video and audio makes the system's libraries (the sound library, the window system's client)
// write their own notes there, such as a missing sound card, which a player cannot act on and
// which the game already reports in its own words. Nothing of the game's goes to standard error
// while it is muted (its trace goes to standard output). Not muted when `muted` is false.

namespace zz {

class MutedStderr {
 public:
  explicit MutedStderr(bool muted);
  ~MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

  // Standard error goes back where it went before; once is enough.
  void restore();

 private:
  int _saved = -1;  // the descriptor standard error had, while muted
};

}  // namespace zz
