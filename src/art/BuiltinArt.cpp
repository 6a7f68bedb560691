#include "art/BuiltinArt.hpp"

namespace {

// Laid out by the assembler table that src/art/CMakeLists.txt generates.
struct ArtEntry {
  const char* name;
  const std::uint8_t* begin;
  const std::uint8_t* end;
};

}  // namespace

extern "C" const ArtEntry zz_builtin_art_table[];
extern "C" const std::uint64_t zz_builtin_art_count;

namespace zz {

std::span<const std::uint8_t> builtinArt(std::string_view name) {
  for (std::uint64_t i = 0; i < zz_builtin_art_count; ++i) {
    const ArtEntry& entry = zz_builtin_art_table[i];
    if (name == entry.name) return {entry.begin, entry.end};
  }
  return {};
}

}  // namespace zz
