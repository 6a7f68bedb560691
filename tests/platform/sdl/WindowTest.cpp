// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/RealRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/Window.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Drives a Window on SDL's dummy driver through its loop, its full-screen switch and its icon.
// run() keeps the calling thread until quit() is called, so each run here is preceded by a
// DelayedCall that quits; without one it would not return. Key presses go through SDL's queue and
// are seen only while the loop runs.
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

// Presses F11 (and a repeat of it, which changes nothing) and runs the loop until the pump
// has seen both.
void pressF11(Window& window, RealRuntime& rt) {
  // The first event is the press itself, the second what SDL sends while the key stays down.
  for (Uint8 repeat : {0, 1}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    key.key.repeat = repeat;
    SDL_PushEvent(&key);
  }
  // The 0.05 s leave the loop time to take both events from the queue before it ends. The call may
  // hold the window by reference, since run() returns only after it.
  DelayedCall::after(0.05, [&] { window.quit(); });
  window.run(rt);
}

TEST(Window, F11TogglesFullScreenAndTellsTheListener) {
  SdlLibraries headlessDriver(true);
  RealRuntime rt(1);
  auto stage = std::make_shared<Stage>();
  Window window("test", *stage);
  std::vector<bool> told;
  window.onFullscreenToggled([&](bool on) { told.push_back(on); });
  EXPECT_FALSE(window.fullscreen());
  pressF11(window, rt);
  // Had the repeat toggled as well, the window would be back where it began.
  EXPECT_TRUE(window.fullscreen());
  pressF11(window, rt);
  EXPECT_FALSE(window.fullscreen());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  window.setFullscreen(true);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_EQ(told.size(), 2u) << "only the player's toggles are told";
}

TEST(Window, TakesItsIconFromAPackagedPngAndSaysWhenItCannot) {
  SdlLibraries headlessDriver(true);
  test::TempPackageFolder package;
  std::string why;
  ASSERT_TRUE(ImageCodec::savePng(*Image::make(16, 16, 0xFFFFD21F),
                                  (package.path() / "icon.png").string(), why))
      << why;
  package.write("broken.png", "not a picture");
  auto stage = std::make_shared<Stage>();
  Window window("test", *stage);
  // Captured from here on, so the lines are those of the icon calls and not of the window's
  // opening.
  TraceCapture log;
  window.setIcon("icon.png");
  // The text after << is evaluated only when the check fails, so the first line is not read from
  // an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  window.setIcon("broken.png");
  window.setIcon("missing.png");
  // Stops the test here unless both lines are there, as the checks below index them.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("WARNING - no window icon from broken.png"), std::string::npos)
      << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("missing.png: No such file"), std::string::npos) << log.lines()[1];
}

}  // namespace
}  // namespace zz
