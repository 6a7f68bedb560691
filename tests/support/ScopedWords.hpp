// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks, set while the guard lives, as ScopedGlobals.hpp describes; ""
// sets none (English, no language folder), which is also what a run starts with.
//
//   test::ScopedWords words("fr");

#include <string>

#include "lib/utils/Words.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/ScopedGlobal.hpp"

namespace zz::test {

// The language is told by Words, and whether one was set at all by the packaged files' lookup.
inline std::string exchangeWords(std::string code) {
  std::string previous = PackagedFiles::language().empty() ? std::string() : Words::language();
  if (code.empty()) {
    Words::reset();
  } else {
    Words::use(code);
  }
  return previous;
}
using ScopedWords = ScopedGlobal<std::string, &exchangeWords>;

}  // namespace zz::test
