// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/ProcessMemory.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace zz {

namespace {

// "RssAnon:   1234 kB" in /proc/self/status: resident memory that no file backs, which is
// what the process holds privately (Linux 4.5 and later).
std::uint64_t fromStatus() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) != 0) continue;
    std::istringstream fields(line.substr(8));
    std::uint64_t kib = 0;
    if (fields >> kib) return kib * 1024;
  }
  return 0;
}

// Older kernels: resident pages less those shared with other mappings, from /proc/self/statm.
std::uint64_t fromStatm() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0, shared = 0;
  if (!(statm >> size >> resident >> shared) || resident < shared) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? (resident - shared) * static_cast<std::uint64_t>(page) : 0;
}

ProcessMemoryReader& replacedReader() {
  static ProcessMemoryReader reader;
  return reader;
}

}  // namespace

std::uint64_t processMemoryBytes() {
  if (const auto& reader = replacedReader()) return reader();
  const std::uint64_t bytes = fromStatus();
  return bytes > 0 ? bytes : fromStatm();
}

ProcessMemoryReader setProcessMemoryReader(ProcessMemoryReader reader) {
  return std::exchange(replacedReader(), std::move(reader));
}

}  // namespace zz
