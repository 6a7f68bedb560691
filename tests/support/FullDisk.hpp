// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that can fill up on command: while it lives, every database opened in this process
// goes through a file layer of its own over the system's, which refuses writes with SQLITE_FULL
// once `fill(true)` is called, as a full disk does.

#include <atomic>

namespace zz::test {

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill(bool full) { full_ = full; }
  static bool full() { return full_; }

 private:
  static inline std::atomic<bool> full_ = false;
};

}  // namespace zz::test
