// SPDX-License-Identifier: GPL-3.0-or-later
// The rate request: when it is due, and what its two answers do.

#include <gtest/gtest.h>

#include <vector>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzRate.hpp"
#include "platform/net/Browser.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz::test {
namespace {

// Checks when the rate request comes up and how each answer lets the flow go on. Each call of
// `show` counts one ended game, and RATE_SELECTION is the signal that the flow may continue,
// counted in `answers`. It fires at once when the request is not due, on "_no", and after "_sure"
// only once the gate has its outcome. Links go to the scoped opener, which records them in
// `opened`.
class RateTest : public DialogFixture {
 protected:
  RateTest() {
    withSounds();
    manager->make(manager->rate);
    manager->make(manager->gate);
    manager->rate->addEventListener(pz::RATE_SELECTION,
                                    Listener::of([this](const Event&) { ++answers; }));
  }
  pzRate& rate() { return *manager->rate; }
  // Shows the request after `games` more ended games; true when it came up.
  bool asksAfter(int games) {
    for (int i = 0; i < games; ++i) rate().show();
    return rate().inside;
  }

  std::vector<std::string> opened;
  // Returning true reports the link as opened. The opener is declared after `opened`, so it is
  // destroyed first and cannot write to a vector that is already gone.
  Browser::ScopedOpener opener{[this](const std::string& url) {
    opened.push_back(url);
    return true;
  }};
  int answers = 0;
};

TEST_F(RateTest, AsksOnlyOnTheFifthGameAndAgainAfterAReset) {
  TraceCapture traces;
  // Four games stay below the fifth, yet each `show` must still send its answer, or the flow would
  // wait for a dialog that never appears.
  EXPECT_FALSE(asksAfter(4));
  EXPECT_EQ(answers, 4) << "answered at once when not due";
  EXPECT_EQ(traces.lines().back(), "sessionCount: 4");
  EXPECT_TRUE(asksAfter(1));
  tapButton(rate(), "_no");  // before the fade: the buttons take taps from the start
  EXPECT_EQ(answers, 5);
  platform.advance(1000);
  EXPECT_FALSE(asksAfter(1)) << "not on the 6th";
  pzSO::resetBestSO("sessions", 0);
  EXPECT_FALSE(asksAfter(4));
  EXPECT_TRUE(asksAfter(1)) << "the count starts again after a reset";
}

TEST_F(RateTest, ShowsAfterAHalfSecondAndNoCloses) {
  // Brings the stored count to four, so the single `show` below is the fifth game and the request
  // is due.
  pzSO::sessionCount(4);
  rate().show();
  platform.advance(500);
  EXPECT_DOUBLE_EQ(rate().mc->alpha(), 0) << "the fade waits 0.5 s";
  platform.advance(500);
  EXPECT_DOUBLE_EQ(rate().mc->alpha(), 1);
  tapButton(rate(), "_no");
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(clicks(), 1u);
  EXPECT_TRUE(opened.empty());
  platform.advance(500);
  EXPECT_FALSE(rate().inside);
}

// The right answer is tried first because a wrong one leaves the gate with a wait of 10 s for its
// next question.
TEST_F(RateTest, SureAsksAGrownUpAndReturnsToTheMenuWhateverTheAnswer) {
  // The right answer opens the rating page; a wrong one opens nothing; the flow is the same.
  for (bool right : {true, false}) {
    opened.clear();
    answers = 0;
    // Starts from a retry choice, so finding "_menu" afterwards proves that the request replaced
    // it.
    manager->vars()->set("menuOption", "_retry");
    pzSO::resetBestSO("sessions", 4);
    rate().show();
    platform.advance(1000);
    // Clicks are compared with this earlier count because the test runs twice on the same sound
    // record.
    const std::size_t clicksBefore = clicks();
    tapButton(rate(), "_sure");
    EXPECT_EQ(clicks(), clicksBefore) << "a web link does not click";
    ASSERT_TRUE(manager->gate->waiting()) << "the gate stands before the rating page";
    EXPECT_EQ(answers, 0) << "the flow waits for the grown-up's answer";
    EXPECT_TRUE(opened.empty());
    answerGate(right);
    EXPECT_FALSE(manager->gate->waiting());
    ASSERT_EQ(opened.size(), right ? 1u : 0u) << (right ? "right answer" : "wrong answer");
    if (right) {
      EXPECT_TRUE(opened[0].ends_with("/redirect/zibzib/review/android")) << opened[0];
    }
    EXPECT_EQ(manager->vars()->get("menuOption").toString(), "_menu")
        << "even after a retry choice";
    EXPECT_EQ(answers, 1);
    platform.advance(1000);
  }
}

TEST_F(RateTest, ARefusedRatingPageIsTracedAndTheRequestStillAnswered) {
  // Stands in for the fixture's opener within this test and reports each link as not opened.
  Browser::ScopedOpener refusing([](const std::string&) { return false; });
  TraceCapture traces;
  pzSO::sessionCount(4);
  rate().show();
  tapButton(rate(), "_sure");
  answerGate(true);
  // The failed link must not hold up the flow: the answer is still sent exactly once.
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(traces.lines().back(), "ERROR - gate: the link _rate could not be opened");
}

}  // namespace
}  // namespace zz::test
