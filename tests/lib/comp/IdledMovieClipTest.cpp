// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <set>

#include "lib/comp/ClipFixture.hpp"
#include "lib/comp/IdledMovieClip.hpp"

namespace zz {
namespace {

// Checks how a clip alternates passes through its idle section with gestures picked from
// idleGestureLabels, and how that state is ended. The tests step display frames and read the
// recorded section events: "loop:idle" marks a finished pass and "sectionEnd:" a finished gesture.
// The end of the idle state is counted separately in _idleEnds. Reading the events empties the
// record, so each check sees only what came after the last one.
class IdledClipTest : public test::ClipTest {
 protected:
  IdledClipTest() {
    record(*_clip);
    _clip->idleGestureLabels = {"wave", "nod"};
    _clip->addEventListener(IdledMovieClip::IDLE_END,
                            Listener::of([this](const Event&) { ++_idleEnds; }));
  }

  // The idle passes between gestures, as counted from the recorded events over `n` frames,
  // and the gestures played.
  std::vector<int> passesBetweenGestures(int n, std::set<std::string>* gestures = nullptr) {
    frames(n);
    // The last entry is the run still being counted, and a gesture's end closes it. The events
    // loop, loop, sectionEnd:wave, loop give {2, 1}, and without the open run {2}.
    std::vector<int> counts{0};
    for (const std::string& e : take()) {
      if (e == "loop:idle") {
        ++counts.back();
      } else if (e.starts_with("sectionEnd:")) {
        // "sectionEnd:" has 11 characters, so the rest is the label.
        if (gestures) gestures->insert(e.substr(11));
        counts.push_back(0);
      }
    }
    counts.pop_back();  // the run under way when time stopped
    return counts;
  }

  std::shared_ptr<IdledMovieClip> _clip =
      std::make_shared<IdledMovieClip>(test::sectionsTimeline());
  int _idleEnds = 0;
};

TEST_F(IdledClipTest, TheDefaultsPlayTwoToFourIdlePassesBetweenGestures) {
  _clip->enterIdleState();
  EXPECT_TRUE(_clip->idle());
  std::set<std::string> gestures;
  std::vector<int> counts = passesBetweenGestures(1500, &gestures);
  // The longest round is about 16 frames, four passes of three and a nod of four, so 1500 frames
  // give far more than 50 runs. That many are needed for every count to turn up.
  ASSERT_GE(counts.size(), 50u);
  for (int c : counts) EXPECT_TRUE(c >= 2 && c <= 4) << c << " passes";
  EXPECT_EQ(std::set<int>(counts.begin(), counts.end()), (std::set<int>{2, 3, 4}))
      << "every count turns up";
  EXPECT_EQ(gestures, (std::set<std::string>{"wave", "nod"}));
}

TEST_F(IdledClipTest, AZeroMinimumMayPlayAGestureAtOnce) {
  _clip->minIdleLoops = 0;
  _clip->maxIdleLoops = 1;
  _clip->enterIdleState();
  std::vector<int> counts = passesBetweenGestures(600);
  // A count of 0 comes from two gesture ends with no idle pass between them.
  EXPECT_NE(std::find(counts.begin(), counts.end(), 0), counts.end()) << "gesture after gesture";
  EXPECT_NE(std::find(counts.begin(), counts.end(), 1), counts.end());
}

TEST_F(IdledClipTest, WithoutGesturesTheIdleSectionLoopsForEver) {
  _clip->idleGestureLabels.clear();
  _clip->enterIdleState();
  // With no gesture to wait for, −1 stands for looping without end.
  EXPECT_EQ(_clip->remainingLoops(), -1);
  frames(300);
  std::vector<std::string> events = take();
  EXPECT_EQ(events.size(), 100u) << "a loop every three frames";
  EXPECT_EQ(std::count(events.begin(), events.end(), "loop:idle"), 100);
}

TEST_F(IdledClipTest, NewBoundsStayForLaterCallsWithoutArguments) {
  // Arguments overwrite minIdleLoops and maxIdleLoops, and a call without them uses what is stored
  // there.
  _clip->enterIdleState(1, 1);
  for (int c : passesBetweenGestures(300)) EXPECT_EQ(c, 1);
  _clip->enterIdleState();
  EXPECT_EQ(_clip->minIdleLoops, 1);
  EXPECT_EQ(_clip->maxIdleLoops, 1);
  std::vector<int> counts = passesBetweenGestures(300);
  ASSERT_FALSE(counts.empty());
  for (int c : counts) EXPECT_EQ(c, 1);
}

TEST_F(IdledClipTest, WaitingForTheIdleEndDuringAGestureHaltsTheClipAfterIt) {
  _clip->enterIdleState(1, 1);
  frames(4);  // one pass, then the gesture begins
  ASSERT_EQ(take(), std::vector<std::string>{"loop:idle"});
  _clip->waitForIdleEnd();
  // One frame more than the longest gesture, the nod of four, so whichever was picked is over.
  frames(5);
  EXPECT_EQ(_idleEnds, 1);
  EXPECT_FALSE(_clip->idle());
  EXPECT_FALSE(_clip->isPlaying());
  // Where the clip halts depends on the gesture that was picked, so the frame is remembered
  // instead of written as a number.
  const int halted = _clip->currentFrame();
  frames(20);
  EXPECT_EQ(_clip->currentFrame(), halted) << "no idling again";
  EXPECT_EQ(_idleEnds, 1);
}

TEST_F(IdledClipTest, WaitingForTheIdleEndDuringAnIdlePassEndsWithThatPass) {
  _clip->idleGestureLabels.clear();
  _clip->enterIdleState();
  frames(1);
  _clip->waitForIdleEnd();
  // With the frame before, this makes three, the length of the idle section.
  frames(2);
  EXPECT_EQ(_idleEnds, 1);
  EXPECT_FALSE(_clip->idle());
  EXPECT_EQ(_clip->currentFrame(), 1) << "sent back to the idle section's start, then halted";
}

TEST_F(IdledClipTest, BreakingIdleOrAMissingGestureLeavesTheClipHalted) {
  _clip->enterIdleState();
  // Two frames stop short of the pass's end, so no loop event has been sent when idling is broken
  // off.
  frames(2);
  _clip->breakIdle();
  frames(20);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(_clip->isPlaying());

  _clip->idleGestureLabels = {"dance"};
  // No section is called "dance", and with bounds of 0 a gesture is due at once, so the missing
  // label is met within this call.
  _clip->enterIdleState(0, 0);
  EXPECT_TRUE(_clip->idle()) << "still idle, without further events";
  EXPECT_FALSE(_clip->isPlaying());
  frames(20);
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace zz
