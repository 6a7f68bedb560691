// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chunks of a PNG file, walked before the image library sees it. The library reads a file
// through a stream that gives nothing (and says nothing) once the file ends, and only warns on
// a damaged chunk that may be skipped: a chunk cut short at the end of the file makes it read
// the same missing chunk for ever, warning each time. A file that passes here lies whole in its
// bytes, every chunk's checksum right, up to its end chunk, so the library never reads past the
// end and warns at most once a chunk, for a bounded number of chunks.

#include <string>
#include <string_view>

namespace zz {

class PngChunks {
 public:
  PngChunks() = delete;

  // Well-formed chunks beyond a few more than the game's art has (it has three beside its image
  // data): each may earn a warning from the library.
  static constexpr int MAX_OTHER_CHUNKS = 64;

  // True when the file's chunks are whole and sound; false with the reason in `why`.
  static bool sound(std::string_view bytes, std::string& why);
};

}  // namespace zz
