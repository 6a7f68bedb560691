// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of built-in artwork that the build generates (see CMakeLists.txt here).

#include <cstddef>
#include <cstdint>

namespace zz {

struct BuiltinArtEntry {
  const char* name;
  const std::uint8_t* begin;  // null in a build without art
  const std::uint8_t* end;
};

extern const BuiltinArtEntry BUILTIN_ART[];
extern const std::size_t BUILTIN_ART_COUNT;

}  // namespace zz
