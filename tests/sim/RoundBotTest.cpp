// SPDX-License-Identifier: GPL-3.0-or-later
// The round bots on the whole game, in-process on the headless platform with the shipped
// package: the menu pilot takes the menus, the bot the rounds, frame by frame as the
// simulator runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/screens/pzOptions.hpp"
#include "platform/net/Browser.hpp"
#include "platform/runtime/Trace.hpp"
#include "sim/MenuPilot.hpp"
#include "sim/MonkeyBot.hpp"
#include "sim/RoundBot.hpp"
#include "sim/TouchInput.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

using sim::Bot;

// Mistakes, misses and swipes over a whole run: the round's counters start again every round.
struct Tally {
  int total = 0;
  int last = 0;
  void see(int now) {
    total += now >= last ? now - last : now;
    last = now;
  }
};

class RoundBotTest : public GameFixture {
 protected:
  // Plays frame by frame with `bot` in the rounds, as the simulator does, for at most
  // `seconds` of virtual time or until `done` holds; the first call starts the game with the
  // menu pilot choosing `choices`. Gives the seconds played.
  double play(
      std::unique_ptr<sim::RoundBot> bot, double seconds,
      const std::function<bool()>& done = [] { return false; },
      const sim::MenuChoices& choices = {}) {
    if (!manager->initiated) {
      device = std::make_unique<RecordingAudioDevice>(64);
      _pilot = std::make_unique<sim::MenuPilot>(*manager, fingers, choices);
      manager->init();
    }
    int frame = 0;
    for (; frame * FRAME_MS < seconds * 1000 && !done(); ++frame) {
      if (!_pilot->frame() && bot) bot->frame();
      errors.see(manager->round->errorCount);
      misses.see(manager->round->missCount);
      swipes.see(manager->round->swipeCount);
      if (manager->levelUp->active && !levelUpWasUp) ++levelUps;
      levelUpWasUp = manager->levelUp->active;
      platform.advance(FRAME_MS);
    }
    return frame * FRAME_MS / 1000;
  }
  std::unique_ptr<sim::RoundBot> bot(Bot kind) {
    return sim::makeRoundBot(kind, *manager, fingers);
  }
  std::size_t count(std::string_view text) const {
    return std::ranges::count_if(
        log.lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  TraceCapture log;
  sim::TouchInput fingers{platform};
  Tally errors, misses, swipes;
  int levelUps = 0;
  bool levelUpWasUp = false;

 private:
  // Help and options links must not reach a real browser.
  Browser::ScopedOpener _browser{[](const std::string&) { return true; }};
  std::unique_ptr<sim::MenuPilot> _pilot;
};

TEST_F(RoundBotTest, NoneMakesNoBot) { EXPECT_EQ(bot(Bot::None), nullptr); }

TEST_F(RoundBotTest, IdleLosesTheFirstRoundByTheMeter) {
  const double played = play(bot(Bot::Idle), 120, [this] { return count("CheckPoint: ") > 0; });
  EXPECT_LT(played, 60) << "30 % drains at 1 % per 1.6 s";
  EXPECT_EQ(count("CheckPoint: lose"), 1u);
  EXPECT_EQ(manager->round->round(), 1);
  EXPECT_EQ(meter().val, 0) << "lost by the meter, not by a quit";
  EXPECT_EQ(manager->round->rightCount, 0) << "nothing was fed";
}

TEST_F(RoundBotTest, GoodBotWinsTheFirstClassicRoundsFeedingOnlyFittingFood) {
  const double played =
      play(bot(Bot::Good), 240,
           [this] { return manager->round->round() == 4 && manager->state().ready; },
           {.mode = pzMode::Classic, .creature = pzZibColor::Blue});
  EXPECT_LT(played, 240) << "round 4 is reached within the bound";
  EXPECT_EQ(count("CheckPoint: win"), 3u);
  EXPECT_EQ(count("CheckPoint: lose"), 0u);
  EXPECT_EQ(levelUps, 3) << "a level-up dialog after each won round";
  EXPECT_EQ(errors.total, 0) << "no wrong food, dummy or poison is ever fed";
  EXPECT_GT(swipes.total, 0) << "wrong food is swiped away now and then";
}

TEST_F(RoundBotTest, GoodBotFeedsNothingWrongAsRequestsChangeAndPoisonComes) {
  play(bot(Bot::Good), 60, [this] { return manager->state().ready; });
  ASSERT_TRUE(manager->state().ready);
  // Round 7: six items, requests of both kinds that change midway, poison among the bonuses.
  for (int n = 1; n < 7; ++n) manager->nextLevel();
  manager->roundChangeColor();
  manager->round->framesForTimeTick = 1000000;  // a meter that holds, so the round goes on
  manager->round->resetTimer();
  const std::size_t requests = count("Selected Color: ");
  bool poison = false, poisonFed = false;
  play(bot(Bot::Good), 120, [&] {
    for (const auto& item : manager->food->foodItems) {
      if (!item->isBonus || item->bonusID != pzFoodBonus::POISON) continue;
      poison = poison || item->inside;
      poisonFed = poisonFed || item->eaten;
    }
    return false;
  });
  EXPECT_GT(count("Selected Color: "), requests + 2) << "the request changed midway";
  EXPECT_TRUE(poison) << "poison was thrown in";
  EXPECT_EQ(errors.total, 0) << "nothing wrong was fed";
  EXPECT_FALSE(poisonFed);
  EXPECT_GT(swipes.total, 0);
}

TEST_F(RoundBotTest, SloppyBotErrsMissesAndLosesAGame) {
  // On the fixture's seed; its slips cost more than its moves earn by round 2 or so.
  const double played =
      play(bot(Bot::Sloppy), 600, [this] { return count("CheckPoint: lose") > 0; });
  EXPECT_LT(played, 600) << "a game is lost within ten minutes";
  EXPECT_GT(errors.total, 0) << "wrong food fed";
  EXPECT_GT(misses.total, 0) << "fitting food let go or flicked away";
  EXPECT_GT(count("CheckPoint: win"), 0u) << "yet it plays: some rounds are won";
}

TEST_F(RoundBotTest, MonkeyRunsThreeMinutesWithSeveralFingers) {
  int mostFingers = 0;
  bool paused = false;
  play(bot(Bot::Monkey), 180, [&] {
    int down = 0;
    for (int id = 1; id <= sim::MonkeyBot::FINGERS; ++id) down += fingers.pressed(id) ? 1 : 0;
    mostFingers = std::max(mostFingers, down);
    paused = paused || manager->pauser->inside;
    return false;
  });
  EXPECT_GE(mostFingers, 2) << "several fingers at once";
  EXPECT_TRUE(paused) << "the pause button is tapped now and then";
  EXPECT_GT(count("Selected Color: "), 1u) << "rounds were played";
  EXPECT_EQ(count("ERROR"), 0u) << "no rule of the game complained";
}

TEST_F(RoundBotTest, MonkeysStrayTouchesNeverPause) {
  // Only a tap meant for it pauses: a stray one could land while a dialog is coming, and the
  // pilot never resumes.
  bool paused = false;
  int frames = 0, live = 0;
  play(std::make_unique<sim::MonkeyBot>(*manager, fingers, sim::MonkeyBot::Temper{.pause = 0}), 180,
       [&] {
         paused = paused || manager->state().inPause;
         ++frames;
         live += manager->state().ready ? 1 : 0;
         return false;
       });
  EXPECT_FALSE(paused);
  EXPECT_GT(live, frames / 2) << "its touches landed on live play most of the run";
}

TEST_F(RoundBotTest, MonkeyFindsItsWayBackFromThePauseScreenAndWhatItOpens) {
  play(bot(Bot::Idle), 60, [this] { return manager->state().ready; });
  ASSERT_TRUE(manager->state().ready);
  manager->pauseGame();  // as the pause button does
  manager->options->show();
  // A monkey that never touches by chance: only its way back can leave these screens.
  constexpr double STUCK_SECONDS = sim::MonkeyBot::STUCK_FRAMES * FRAME_MS / 1000;
  auto still = [this] {
    return std::make_unique<sim::MonkeyBot>(*manager, fingers, sim::MonkeyBot::Temper{0, 0});
  };
  const double onOptions =
      play(still(), 2 * STUCK_SECONDS, [this] { return !manager->options->inside; });
  EXPECT_NEAR(onOptions, STUCK_SECONDS, 0.1) << "options' back, once stuck for long";
  EXPECT_TRUE(manager->pauser->inside) << "back on the pause screen";

  const double onPause =
      play(still(), 2 * STUCK_SECONDS, [this] { return !manager->state().inPause; });
  EXPECT_NEAR(onPause, STUCK_SECONDS, 0.1) << "then resume";
  EXPECT_FALSE(manager->pauser->inside);
  EXPECT_TRUE(manager->state().ready) << "the round goes on";
}

}  // namespace
}  // namespace zz::test
