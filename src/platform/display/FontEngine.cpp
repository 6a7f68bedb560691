#include "platform/display/FontEngine.hpp"

namespace zz {

namespace {
std::shared_ptr<FontEngine>& slot() {
  static std::shared_ptr<FontEngine> engine;
  return engine;
}
}  // namespace

void FontEngine::install(std::shared_ptr<FontEngine> engine) { slot() = std::move(engine); }
FontEngine* FontEngine::installed() { return slot().get(); }

}  // namespace zz
