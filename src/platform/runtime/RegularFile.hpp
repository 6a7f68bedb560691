// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files read whole from outside the program (packaged files, the store, input scripts), each
// under a bound for its kind: the file is checked before a byte is read, so that one which
// never ends (a device such as /dev/zero, a pipe) or is far larger than any the game uses is
// refused at once, with the reason, instead of filling memory first.

#include <cstddef>
#include <filesystem>
#include <string>

namespace zz {

class RegularFile {
 public:
  RegularFile() = delete;

  // What reading one file gave: its content, or the reason it could not be read.
  struct Content {
    std::string bytes;
    std::string failure;  // empty when the file was read
    bool ok() const { return failure.empty(); }
  };

  // Reads a regular file of at most `limit` bytes, `kind` naming what it is in the reason
  // ("a picture"). A pipe is never waited for.
  static Content read(const std::filesystem::path& path, std::size_t limit, const char* kind);
  // Why the file cannot be read within `limit` (the system's reason when it cannot be
  // looked at); empty when it can.
  static std::string check(const std::filesystem::path& path, std::size_t limit, const char* kind);
};

}  // namespace zz
