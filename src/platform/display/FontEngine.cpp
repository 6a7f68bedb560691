// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/FontEngine.hpp"

#include <utility>

namespace zz {

namespace {
// Keeps the process's one engine in a function-local static, built on first use; installing swaps
// it, and installed lends it without ownership.
std::shared_ptr<FontEngine>& slot() {
  static std::shared_ptr<FontEngine> engine;
  return engine;
}
}  // namespace

std::shared_ptr<FontEngine> FontEngine::install(std::shared_ptr<FontEngine> engine) {
  std::swap(slot(), engine);
  return engine;
}
FontEngine* FontEngine::installed() { return slot().get(); }

}  // namespace zz
