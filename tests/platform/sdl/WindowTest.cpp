#include "platform/sdl/Window.hpp"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/RealRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SdlLibraries.hpp"

namespace zz {
namespace {

TEST(Window, RunsTheLoopUntilToldToQuit) {
  SdlLibraries headlessDriver(true);  // the window below opens on the dummy driver
  RealRuntime rt(1);
  auto stage = std::make_shared<Stage>();
  stage->addChild(std::make_shared<Bitmap>(Image::make(8, 8, 0xFFFF0000)));
  Window window("test", *stage);
  bool ran = false;
  DelayedCall::after(0, [&] {
    ran = true;
    window.quit();
  });
  window.run(rt);
  EXPECT_TRUE(ran) << "due work runs inside the loop, and quit ends it";
}

}  // namespace
}  // namespace zz
