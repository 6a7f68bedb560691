// SPDX-License-Identifier: GPL-3.0-or-later
// The manager: the choice of requests, the midway change, round outcomes, backgrounds, pause,
// focus, and the frame loop of a whole round.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/bonus/pzBonuses.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/pzCalm.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/pzBackground.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

// Looks the name up in the game's own table, so the request tests keep working when objects are
// added to or removed from it.
bool isObjectName(const std::string& name) {
  return std::ranges::find(pz::BUBBLE_OBJECTS, name) != pz::BUBBLE_OBJECTS.end();
}

// The tests assemble just the part of the game they need: a round first, then a creature where
// requests are chosen, then live play. Time passes only when a test moves the platform's clock or
// runs frames, so limits such as 2999 ms against 3000 ms can be checked exactly. The outcome of a
// round is carried out by checkPoint, which the tests call themselves.
class ManagerTest : public GameFixture {
 protected:
  // Round 1 of a classic game in progress, before its opening (roundChangeColor) has run.
  pzRound& openingRound() {
    // The caller still has to call roundChangeColor; until that opening has run its 0.4 s, the
    // manager is not ready.
    pzRound& round = playRound(pzMode::Classic);
    manager->state().inGame = true;
    round.setRound(1);
    return round;
  }
  // A chosen creature of `color`, as the choice screen leaves it.
  void chooseZib(std::string_view color) {
    // The fixture owns the creature. Choosing a second one releases the first, so the manager's
    // plain pointer to it must be set again before anything uses it.
    zib = std::make_shared<pzZib>(manager->context(), pz::named<pzZibColor>(color).value(),
                                  manager->clips().create("touchMC"), nullptr);
    manager->make(manager->zibs);
    manager->zibs->myZib = zib.get();
  }
  // The requests of many games' first rounds.
  std::set<std::string> firstRequests(int bubbleType) {
    // A set drops the repeats, so comparing it exactly shows both a colour that should not come
    // and one that never came.
    std::set<std::string> seen;
    // Enough games for each allowed colour to turn up: with six equally likely colours, a given
    // one stays away with a chance of (5/6)^200, about 1.5 in 10^16.
    for (int game = 0; game < 200; ++game) {
      // randomizeColor clears this flag, so it must be set again for each game; otherwise the
      // second draw would already count as a later request.
      manager->state().firstColorInGame = true;
      manager->round->bubbleType = bubbleType;
      manager->randomizeColor();
      seen.insert(manager->state().myColor);
    }
    return seen;
  }
  // Keeps the chosen creature alive while the manager's zibs point to it.
  std::shared_ptr<pzZib> zib;
};

TEST_F(ManagerTest, TheFirstRequestIsAColourOtherThanTheCreaturesOwn) {
  playRound(pzMode::Classic);
  chooseZib("yellow");
  // Bubble type 3 would let objects in later in a game. The creature's yellow is missing from the
  // six colours, which leaves five.
  EXPECT_EQ(firstRequests(3), (std::set<std::string>{"red", "blue", "brown", "orange", "green"}))
      << "never yellow for the yellow creature, never an object even when the round allows them";
  chooseZib("pink");
  EXPECT_EQ(firstRequests(1),
            (std::set<std::string>{"red", "blue", "brown", "yellow", "orange", "green"}))
      << "no colour is pink: any colour may come";
  EXPECT_FALSE(manager->state().isObject);
}

TEST_F(ManagerTest, LaterRequestsFollowTheBubbleTypeAndNeverRepeat) {
  playRound(pzMode::Classic);
  chooseZib("blue");
  // Past the first request objects may come, and bubble type 2 lets nothing else through.
  manager->state().firstColorInGame = false;
  manager->round->bubbleType = 2;
  manager->state().myColor = "cake";
  for (int i = 0; i < 100; ++i) {
    // A copy, because the next call overwrites the request it is compared with.
    const std::string before = manager->state().myColor;
    manager->randomizeColor();
    EXPECT_TRUE(isObjectName(manager->state().myColor)) << manager->state().myColor;
    EXPECT_TRUE(manager->state().isObject);
    EXPECT_NE(manager->state().myColor, before) << "a new request is never the one before";
  }
}

