// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder a simulator run keeps its local store in: one the caller names, created when
// missing and left in place, or a fresh temporary one, removed with its content when the
// run ends.

#include <filesystem>

namespace zz::sim {

class RunFolder {
 public:
  // The folder `path`, created (with its parents) when missing; zz::Error naming it when it
  // cannot be, or when it exists and is not a folder.
  static RunFolder kept(std::filesystem::path path);
  // A new, empty folder under `MEMORY_FOLDER` when it may be written and TMPDIR is not set,
  // else under the system's temporary folder; zz::Error when none can be made.
  static RunFolder temporary();
  static constexpr const char* MEMORY_FOLDER = "/dev/shm";

  ~RunFolder();
  RunFolder(RunFolder&& other) noexcept;
  RunFolder& operator=(RunFolder&&) = delete;
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const std::filesystem::path& path() const { return _path; }

 private:
  RunFolder(std::filesystem::path path, bool removeAtEnd);

  std::filesystem::path _path;
  bool _removeAtEnd;
};

}  // namespace zz::sim
