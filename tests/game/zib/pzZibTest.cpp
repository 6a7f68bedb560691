// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/PackedSpriteSheet.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/TempPackageFolder.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz {
namespace {

// Takes the creatures through falling, gestures, side swaps, running away, being chosen and
// loading their frames. SetUp makes them all and loads the sheet of the one in play; playing()
// then brings that one to rest in a live round with a given swap chance. Gestures, idling and
// random swaps advance one step for each update() a test calls, while falls, jumps and runs are
// tweens that move with platform time, so frames() without update() still finishes a movement.
class pzZibTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    makeZibs();
    loadMyZib();
  }
  // The yellow creature resting on its playing place in a live round of age `frameAge`.
  pzZib& playing(double swapProb, int frameAge = 61) {
    auto& z = zib();
    z.fall("game");
    frames(20, [&] { z.update(); });
    z.playLabel("jump");  // after the fall it would stay on its landing frame
    frames(25, [&] { z.update(); });
    // The round goes live only after the landing and the jump gesture, so no swap can start while
    // the creature is still settling.
    manager->state().ready = true;
    manager->round->swapProb = swapProb;
    // 61 is the first age at which a swap is allowed, so the default leaves the swap chance alone
    // to decide.
    manager->round->frameAge = frameAge;
    return z;
  }
};

TEST_F(pzZibTest, OnlyALandedCreatureCanBeChosenAndEachFallsInItsOwnTime) {
  for (const auto& z : manager->zibs->allZibs) z->fall("choose");
  // Landing times: yellow 0.3 + 0.5, pink 0.4 + 0.4, blue 0.55 + 0.35 s.
  frames(19, [&] { manager->zibs->update(); });
  // 19 frames of 40 ms are 0.76 s, short of yellow's 0.8 s; 21 are 0.84 s, and 24 are 0.96 s, past
  // blue's 0.9 s.
  EXPECT_FALSE(zib("yellow").choosable);
  EXPECT_FALSE(zib("blue").choosable);
  EXPECT_EQ(zib("yellow").currentLabel, "fall_yellow") << "its fall started at 0.3 s";
  frames(2, [&] { manager->zibs->update(); });
  EXPECT_TRUE(zib("yellow").choosable);
  EXPECT_TRUE(zib("pink").choosable);
  EXPECT_FALSE(zib("blue").choosable) << "blue lands at 0.9 s";
  frames(3, [&] { manager->zibs->update(); });
  EXPECT_TRUE(zib("blue").choosable);
  EXPECT_EQ(zib("blue").y(), pz::ZIB_PLAYING_Y);
  EXPECT_EQ(zib("blue").x(), pz::ZIB_BLUE_UP_X);
}

TEST_F(pzZibTest, AGestureRunsOneFrameAPieceThenTheCreatureRests) {
  auto& z = playing(0);
  z.playLabel("eat");
  // Frames count from 0 here, so frame 52 is 51; 21 updates later it is 51 + 21 = 72, the
  // gesture's last.
  EXPECT_EQ(z.currentFrame(), 51) << "eat starts on frame 52";
  frames(21, [&] { z.update(); });
  EXPECT_EQ(z.currentFrame(), 72) << "one frame per update up to frame 73";
  frames(1, [&] { z.update(); });
  EXPECT_EQ(z.currentFrame(), 0) << "the resting pose, or the idle gesture's first frame";

  z.playLabel("faint");
  frames(40, [&] { z.update(); });
  EXPECT_EQ(z.currentFrame(), 89) << "a faint stays on its last frame";
  EXPECT_FALSE(z.allowIdle);
}

// The canvas copies its frame only when looked at, yet always shows the frame played, also
// when the creature's sheet is unloaded before anyone looked, or after frames of another sheet.
TEST_F(pzZibTest, TheCanvasShowsTheFramePlayedWhenLookedAtLater) {
  auto& z = playing(0);
  // Frames cover the whole canvas: what it shows is the frame alone, whatever came before.
  const auto frameOf = [&](PackedSpriteSheet& sheet, int index) {
    EXPECT_EQ(sheet.tileWidth(), pz::ZIB_FRAME_WIDTH);
    EXPECT_EQ(sheet.tileHeight(), pz::ZIB_FRAME_HEIGHT);
    auto expected = Image::make(pz::ZIB_FRAME_WIDTH, pz::ZIB_FRAME_HEIGHT);
    sheet.drawTileOutSide(index, *expected);
    return expected;
  };
  const auto same = [](const Image& a, const Image& b) {
    return std::memcmp(a.data(), b.data(), std::size_t(a.width()) * a.height() * 4) == 0;
  };
  z.playLabel("eat");
  frames(7, [&] { z.update(); });
  auto shown = frameOf(*z.zibSheet, z.currentFrame());
  EXPECT_TRUE(same(*z.canvasBitmapData(), *shown)) << "frame 59 of eat, copied when read";

  z.playLabel("fall");  // the shared fall sheet, then back to the own one unseen
  frames(3, [&] { z.update(); });
  z.playLabel("jump");
  frames(4, [&] { z.update(); });
  auto jumped = frameOf(*z.zibSheet, z.currentFrame());
  EXPECT_TRUE(same(*z.canvasBitmapData(), *jumped));
  frames(2, [&] { z.update(); });
  // The expected picture is drawn before unload(), after which the sheet draws nothing. Nobody has
  // looked at the canvas since the two updates above, so their copy is still owed when the image
  // goes.
  auto last = frameOf(*z.zibSheet, z.currentFrame());
  z.unload();
  EXPECT_TRUE(same(*z.canvasBitmapData(), *last)) << "the frame played before its image went";
}