// A first request must be a colour and bubble type 2 admits only objects, so there is nothing to
// choose from. The call leaves the request alone but still uses up the first-request flag, so the
// next call chooses as for any later request.
TEST_F(ManagerTest, ARoundThatAllowsNoRequestKeepsTheLastOne) {
  playRound(pzMode::Classic);
  chooseZib("blue");
  manager->state().myColor = "red";
  manager->round->bubbleType = 2;  // objects only, on a game's first request
  manager->state().firstColorInGame = true;
  manager->randomizeColor();
  EXPECT_EQ(manager->state().myColor, "red");
  EXPECT_FALSE(manager->state().firstColorInGame);
}

TEST_F(ManagerTest, TheMidwayChangeWaitsForFreezeRainbowAndMonoToEnd) {
  pzRound& round = playRound(pzMode::Classic);
  chooseZib("blue");
  manager->make(manager->bonuses);
  goLive(7);
  // A certain chance, so that only a running bonus can hold the change back.
  round.changeColorProb = 1;
  manager->state().myColor = "red";
  // One flag is on at a time and is cleared before the next, which shows that each bonus blocks
  // the change by itself.
  for (bool pzBonusFlags::*flag :
       {&pzBonusFlags::inFreeze, &pzBonusFlags::inRainbow, &pzBonusFlags::inMono}) {
    manager->state().bonus.*flag = true;
    manager->changeColorMidway();
    EXPECT_EQ(manager->state().myColor, "red");
    EXPECT_EQ(manager->state().prevColor, "");
    manager->state().bonus.*flag = false;
  }
  // The same call with every flag off changes the request, so the calls above were stopped by the
  // flags and not by the set-up. The replaced request is kept in prevColor.
  manager->changeColorMidway();
  EXPECT_NE(manager->state().myColor, "red");
  EXPECT_EQ(manager->state().prevColor, "red");
}

TEST_F(ManagerTest, AClassicWinLeadsToTheNextRoundAndOtherWinsEndTheGame) {
  for (const char* mode : {"classic", "time"}) {
    SCOPED_TRACE(mode);
    pzRound& round = playRound(mode);
    round.reset();
    goLive();
    // The flags of the classic win would otherwise still be there when the time mode's outcome is
    // read.
    manager->vars()->clear();
    // Read before checkPoint, which is what raises it on a classic win.
    const int level = round.panel->val;
    meter().addPercent(100);
    manager->checkPoint();
    const bool classic = std::string(mode) == "classic";
    EXPECT_EQ(manager->vars()->get("showLevelUp").truthy(), classic);
    EXPECT_EQ(manager->vars()->get("stopGame").truthy(), !classic);
    EXPECT_EQ(manager->vars()->get("showGameOver").truthy(), !classic);
    EXPECT_EQ(round.panel->val, classic ? level + 1 : level) << "a classic win adds a star";
  }
}

TEST_F(ManagerTest, ALostGameClearsItselfThreeSecondsLater) {
  pzRound& round = playRound(pzMode::Classic);
  manager->resetGame();
  goLive();
  round.poisonBonus();
  manager->checkPoint();
  EXPECT_TRUE(manager->vars()->get("stopGame").truthy());
  EXPECT_TRUE(manager->vars()->get("showGameOver").truthy());
  EXPECT_FALSE(manager->vars()->get("showLevelUp").truthy());
  EXPECT_TRUE(manager->state().inGame);
  // The clearing waits on the platform's clock: at 2999 ms the game still counts as running, and
  // the one millisecond more completes the 3 s.
  platform.advance(2999);
  EXPECT_TRUE(manager->state().inGame);
  platform.advance(1);
  EXPECT_FALSE(manager->state().inGame) << "the clearing runs 3 s after the loss";
  EXPECT_TRUE(manager->clearGame2done);
}

