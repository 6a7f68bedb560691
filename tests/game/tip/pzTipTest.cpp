// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFood.hpp"
#include "game/tip/pzTip.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedStore.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz {
namespace {

// Plays the tip strip through live rounds and checks which tip shows, when it goes and what counts
// as done. SetUp makes the food and the tips, waits for the tips to load and starts a classic
// game. A test then sets the food counts, the bonus flag or the show counts and steps time with
// play(), whose update() calls let the strip react to the new situation. Fades run on platform
// time, at 40 ms a frame.
class pzTipTest : public test::PlayFixture {
 protected:
  test::ScopedTipsSwitch tips{[this](bool on) { manager->tip->on = on; }};

  void SetUp() override {
    manager->make(manager->food);
    manager->make(manager->tip);
    bool loaded = false;
    // Listening starts before load() so that the event cannot be missed, however soon it comes. If
    // it never comes, the failed assertion in SetUp keeps the test body from running.
    tip().addEventListener(pz::ALL_TIPS_READY, Listener::of([&](const Event&) { loaded = true; }));
    tip().load();
    ASSERT_TRUE(platform.runtime().runUntil([&] { return loaded; }, 5000));
    startGame("classic");
  }

  void startGame(std::string_view mode) {
    manager->state().mode = pz::named<pzMode>(mode).value();
    tip().reset();
    tip().remove();
    manager->state().ready = true;
    // Eleven is the youngest age at which a tip may show, so the first frame played can already
    // bring one; the test of the age itself sets it lower.
    round().frameAge = 11;
    round().foodCount = 5;
  }
  // `n` live frames of the tips, the round's age growing with them.
  void play(int n) {
    frames(n, [&] {
      // The age grows before the update, which therefore sees the new value: from 9, play(1)
      // updates at age 10.
      ++round().frameAge;
      tip().update();
    });
  }
  // Completes the tip on screen `times` times: until the last, the next frame shows it again;
  // after the last, the strip goes.
  void complete(std::string_view name, int times = 1) {
    for (int i = 1; i < times; ++i) {
      tip().hideTip(name);
      play(1);
      ASSERT_TRUE(tip().inside && !tip().hiding)
          << name << " stays until done " << times << " times";
    }
    tip().hideTip(name);
    // 50 frames are 2 s, time enough for the wait that keeps a quick completion readable and for
    // the fade after it.
    play(50);
    ASSERT_FALSE(tip().inside) << name;
  }
  void setCounts(std::initializer_list<std::pair<std::string_view, int>> counts) {
    for (const auto& [name, count] : counts) tip().setShowCount(name, count);
  }
  int storedSessions() {
    TraceCapture traces;
    pzSO::tipSessionCount();
    const std::string& line = traces.lines().back();
    // The count is the last word of the last traced line, so a line ending in " 3" gives 3.
    return std::stoi(line.substr(line.rfind(' ') + 1));
  }

  pzTip& tip() { return *manager->tip; }
  pzRound& round() { return *manager->round; }
  pzFood& food() { return *manager->food; }
};

TEST_F(pzTipTest, ThreeCompletedSessionsSwitchTipsOff) {
  pzSO::tipSessionCount(3);
  startGame("classic");
  play(100);
  EXPECT_FALSE(tip().on);
  EXPECT_FALSE(tip().inside);
}

TEST_F(pzTipTest, EatComesFirstAfterTenFramesThenSwipeOnlyWhileWrongFoodIsThere) {
  round().frameAge = 9;
  play(1);
  EXPECT_FALSE(tip().inside) << "frame age 10 is too young";
  play(1);
  EXPECT_TRUE(tip().inside);
  EXPECT_EQ(tip().curTip, "eat");
  EXPECT_EQ(tip().x(), pz::TIP_X);

  complete("eat", 2);
  EXPECT_FALSE(tip().inside) << "no wrong food on screen";
  food().illegalCount = 1;
  play(1);
  EXPECT_EQ(tip().curTip, "swipe");
  EXPECT_TRUE(tip().inside);
  food().illegalCount = 0;
  play(60);
  EXPECT_FALSE(tip().inside) << "the swipe tip goes with the wrong food";
  EXPECT_EQ(tip().showCount("swipe"), 0) << "but is not done";
}

TEST_F(pzTipTest, AQuickCompletionStaysReadableAndATimedTipCountsWhenItsTimeRunsOut) {
  setCounts({{"eat", 1}});
  play(10);
  ASSERT_EQ(tip().curTip, "eat");
  tip().hideTip("eat");
  // Shown for 10 frames: the fade waits 0.1 + 25 × 0.03 = 0.85 s.
  play(21);
  EXPECT_TRUE(tip().active) << "0.84 s later";
  play(1);
  EXPECT_FALSE(tip().active) << "0.88 s later the fade has begun";

  // Eat has just been done, and these counts finish swipe and bonus too; otherwise the wrong food
  // below would bring swipe instead of combo.
  setCounts({{"swipe", 2}, {"bonus", 3}});
  play(20);
  food().legalCount = 1;
  food().illegalCount = 1;
  play(1);
  ASSERT_EQ(tip().curTip, "combo");
  // The frame that showed combo is the first, so 1 + 148 = 149 frames leave the count at 0 and one
  // more makes 150.
  play(148);
  EXPECT_EQ(tip().showCount("combo"), 0);
  play(1);
  EXPECT_EQ(tip().showCount("combo"), 1) << "150 frames count as done";
}

TEST_F(pzTipTest, TheModesLastTipCompletesTheSession) {
  const int before = storedSessions();
  startGame("baby");
  play(1);
  EXPECT_EQ(tip().x(), pz::TIP_X - pz::METER_WIDTH / 2.0) << "no meter in baby";
  complete("eat", 2);
  food().illegalCount = 1;
  play(1);
  complete("swipe", 2);
  food().illegalCount = 0;
  food().bonusIn = true;
  play(1);
  ASSERT_EQ(tip().curTip, "bonus");
  complete("bonus", 3);
  EXPECT_TRUE(tip().doneAll);
  EXPECT_EQ(storedSessions(), before + 1);
  food().legalCount = food().illegalCount = 3;
  play(50);
  EXPECT_FALSE(tip().inside) << "combo and double never show in this game";
}

TEST_F(pzTipTest, ATipFadingOutKeepsTheNextOneWaitingAndOnlyItselfComesBack) {
  setCounts({{"eat", 1}});
  play(1);
  tip().hideTip("eat");
  play(22);
  ASSERT_TRUE(tip().hiding);
  tip().showTip("swipe", -1);
  EXPECT_EQ(tip().curTip, "eat") << "the strip is still on screen";
  tip().showTip("eat", -1);
  EXPECT_FALSE(tip().hiding);
  // Plain frames, without update(): only a fade left over from hideTip() could take the strip away
  // in these 1.6 s.
  frames(40);
  EXPECT_TRUE(tip().inside) << "the fade that was waiting to start was dropped";
  EXPECT_EQ(tip().alpha(), 1);
}

TEST_F(pzTipTest, ASituationThatStopsFittingFadesTheTipOutForGood) {
  setCounts({{"eat", 2}});
  food().illegalCount = 2;
  play(1);
  ASSERT_EQ(tip().curTip, "swipe");
  play(10);
  food().illegalCount = 0;
  play(60);  // the strip is asked to go on every one of these frames
  EXPECT_FALSE(tip().inside);
  food().illegalCount = 1;
  play(1);
  EXPECT_TRUE(tip().inside) << "and can show again";
}

}  // namespace
}  // namespace zz