TEST_F(pzZibTest, ARestingCreatureStartsItsIdleGestureAboutOnceInAHundredFrames) {
  auto& z = playing(0);
  int idles = 0;
  frames(5000, [&] {
    const int before = z.currentFrame();
    z.update();
    // The resting pose and the idle gesture's first frame share index 0, so a start shows only as
    // a step from 0 to 1; the return to 0 at the end is not counted.
    idles += before == 0 && z.currentFrame() == 1 ? 1 : 0;
  });
  // 5000 frames, each idle taking 16: about 5000 / (100 + 16) starts.
  EXPECT_GT(idles, 25);
  EXPECT_LT(idles, 60);
}

TEST_F(pzZibTest, SwapsOnlyInALiveRoundOlderThanSixtyFramesWithoutAFreeze) {
  struct Case {
    const char* what;
    double swapProb;
    int frameAge;
    bool ready;
    bool freeze;
  };
  // Each case breaks one condition and meets the others, so a swap in it means that this one
  // condition is not checked.
  for (const Case& c :
       {Case{"swapProb 0", 0, 500, true, false}, Case{"frame age 60", 1, 60, true, false},
        Case{"not live", 1, 500, false, false}, Case{"frozen", 1, 500, true, true}}) {
    auto& z = playing(c.swapProb, c.frameAge);
    manager->state().ready = c.ready;
    manager->state().bonus.inFreeze = c.freeze;
    frames(50, [&] { z.update(); });
    EXPECT_FALSE(z.swapped || z.swapping) << c.what;
    // playing() does not clear the freeze, so it is taken off before the next case lets the
    // creature fall again.
    manager->state().bonus.inFreeze = false;
  }
}

TEST_F(pzZibTest, ASwapJumpsOverInAnArcAndComesBackTheSameWay) {
  auto& z = playing(1);
  z.update();
  ASSERT_TRUE(z.swapping);
  EXPECT_TRUE(z.swapped);
  frames(1);
  // With the chance still at 1, an update after the landing could start the jump back before the
  // checks.
  manager->round->swapProb = 0;
  EXPECT_LT(z.y(), pz::ZIB_PLAYING_Y) << "the jump rises above its place";
  frames(8, [&] { z.update(); });
  EXPECT_FALSE(z.swapping);
  EXPECT_EQ(z.scaleX(), -1);
  EXPECT_EQ(z.x(), pz::ZIB_SWAPPED_X);
  EXPECT_EQ(z.y(), pz::ZIB_PLAYING_Y);

  z.swap(true);
  z.swap(true);  // ignored: a jump is under way
  frames(8);
  // One swap turns the flag from true to false; had the second counted, it would be true again.
  EXPECT_FALSE(z.swapped);
  EXPECT_EQ(z.scaleX(), 1);
  EXPECT_EQ(z.x(), pz::ZIB_PLAYING_X);
}

TEST_F(pzZibTest, RunsAwayToTheSideItFacesAndFallsBackUnmirrored) {
  auto& z = playing(0);
  z.swap(true);
  frames(8);
  z.runaway();
  frames(13);
  EXPECT_EQ(z.x(), pz::WIDTH * 1.5) << "a mirrored creature leaves to the right";
  EXPECT_FALSE(z.inside);
  EXPECT_EQ(z.parent(), nullptr);

  z.fall("game");
  frames(13);
  EXPECT_EQ(z.scaleX(), 1);
  EXPECT_FALSE(z.swapped);
  EXPECT_EQ(z.x(), pz::ZIB_PLAYING_X);
  z.runaway();
  frames(13);
  EXPECT_EQ(z.x(), -pz::ZIB_FRAME_WIDTH) << "an unmirrored one leaves to the left";
}

