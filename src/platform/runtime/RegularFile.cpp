// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace zz {

namespace {

std::string reasonOf(int error) { return std::generic_category().message(error); }

std::string tooLarge(std::size_t limit, const char* kind) {
  return "larger than the " + std::to_string(limit) + " bytes allowed for " + kind;
}

// Why a file of that status cannot be read within the limit; empty when it can.
std::string refusal(const struct stat& status, std::size_t limit, const char* kind) {
  if (S_ISDIR(status.st_mode)) return reasonOf(EISDIR);
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge(limit, kind);
  return {};
}

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

RegularFile::Content RegularFile::read(const std::filesystem::path& path, std::size_t limit,
                                       const char* kind) {
  // Without waiting for a writer, should the file be a pipe.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return {{}, reasonOf(errno)};
  struct stat status {};
  if (fstat(file.fd, &status) != 0) return {{}, reasonOf(errno)};
  if (std::string why = refusal(status, limit, kind); !why.empty()) return {{}, why};
  // Straight into one buffer of the file's size, then on in steps in case it grew meanwhile,
  // never past the limit.
  Content content;
  content.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t at = 0;
  for (;;) {
    if (at == content.bytes.size()) {
      if (at > limit) return {{}, tooLarge(limit, kind)};
      content.bytes.resize(std::min(at + 64 * 1024, limit + 1));
    }
    const ssize_t n = ::read(file.fd, content.bytes.data() + at, content.bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {{}, reasonOf(errno)};
    if (n == 0) break;
    at += static_cast<std::size_t>(n);
  }
  if (at > limit) return {{}, tooLarge(limit, kind)};
  content.bytes.resize(at);
  return content;
}

std::string RegularFile::check(const std::filesystem::path& path, std::size_t limit,
                               const char* kind) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return reasonOf(errno);
  return refusal(status, limit, kind);
}

}  // namespace zz
