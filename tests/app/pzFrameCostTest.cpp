// What a frame of the whole game costs where it can be counted: the pictures drawn while
// nothing moves.

#include <gtest/gtest.h>

#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

class FrameCostTest : public GameFixture {};

// The intro at rest: once its art has come in, no frame is drawn again while nothing moves,
// and a tap that changes the picture is drawn.
TEST_F(FrameCostTest, TheIntroAtRestIsNotDrawnAgain) {
  device = std::make_unique<RecordingAudioDevice>(64);
  manager->init();
  frames(100);  // loading, then the intro's art flies in
  Stage& stage = platform.stage();
  EXPECT_TRUE(platform.screen().renderIfChanged(stage));
  int drawn = 0;
  for (int f = 0; f < 100; ++f) {
    frames(1);
    drawn += platform.screen().renderIfChanged(stage) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0);
  platform.tap({737, 385});  // the options screen comes in
  frames(5);
  EXPECT_TRUE(platform.screen().renderIfChanged(stage));
}

}  // namespace
}  // namespace zz::test