// The skip is good for one real change of background: quitting sets it, a request for the frame
// already shown leaves it, and the first change to another frame uses it up.
TEST_F(ManagerTest, QuittingSkipsTheNextBackgroundSlideOnly) {
  pzRound& round = playRound(pzMode::Classic);
  manager->makeBackgrounds();
  manager->resetGame();
  goLive();
  round.meter->quit();
  manager->checkPoint();
  EXPECT_FALSE(manager->state().inGame);
  EXPECT_FALSE(manager->state().ready);
  EXPECT_TRUE(manager->vars()->get("skipBackgroundEffect").truthy());
  EXPECT_FALSE(manager->changeBackground(manager->state().bgFrame)) << "the frame already shown";
  EXPECT_TRUE(manager->vars()->get("skipBackgroundEffect").truthy())
      << "an unchanged frame leaves it set";
  ASSERT_TRUE(manager->changeBackground(1));
  EXPECT_EQ(manager->curBG->x(), 0) << "not animated: in place at once";
  EXPECT_FALSE(manager->vars()->get("skipBackgroundEffect").truthy());
  ASSERT_TRUE(manager->changeBackground(5));
  // No time has passed since the change, so the new background still stands a full screen width to
  // one side, where its slide begins.
  EXPECT_EQ(std::abs(manager->curBG->x()), pz::WIDTH) << "the next change slides in from a side";
}

TEST_F(ManagerTest, InCalmModeEveryNewBackgroundComesInPlace) {
  manager->makeBackgrounds();
  ASSERT_TRUE(manager->changeBackground(1));
  // Turned on only after the first change, because the first background is placed without a slide
  // in any mode and would prove nothing. The second change also has an old background to remove.
  pzCalm::set(true, nullptr);
  ASSERT_TRUE(manager->changeBackground(5));
  EXPECT_EQ(manager->curBG->x(), 0) << "no slide";
  EXPECT_EQ(manager->bg1->parent(), nullptr) << "the old one gone at once";
}

TEST_F(ManagerTest, TheFirstBackgroundIsPlacedAndLaterOnesAlternate) {
  manager->makeBackgrounds();
  ASSERT_TRUE(manager->changeBackground(1));
  EXPECT_EQ(manager->curBG, manager->bg1) << "the first change uses the first background";
  EXPECT_EQ(manager->bg1->x(), 0);
  ASSERT_TRUE(manager->changeBackground(2));
  EXPECT_EQ(manager->curBG, manager->bg2);
  EXPECT_EQ(manager->state().bgFrame, 2);
  ASSERT_TRUE(manager->changeBackground(3));
  EXPECT_EQ(manager->curBG, manager->bg1);
}

TEST_F(ManagerTest, TheMenuArtComesBackWithFrameOneEveryTime) {
  manager->makeBackgrounds();
  // Fetched before any change, since showing frame 1 moves the art from the root into the current
  // background, where this search by name is no longer how to reach it.
  const DisplayObjectPtr art = manager->root()->getChildByName("first");
  ASSERT_NE(art, nullptr);
  for (int visit = 1; visit <= 3; ++visit) {
    ASSERT_TRUE(manager->changeBackground(1));
    EXPECT_EQ(manager->curBG->cur(), art) << "visit " << visit << ": the menu art is shown";
    EXPECT_EQ(art->parent(), manager->curBG.get()) << "visit " << visit;
    // Frames 3, 4 and 5 in turn, never 1, so each return to the menu is a real change. As the two
    // backgrounds alternate, frame 1 lands in the first one on every visit and has to take its art
    // back each time.
    ASSERT_TRUE(manager->changeBackground(2 + visit));
    platform.advance(600);  // the slides end
  }
}

