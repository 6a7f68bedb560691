// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/BuiltinArt.hpp"

#include "art/BuiltinArtTable.hpp"

namespace zz {

// Looks the name up by linear scan and returns a view of the table's own bytes, copying nothing.
std::span<const std::uint8_t> builtinArt(std::string_view name) {
  for (std::size_t i = 0; i < BUILTIN_ART_COUNT; ++i) {
    const BuiltinArtEntry& entry = BUILTIN_ART[i];
    // With duplicate names the first entry wins.
    if (name == entry.name) return {entry.begin, entry.end};
  }
  return {};
}

}  // namespace zz
