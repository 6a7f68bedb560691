// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes found as the store's file. Opening either refuses with the store's own error
// (a file left as it is), sets it aside and starts afresh, or reads it; a store that opens
// must read, write and count. A crash, a hang or a sanitizer report is a fault. The file, its
// log and its journal live in memory (support/MemoryVfs.hpp); only setting a file aside goes
// to the disk, where the file is not, so a bad file is refused instead.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Error.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/MemoryVfs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A folder of this process's own, which the store makes once; its files are in memory.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zz-fuzz-store-" + std::to_string(getpid()));
  static zz::TraceCapture quiet;
  zz::fuzz::MemoryVfs::install();
  quiet.clear();
  zz::fuzz::MemoryVfs::clear();
  zz::fuzz::MemoryVfs::put((folder / "fuzzed.sqlite").string(),
                           std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    auto store = zz::KeyValueStore::open("fuzzed", folder);
    for (const char* key : {"userID", "events", "musicPref", "scoreclassic"}) store->get(key);
    store->add("sessions", 1);
    store->next("events");
    store->set("musicPref", false);
  } catch (const zz::Error&) {
  }
  return 0;
}