TEST_F(ManagerTest, AClipNoLibraryHasIsEmptyAndTraced) {
  // In place before the call, so that the trace line it writes is caught.
  TraceCapture traces;
  const auto clip = manager->clips().create("noSuchMC");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->numChildren(), 0);
  ASSERT_EQ(traces.lines().size(), 1u);
  EXPECT_EQ(traces.lines()[0], "ERROR - clips: no symbol 'noSuchMC'");
  EXPECT_NE(manager->context().layers.foodHolder, nullptr)
      << "the shipped root clip has its layers";
  EXPECT_EQ(manager->context().layers.foodHolder->parent(), manager->root().get());
}

TEST_F(ManagerTest, InitMakesEveryObjectOnce) {
  TraceCapture traces;
  manager->init();
  for (bool made :
       {manager->soundsManager != nullptr, manager->bg1 != nullptr, manager->food != nullptr,
        manager->zibs != nullptr, manager->round != nullptr, manager->bubble != nullptr,
        manager->tip != nullptr, manager->faintStars != nullptr, manager->bonuses != nullptr,
        manager->logger != nullptr}) {
    EXPECT_TRUE(made);
  }
  EXPECT_EQ(manager->root()->getChildByName("tracer"), nullptr)
      << "no trace field outside debug builds";
  const auto round = manager->round;
  manager->init();
  EXPECT_EQ(manager->round, round) << "a second init does nothing";
}

TEST_F(ManagerTest, LosingFocusPausesOnlyAGameAndRegainingItOnlyRestoresSound) {
  // The device has to be there before init, so that the sounds play into it and their levels can
  // be read.
  device = std::make_unique<RecordingAudioDevice>(64);
  manager->init();
  platform.runtime().runUntil([this] { return manager->round->paramsRead(); }, 1000);
  manager->soundsManager->init();
  platform.runtime().runUntil([this] { return manager->soundsManager->ready(); }, 5000);
  manager->soundsManager->playMusic();
  // Asks the device anew at each call, so it gives the level of the moment; the music is the first
  // sound played.
  auto musicLevel = [this] { return device->plays().front().volume; };
  ASSERT_GT(musicLevel(), 0);
  platform.stage().setActive(false);
  EXPECT_FALSE(manager->state().inPause) << "in the menus nothing pauses";
  EXPECT_EQ(musicLevel(), 0) << "but the sound is muted";
  // With no preference stored both sounds read as on, so activation brings the music back.
  platform.stage().setActive(true);
  EXPECT_GT(musicLevel(), 0) << "the stored preferences come back";

  // Deactivation pauses only when a game is under way and its play is live, so both are set up
  // here.
  manager->state().inGame = true;  // as the game's reset leaves it
  goLive();
  platform.stage().setActive(false);
  EXPECT_TRUE(manager->state().inPause);
  EXPECT_FALSE(manager->round->timerRunning());
  platform.stage().setActive(true);
  EXPECT_TRUE(manager->state().inPause) << "play resumes only from the pause screen";
}

TEST_F(ManagerTest, APauseBeforePlayOpensHoldsTheRoundUntilTheResume) {
  pzRound& round = openingRound();
  manager->pauseGame();
  manager->roundChangeColor();  // the flow's call, 0.6 s into the round
  // Far longer than the 0.4 s opening, so an opening that ignored the pause would have finished by
  // now.
  platform.advance(5000);
  EXPECT_FALSE(manager->state().ready) << "nothing of the round ran while paused";
  EXPECT_FALSE(round.timerRunning());
  manager->resumeGame();
  platform.advance(399);
  EXPECT_FALSE(manager->state().ready) << "the round's opening takes its 0.4 s after the resume";
  platform.advance(1);
  EXPECT_TRUE(manager->state().ready);
  EXPECT_TRUE(round.timerRunning());

  manager->nextLevel();
  manager->roundChangeColor();
  // Half of the 0.4 s opening. The 5 s of pause do not count towards it, so 200 ms remain after
  // the resume.
  platform.advance(200);
  manager->pauseGame();  // midway through the opening
  platform.advance(5000);
  EXPECT_FALSE(manager->state().ready);
  manager->resumeGame();
  platform.advance(200);
  EXPECT_TRUE(manager->state().ready) << "the 0.2 s it had left";
}