TEST_F(pzZibTest, UnswapBringsTheFlagsInLineWithACutShortJump) {
  auto& z = playing(0);
  z.swap(true);
  frames(2);
  // Killing the tween 0.08 s into the jump leaves swapping and swapped as the jump's start set
  // them; unswap() then goes by the scale, which is still positive.
  z.curTween->kill();
  z.unswap();
  EXPECT_FALSE(z.swapping);
  EXPECT_FALSE(z.swapped) << "the scale had not yet turned negative";
}

TEST_F(pzZibTest, AGameAskedForBeforeTheCreaturesAreMadeIsAnsweredAtOnce) {
  TraceCapture traces;
  pzAllZibs early(manager->context());  // never loaded: no creature exists yet
  bool answered = false;
  early.addEventListener(pz::ALL_ZIB_READY, Listener::of([&](const Event&) { answered = true; }));
  // No frame is run after this call, so the event has to come from inside it.
  early.afterSelect();
  EXPECT_TRUE(answered) << "nobody is left waiting for creatures that will not come";
  EXPECT_EQ(traces.lines().size(), 1u);
}

TEST_F(pzZibTest, TheChosenCreatureKeepsItsSheetAndTheOthersDropThemAndLeave) {
  auto& zibs = *manager->zibs;
  for (const auto& z : zibs.allZibs) z->fall("choose");
  frames(25, [&] { zibs.update(); });
  bool placed = false;
  zibs.addEventListener(pz::ALL_ZIB_READY, Listener::of([&](const Event&) { placed = true; }));

  zibs.myZib = zibs.byColor(pzZibColor::Pink);
  zibs.afterSelect();
  // The count takes in the creatures that only drop their sheets, so 3 means that all have
  // answered, not that all are loaded.
  ASSERT_TRUE(platform.runtime().runUntil([&] { return zibs.nZibsReady == 3; }, 5000));
  auto pinkSheet = zib("pink").zibSheet;
  EXPECT_TRUE(zib("pink").ready);
  EXPECT_FALSE(zib("yellow").ready) << "yellow was loaded before and is dropped now";
  // 4 frames are 0.16 s and 6 are 0.24 s, on either side of the 0.2 s wait.
  frames(4);
  EXPECT_FALSE(placed) << "the placing waits 0.2 s";
  frames(2);
  EXPECT_TRUE(placed);
  frames(13);
  EXPECT_EQ(zib("pink").x(), pz::ZIB_PLAYING_X);
  EXPECT_FALSE(zib("yellow").inside) << "the others run off the left edge";
  EXPECT_FALSE(zib("blue").inside);

  // The same creature again is ready at once; one unloaded earlier reloads into its sheet.
  zibs.afterSelect();
  // The count starts over with each selection, and no frame is run in between, so these answers
  // came inside afterSelect().
  EXPECT_EQ(zibs.nZibsReady, 3) << "every creature answers at once";
  EXPECT_EQ(zib("pink").zibSheet, pinkSheet);
  auto yellowSheet = zib("yellow").zibSheet;
  zibs.myZib = zibs.byColor(pzZibColor::Yellow);
  zibs.afterSelect();
  EXPECT_TRUE(zib("yellow").ready) << "no description to read again";
  EXPECT_EQ(zib("yellow").zibSheet, yellowSheet);
  EXPECT_EQ(zib("yellow").zibSheet->length(), 105);
}

TEST_F(pzZibTest, ACreatureWhoseFramesCannotBeReadReportsAndKeepsItsPicture) {
  auto& blue = zib("blue");
  blue.fall("game");
  frames(25, [&] { blue.update(); });
  const auto landed = blue.canvasBitmapData()->clone();

  test::TempPackageFolder empty;  // no description there
  TraceCapture traces;
  bool answered = false;
  blue.addEventListener(pz::ZIB_READY, Listener::of([&](const Event&) { answered = true; }));
  blue.load();
  ASSERT_TRUE(platform.runtime().runUntil([&] { return answered; }, 5000))
      << "the game reset must not wait for ever";
  // The event is sent on failure too, so a listener must look at ready to know whether the frames
  // are there.
  EXPECT_FALSE(blue.ready);
  EXPECT_EQ(blue.zibSheet->length(), 0) << "the next load makes a new sheet";
  bool traced = false;
  for (const auto& line : traces.lines()) traced |= line.find("blue creature") != std::string::npos;
  EXPECT_TRUE(traced);

  blue.playLabel("jump");
  // The jump gesture has no frames to draw now, so these updates must leave the canvas alone.
  frames(30, [&] { blue.update(); });
  EXPECT_EQ(std::memcmp(blue.canvasBitmapData()->data(), landed->data(),
                        static_cast<std::size_t>(landed->width()) * landed->height() * 4),
            0)
      << "the landing pose stays";
}

}  // namespace
}  // namespace zz
