// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/comp/IdledMovieClip.hpp"
#include "lib/task/media/MediaTaskFixture.hpp"
#include "lib/task/media/MovieTask.hpp"

namespace zz {
namespace {

// Sections idle (1–3), wave (4–6), nod (7–10), as the clip tests have them.
std::shared_ptr<const ClipTimeline> timeline() {
  auto t = std::make_shared<ClipTimeline>();
  t->totalFrames = 10;
  t->labels = {{"idle", 1}, {"wave", 4}, {"nod", 7}};
  return t;
}

// Runs movie tasks against one ten-frame clip and checks when a task ends and whether the clip
// then idles, plays or stands still. movie() puts the clip into a record, run() creates and starts
// the task from it, and frames() moves virtual time so that the section can play out.
class MovieTaskTest : public test::MediaTaskTest {
 protected:
  RecordPtr movie(std::initializer_list<Record::Field> fields) {
    // The type and the clip are set after the given fields, so they replace any the fields hold.
    auto config = Record::make(fields);
    config->set("type", "movie");
    config->set("movie", Value(_clip));
    return config;
  }
  // Counts one frame as 40 ms of virtual time, so frames(3) advances the platform by 120 ms.
  void frames(int n) { _platform.advance(40.0 * n); }
  std::shared_ptr<IdledMovieClip> _clip = std::make_shared<IdledMovieClip>(timeline());
};

TEST_F(MovieTaskTest, AnIdlingClipIdlesAgainAfterTheSection) {
  _clip->enterIdleState();
  TaskPtr task = run(movie({{"label", "nod"}}));
  EXPECT_FALSE(_clip->idle()) << "the section interrupts the idling";
  EXPECT_EQ(_clip->currentFrame(), 7);
  // nod covers frames 7 to 10. Three steps from 7 reach 10, its last frame, with the task still
  // running; the fourth step ends it.
  frames(3);
  EXPECT_TRUE(task->started());
  frames(1);
  EXPECT_TRUE(task->ended());
  EXPECT_TRUE(_clip->idle()) << "back to idling";
  EXPECT_EQ(_clip->maxIdleLoops, 2147483647) << "a task without maxLoops replaces the maximum";
}

TEST_F(MovieTaskTest, IdleFalseWithoutLabelStopsTheIdlingAtOnce) {
  _clip->enterIdleState();
  TaskPtr task = run(movie({{"idle", false}}));
  EXPECT_TRUE(task->ended());
  EXPECT_FALSE(_clip->idle());
  EXPECT_FALSE(_clip->isPlaying());
}

TEST_F(MovieTaskTest, IdleTrueWithoutLabelIdlesWithTheGivenBounds) {
  TaskPtr task = run(movie({{"idle", true}, {"minLoops", 1.9}, {"maxLoops", 3}}));
  EXPECT_TRUE(task->ended());
  EXPECT_TRUE(_clip->idle());
  EXPECT_EQ(_clip->minIdleLoops, 1) << "cut to an integer";
  EXPECT_EQ(_clip->maxIdleLoops, 3);
}

TEST_F(MovieTaskTest, AMissingLabelOrNotWaitingEndsAtOnce) {
  TaskPtr missing = run(movie({{"label", "dance"}, {"idle", true}}));
  EXPECT_TRUE(missing->ended());
  EXPECT_TRUE(_clip->idle()) << "idle true idles after the section, even one that cannot play";
  TaskPtr quick = run(movie({{"label", "wave"}, {"wait4end", false}, {"idle", false}}));
  EXPECT_TRUE(quick->ended());
  EXPECT_FALSE(_clip->idle());
  EXPECT_EQ(_clip->targetLabel(), std::optional<std::string>("wave")) << "the section plays on";
  // With no task waiting, the clip moves from 4 through 5 and 6 and lands on 7, the first frame
  // after wave.
  frames(3);
  EXPECT_EQ(_clip->currentFrame(), 7) << "and ends by itself";
}

TEST_F(MovieTaskTest, CancellingHaltsTheClip) {
  // This clip is not the fixture's idling one, so the record is made by hand; movie() would put
  // _clip into it.
  auto plain = std::make_shared<LabeledMovieClip>(timeline());
  TaskPtr task = run(Record::make({{"type", "movie"}, {"movie", Value(plain)}, {"label", "nod"}}));
  frames(1);
  task->cancel();
  EXPECT_TRUE(task->cancelled());
  EXPECT_FALSE(plain->isPlaying());
  EXPECT_TRUE(run(Record::make({{"type", "movie"}, {"label", "nod"}}))->ended())
      << "no clip, no work";
  EXPECT_EQ(task->desc(), "nod");
  // The description can be read from a task that was created but never started.
  EXPECT_EQ(TaskFactory::create(Value(Record::make({{"type", "movie"}})))->desc(), "<no label>");
}

}  // namespace
}  // namespace zz
