// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngOptimiser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <stdexcept>
#include <string>

extern char** environ;

namespace assetgen {

void optimisePng(const std::filesystem::path& file) {
  std::string path = file.string();
  // -nc -nb keep the colour type and bit depth; -o2 tries the filters and zlib settings that
  // pay on drawn art at a few seconds for the largest sheet.
  std::array<std::string, 8> words{"optipng", "-quiet", "-o2", "-nc", "-nb", "-strip", "all", "--"};
  std::array<char*, words.size() + 2> argv{};
  for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
  argv[words.size()] = path.data();
  pid_t child = 0;
  if (posix_spawnp(&child, "optipng", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error(path + ": cannot run optipng (scripts/setup installs it)");
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(path + ": optipng failed");
}

}  // namespace assetgen
