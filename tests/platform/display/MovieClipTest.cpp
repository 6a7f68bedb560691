// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace zz {
namespace {

// Five frames: "show" on 1, "hide" on 3; frame 2 stops; frame 4 sends GONE; a child `dot`
// on frames 1–4 moving from x 0 on frame 1 to x 30 on frame 4; a still child `late` on 3–5,
// placed at (50, 60) at half size.
std::shared_ptr<const ClipTimeline> sample() {
  auto t = std::make_shared<ClipTimeline>();
  t->totalFrames = 5;
  t->labels = {{"show", 1}, {"hide", 3}};
  t->actions = {{FrameAction::Kind::Stop, "", 2}, {FrameAction::Kind::Event, "GONE", 4}};
  // A track gives the child's name, how to make it, its first and last frame, and its keys. Since
  // the timeline holds a maker and not a child, clips can share one timeline and still have
  // children of their own.
  ClipTrack dot{"dot", [] { return std::make_shared<Shape>(); }, 1, 4, {}};
  // The values in a key start with x, y and the scale and end with alpha. The flag `true` makes
  // the child move evenly towards the next key, so alpha runs from 1 to 0.4 along with x.
  dot.keys = {{1, {0, 0, 1, 1, 0, 1}, true}, {4, {30, 0, 1, 1, 0, 0.4}, false}};
  ClipTrack late{"late",
                 [] { return std::make_shared<Shape>(); },
                 3,
                 5,
                 {{3, {50, 60, 0.5, 0.5, 0, 1}, false}}};
  t->tracks = {dot, late};
  return t;
}

TEST(MovieClip, PlaysUntilAStopActionAndReportsLabels) {
  auto clip = std::make_shared<MovieClip>(sample());
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(clip->currentFrameLabel(), "show");
  // Advances every playing clip, not just this one. The stop action runs on arriving at frame 2,
  // so the clip is already halted when the call returns.
  MovieClip::advanceAll();
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_FALSE(clip->isPlaying()) << "frame 2 stops the clip";
  EXPECT_EQ(clip->currentLabel(), "show") << "the label in force";
  EXPECT_EQ(clip->currentFrameLabel(), "") << "frame 2 carries no label";
  MovieClip::advanceAll();
  EXPECT_EQ(clip->currentFrame(), 2);
}

// A halted clip is not walked by the frames, and one played again is walked again in its
// place, also when a later clip plays it again in the very walk that found it halted.
TEST(MovieClip, HaltedClipsPlayedAgainAdvanceInTheirPlace) {
  auto first = std::make_shared<MovieClip>(sample());
  auto second = std::make_shared<MovieClip>(sample());
  auto third = std::make_shared<MovieClip>(sample());
  // Starting on frame 3 gets past the stop action on frame 2, which would otherwise halt all
  // three.
  for (const auto& clip : {first, second, third}) clip->gotoAndPlay(3);
  second->stop();
  third->addEventListener("GONE", Listener::of([&](const Event&) { second->play(); }));
  MovieClip::advanceAll();  // the third, on frame 4, plays the halted second again
  EXPECT_EQ(first->currentFrame(), 4);
  EXPECT_EQ(second->currentFrame(), 3) << "halted at its turn";
  MovieClip::advanceAll();
  EXPECT_EQ(second->currentFrame(), 4) << "played again";
  EXPECT_EQ(first->currentFrame(), 5);
  second->stop();
  // The second is left out here and stays on frame 4, while the other two go past frame 5 and back
  // to 1.
  MovieClip::advanceAll();
  second->play();
  MovieClip::advanceAll();
  EXPECT_EQ(second->currentFrame(), 5) << "played again after a frame left out";
}

TEST(MovieClip, ChildrenFollowTheirKeyframesAndPresence) {
  auto clip = std::make_shared<MovieClip>(sample());
  // The child is there without any advance: building the clip already sets up frame 1.
  auto dot = clip->getChildByName("dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(clip->getChildByName("late"), nullptr) << "not on frame 1";
  clip->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(dot->x(), 20) << "two thirds of the way from frame 1 to frame 4";
  // Two thirds of the way from 1 to 0.4 is 1 - 0.6 * 2/3 = 0.6, compared with a tolerance because
  // the arithmetic is in floating point.
  EXPECT_NEAR(dot->alpha(), 0.6, 1e-12);
  auto late = clip->getChildByName("late");
  ASSERT_TRUE(late);
  EXPECT_EQ(clip->getChildIndex(*late), 1) << "tracks keep their order";
  EXPECT_EQ(late->x(), 50) << "a still child that comes on later stands where its key puts it";
  EXPECT_EQ(late->y(), 60);
  EXPECT_EQ(late->scaleX(), 0.5);
  clip->gotoAndStop(5);
  EXPECT_EQ(clip->getChildByName("dot"), nullptr) << "gone after frame 4";
  clip->gotoAndStop(1);
  // This compares pointers, so a child made afresh by the track would fail even with the same
  // name.
  EXPECT_EQ(clip->getChildByName("dot"), dot) << "the same child comes back";
  EXPECT_EQ(clip->getChildIndex(*dot), 0);
}

TEST(MovieClip, EventActionsAndLoopingBackToTheFirstFrame) {
  auto clip = std::make_shared<MovieClip>(sample());
  std::vector<int> gone;
  // Captures `clip` by reference; a copied shared_ptr inside the clip's own listener would keep
  // the clip alive for ever. Recording the frame shows that the clip already stands on frame 4
  // when the event is sent.
  clip->addEventListener("GONE",
                         Listener::of([&](const Event&) { gone.push_back(clip->currentFrame()); }));
  EXPECT_TRUE(clip->gotoAndPlay("hide"));
  MovieClip::advanceAll();  // 4: GONE
  MovieClip::advanceAll();  // 5
  MovieClip::advanceAll();  // past the last: 1 again
  EXPECT_EQ(gone, std::vector<int>{4});
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  MovieClip::advanceAll();
  EXPECT_EQ(clip->currentFrame(), 2) << "and stops again on frame 2";
  EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClip, UnknownLabelsChangeNothingAndFramesAreBroughtInRange) {
  auto clip = std::make_shared<MovieClip>(sample());
  clip->gotoAndStop(3);
  EXPECT_FALSE(clip->gotoAndPlay("nowhere"));
  EXPECT_EQ(clip->currentFrame(), 3);
  // A failed jump does not start the clip either: it stays halted, as gotoAndStop left it.
  EXPECT_FALSE(clip->isPlaying());
  clip->gotoAndStop(99);
  EXPECT_EQ(clip->currentFrame(), 5);
  clip->gotoAndStop(-4);
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(MovieClip, AListenerThatJumpsEndsTheOldFramesActions) {
  // sample() returns a const timeline, so the test copies it before adding an action.
  auto t = std::make_shared<ClipTimeline>(*sample());
  t->actions.push_back({FrameAction::Kind::Stop, "", 4});  // runs after GONE
  auto clip = std::make_shared<MovieClip>(t);
  // The jump happens inside the outer gotoAndPlay(4), while that call is still going through frame
  // 4's actions. When control returns to it, it must drop the remaining stop and leave frame 5 as
  // it is.
  clip->addEventListener("GONE", Listener::of([&](const Event&) { clip->gotoAndPlay(5); }));
  clip->gotoAndPlay(4);
  EXPECT_EQ(clip->currentFrame(), 5);
  EXPECT_TRUE(clip->isPlaying()) << "frame 4's stop must not run after the jump";
}

TEST(MovieClip, AClipWithoutATimelineHasOneFrame) {
  MovieClip clip;
  EXPECT_EQ(clip.totalFrames(), 1);
  // With a single frame there is nowhere to go, so advancing must leave the clip on frame 1.
  MovieClip::advanceAll();
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(clip.currentLabel(), "");
}

TEST(StageFrames, EachTickAdvancesClipsThenSendsEnterFrame) {
  HeadlessRuntime rt;
  auto stage = std::make_shared<Stage>();
  auto onStage = std::make_shared<MovieClip>(sample());
  // Not added to the stage, yet its listener is expected to hear each frame: ENTER_FRAME does not
  // depend on being in the tree.
  auto offStage = std::make_shared<MovieClip>(sample());
  stage->addChild(onStage);
  // Begins on frame 3, so the first tick shows frame 4 if clips move before the listeners are
  // called; the other order would log frame 3.
  onStage->gotoAndPlay("hide");
  std::vector<std::string> log;
  stage->addEventListener(
      DisplayEvent::ENTER_FRAME, Listener::of([&](const Event&) {
        log.push_back("stage sees frame " + std::to_string(onStage->currentFrame()));
      }));
  offStage->addEventListener(DisplayEvent::ENTER_FRAME,
                             Listener::of([&](const Event&) { log.push_back("off stage"); }));
  stage->start();
  // No frame is due after 39 ms, and by 80 ms exactly two have come.
  rt.advance(39);
  EXPECT_TRUE(log.empty());
  rt.advance(41);
  EXPECT_EQ(log, (std::vector<std::string>{"stage sees frame 4", "off stage", "stage sees frame 5",
                                           "off stage"}))
      << "clips move first; listeners hear the frame in the order they were made";
  stage->stop();
  // Time goes on after the stop but adds no frames, so the count stays at 2.
  rt.advance(400);
  EXPECT_EQ(stage->frameCount(), 2u);
}

TEST(Stage, TheFrameReachesListenersInTheOrderTheyWereMadeWhenEverTheyBeganToListen) {
  HeadlessRuntime rt;
  auto stage = std::make_shared<Stage>();
  auto first = std::make_shared<Sprite>();
  auto second = std::make_shared<Sprite>();
  auto third = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> late;
  std::vector<std::string> log;
  auto hears = [&](std::string name) {
    return Listener::of([&log, name](const Event&) { log.push_back(name); });
  };
  // Kept in a variable because the same Listener is later handed to removeEventListener and then
  // added again.
  const Listener thirdHears = hears("third");
  // `third` begins to listen before `second`, so an order based on when listeners were added would
  // differ from the expected one.
  third->addEventListener(DisplayEvent::ENTER_FRAME, thirdHears);
  second->addEventListener(
      DisplayEvent::ENTER_FRAME, Listener::of([&](const Event&) {
        log.push_back("second");
        // The changes below are made in the first frame alone; in later frames this listener just
        // logs.
        if (late) return;
        late = std::make_shared<Sprite>();  // made during the frame: not reached by it
        late->addEventListener(DisplayEvent::ENTER_FRAME, hears("late"));
        first->addEventListener(DisplayEvent::ENTER_FRAME, hears("first"));  // its turn is past
        third->removeEventListener(DisplayEvent::ENTER_FRAME, thirdHears);   // before its turn
      }));
  stage->enterFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));

  log.clear();
  // Added last of all, yet `third` is still heard before `late`, because the order follows when
  // the objects were made.
  third->addEventListener(DisplayEvent::ENTER_FRAME, thirdHears);
  stage->enterFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "late"}));

  log.clear();
  // Drops the test's reference without removing the listener first; a destroyed object must leave
  // the frame's walk by itself.
  first.reset();
  stage->enterFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"second", "third", "late"}));
}

}  // namespace
}  // namespace zz
