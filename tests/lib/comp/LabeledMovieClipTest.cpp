// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/comp/ClipFixture.hpp"
#include "lib/comp/LabeledMovieClip.hpp"

namespace zz {
namespace {

using Events = std::vector<std::string>;

// Runs a labelled clip through its sections frame by frame and checks two things: where the
// playhead rests, and which section events were sent. The fixture's constructor starts recording
// once the member initializer has made the clip, so the tests see its events from the start.
// frames(n) moves time on and take() hands over the events gathered so far and empties the record,
// so a second take() shows just what came after the first. The frame numbers used here put idle at
// 1 to 3, wave at 4 to 6 and nod at 7 to 10.
class LabeledClipTest : public test::ClipTest {
 protected:
  LabeledClipTest() { record(*_clip); }
  std::shared_ptr<LabeledMovieClip> _clip =
      std::make_shared<LabeledMovieClip>(test::sectionsTimeline());
};

TEST_F(LabeledClipTest, ANewClipStandsStill) {
  frames(3);
  EXPECT_EQ(_clip->currentFrame(), 1);
  EXPECT_FALSE(_clip->isPlaying());
}

TEST_F(LabeledClipTest, PlayTillLabelHaltsOnTheSectionsFirstFrame) {
  _clip->playTillLabel("nod");
  // Six steps from frame 1 reach 7, the first frame of nod; the three further steps below show
  // that the clip really halted.
  frames(6);
  EXPECT_EQ(_clip->currentFrame(), 7);
  EXPECT_FALSE(_clip->isPlaying());
  EXPECT_FALSE(_clip->targetLabel()) << "the watch is over";
  EXPECT_EQ(take(), (Events{"sectionStart:nod"}));
  frames(3);
  EXPECT_EQ(_clip->currentFrame(), 7);

  _clip->gotoAndPlayTillLabel("wave", "idle");
  // From frame 4, seven steps pass 10 and wrap to 1; the three left over must not move the halted
  // clip.
  frames(10);
  EXPECT_EQ(_clip->currentFrame(), 1) << "on past the end and round to the idle section";
  EXPECT_EQ(take(), (Events{"sectionStart:idle"}));
}

TEST_F(LabeledClipTest, LoopingASectionSendsALoopAfterEachPass) {
  ASSERT_TRUE(_clip->playSection("idle", true));
  frames(9);
  EXPECT_EQ(take(), (Events{"loop:idle", "loop:idle", "loop:idle"})) << "one pass is three frames";
  EXPECT_TRUE(_clip->isPlaying());
  _clip->stop();
  frames(6);
  EXPECT_TRUE(take().empty()) << "stop ends the watch";
}

TEST_F(LabeledClipTest, ASectionEndsWhereTheNextBeginsOrRoundAtTheEnd) {
  ASSERT_TRUE(_clip->playSection("wave"));
  frames(3);
  EXPECT_EQ(take(), (Events{"sectionEnd:wave"}));
  EXPECT_FALSE(_clip->isPlaying());
  EXPECT_EQ(_clip->currentFrame(), 7) << "halted where the next section begins";

  ASSERT_TRUE(_clip->playSection("nod"));
  frames(3);
  EXPECT_TRUE(take().empty()) << "frames 8 to 10 are still the section";
  frames(1);
  EXPECT_EQ(take(), (Events{"sectionEnd:nod"})) << "round to frame 1, out of the last section";
}

TEST_F(LabeledClipTest, AnUnknownLabelLeavesTheClipHaltedAndStill) {
  // Starting the clip first matters: playSection must halt a running clip, and leave it on frame
  // 5, when the label is unknown.
  _clip->gotoAndPlay(5);
  EXPECT_FALSE(_clip->playSection("dance"));
  EXPECT_FALSE(_clip->isPlaying());
  EXPECT_FALSE(_clip->targetLabel());
  frames(3);
  EXPECT_EQ(_clip->currentFrame(), 5);
  EXPECT_TRUE(take().empty());
}

TEST_F(LabeledClipTest, EveryHaltEndsTheWatchEvenThroughThePlainClip) {
  // The unary plus turns the lambdas into plain function pointers; without it their types differ
  // and the braced list has no common element type.
  for (auto halt : {+[](MovieClip& c) { c.gotoAndStop(5); }, +[](MovieClip& c) { c.stop(); }}) {
    ASSERT_TRUE(_clip->playSection("idle", true));
    halt(*_clip);  // as code that only knows it holds a clip would do
    EXPECT_FALSE(_clip->targetLabel());
    // Playing again for 12 frames goes more than once round the ten-frame timeline, so a loop
    // watch left over from playSection would have sent an event.
    _clip->play();
    frames(12);
    EXPECT_TRUE(take().empty()) << "no loop is watched any more";
  }
}

TEST_F(LabeledClipTest, PlayIntoSectionPlaysOnToTheSectionThenThroughIt) {
  _clip->playIntoSection("wave");
  // Three steps lead from frame 1 to 4, where wave starts; the next three cross it to 7, where the
  // clip halts.
  frames(3);
  EXPECT_EQ(take(), (Events{"sectionStart:wave"}));
  frames(3);
  EXPECT_EQ(take(), (Events{"sectionEnd:wave"}));
  EXPECT_EQ(_clip->currentFrame(), 7);
}

TEST(SimpleDataEvent, ACopyKeepsTypeAndData) {
  SimpleDataEvent e("sectionStart", Value::list({1, "two"}));
  SimpleDataEvent copy = e.clone();
  EXPECT_EQ(copy.type(), "sectionStart");
  EXPECT_TRUE(copy.data().identical(e.data())) << "the same data, shared";
}

}  // namespace
}  // namespace zz
