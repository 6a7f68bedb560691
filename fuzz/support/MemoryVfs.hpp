// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system in memory for SQLite, made its default: the store's fuzz targets open, write,
// log and sync their databases thousands of times a second, with nothing reaching the disk.
// One process, one thread: locks always succeed, the shared memory of the write-ahead log is
// plain memory, and SQLite runs without mutexes on memory of its own kept for reuse. Fuzz
// targets only.

#include <string>
#include <string_view>

namespace zz::fuzz {

class MemoryVfs {
 public:
  MemoryVfs() = delete;

  // Makes the file system SQLite's default, once.
  static void install();
  // Forgets every file.
  static void clear();
  // A file of these bytes under `path`, in place of any before.
  static void put(const std::string& path, std::string_view bytes);
};

}  // namespace zz::fuzz
