// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes found as the store's file. Opening either refuses with the store's own error
// (a file left as it is), sets it aside and starts afresh, or reads it; a store that opens
// must read, write and count. A crash, a hang or a sanitizer report is a fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Error.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/KeyValueStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A folder of this process's own, emptied for every input.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zz-fuzz-store-" + std::to_string(getpid()));
  static zz::TraceCapture quiet;
  quiet.clear();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "fuzzed.sqlite", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