TEST_F(ManagerTest, AQuitFromAnEarlyPauseDropsTheRoundsOpening) {
  pzRound& round = openingRound();
  manager->roundChangeColor();
  manager->pauseGame();
  round.meter->quit();  // "Again" or "Menu" on the pause screen
  // Carries out the quit and with it drops the held opening, which must not come back in the next
  // game.
  manager->checkPoint();
  platform.advance(5000);
  EXPECT_FALSE(manager->state().ready) << "the quit round never opens";
  // The quit ended the game, so the next one is marked as running by hand, as openingRound does.
  manager->state().inGame = true;
  round.setRound(1);
  manager->roundChangeColor();  // the next game's round is not held by the old pause
  platform.advance(400);
  EXPECT_TRUE(manager->state().ready);
}

TEST_F(ManagerTest, LeavingAGameThatHasEndedDoesNotPauseIt) {
  pzRound& round = playRound(pzMode::Classic);
  manager->makeBackgrounds();
  manager->resetGame();
  goLive();
  round.poisonBonus();  // lost
  manager->checkPoint();
  // Without this the missing pause below could simply mean that no game was left; it shows that a
  // lost game is not paused even while it still counts as running.
  ASSERT_TRUE(manager->state().inGame) << "the game is being cleared for 3 s";
  manager->onDeactivate();
  EXPECT_FALSE(manager->state().inPause);
  manager->onActivate();
  manager->resetGame();  // the next game
  goLive();
  manager->onDeactivate();
  EXPECT_TRUE(manager->state().inPause) << "a game in progress still pauses";
}

TEST_F(ManagerTest, AWholeRoundOpensPlaysAndIsWon) {
  pzRound& round = playRound(pzMode::Classic);
  chooseZib("yellow");
  int gameReady = 0;
  // Added before resetGame, because on a retry the event comes during that call and a later
  // listener would miss it.
  manager->addEventListener(pz::GAME_READY,
                            Listener::of([&gameReady](const Event&) { ++gameReady; }));
  manager->vars()->set("menuOption", "_retry");  // the same creature again: it falls into place
  manager->resetGame();
  EXPECT_EQ(gameReady, 1) << "on a retry the game is ready inside the call";
  int ends = 0;
  meter().addEventListener(pz::METER_END, Listener::of([&ends](const Event&) { ++ends; }));
  manager->nextLevel();
  EXPECT_EQ(round.round(), 1);
  EXPECT_EQ(manager->state().bgFrame, 2);
  platform.advance(600);
  manager->roundChangeColor();
  EXPECT_FALSE(manager->state().ready) << "the round opens 0.4 s after the request";
  platform.advance(400);
  EXPECT_TRUE(manager->state().ready);
  EXPECT_NE(manager->state().myColor, "yellow");
  // The fourth feed decides the win at once and stops play, while METER_END follows only during
  // the frames run below. Each feed also scores 20, which makes the 80 checked at the end.
  for (int i = 0; i < 4; ++i) round.addFoodPoints();  // 20 % each
  EXPECT_EQ(meter().result, "win");
  EXPECT_FALSE(manager->state().ready);
  frames(80);
  EXPECT_EQ(ends, 1);
  manager->checkPoint();
  EXPECT_TRUE(manager->vars()->get("showLevelUp").truthy());
  EXPECT_EQ(round.score->val, 80);
}

}  // namespace
}  // namespace zz::test
