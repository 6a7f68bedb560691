// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "sim/SimOptions.hpp"

namespace zz::sim {
namespace {

// Checks how command-line arguments become simulator options. parse hands a list of arguments to
// parseSimOptions, whose result holds either the options or an error text. The tests read an empty
// list, then a list that sets each option to something recognisable, then a table of bad lists
// whose error texts must match to the letter.
SimOptionsResult parse(std::vector<std::string_view> args) { return parseSimOptions(args); }

TEST(SimOptions, DefaultsWithoutArguments) {
  auto r = parse({});
  // Stops the test here on a failed read, since the lines below dereference the options.
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->mode, pzMode::Classic);
  EXPECT_EQ(r.options->bot, Bot::Good);
  EXPECT_EQ(r.options->afterGame, AfterGame::Retry);
  EXPECT_TRUE(r.options->storeDir.empty()) << "a fresh temporary store by default";
  EXPECT_TRUE(r.options->analytics.empty()) << "no reports sent by default";
}

// The last two arguments are switches without a value: "--reports" straight after "--timestamps"
// is read as an option of its own. "--screenshot" may be repeated, and each use adds an entry.
TEST(SimOptions, EveryOptionIsRead) {
  auto r = parse({"--seed",       "42",
                  "--seconds",    "90.5",
                  "--mode",       "time",
                  "--creature",   "blue",
                  "--bot",        "monkey",
                  "--after-game", "menu",
                  "--input",      "in.txt",
                  "--screenshot", "3:a.png",
                  "--screenshot", "1.5:dir/b.png",
                  "--store",      "/tmp/s",
                  "--analytics",  "http://127.0.0.1:8080",
                  "--timestamps", "--reports"});
  ASSERT_TRUE(r.options) << r.error;
  const SimOptions& o = *r.options;
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.seconds, 90.5);
  EXPECT_EQ(o.mode, pzMode::Time);
  EXPECT_EQ(o.creature, pzZibColor::Blue);
  EXPECT_EQ(o.bot, Bot::Monkey);
  EXPECT_EQ(o.afterGame, AfterGame::Menu);
  EXPECT_EQ(o.inputFile, "in.txt");
  ASSERT_EQ(o.screenshots.size(), 2u);
  // The text before the colon is the time and the rest is the file: "3:a.png" is 3 seconds and
  // "a.png".
  EXPECT_EQ(o.screenshots[0].seconds, 3);
  EXPECT_EQ(o.screenshots[1].file, "dir/b.png") << "screenshots keep the order given";
  EXPECT_EQ(o.storeDir, "/tmp/s");
  EXPECT_EQ(o.analytics, "http://127.0.0.1:8080");
  EXPECT_TRUE(o.timestamps);
  EXPECT_TRUE(o.reports);
}

TEST(SimOptions, BadOptionsAreNamed) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // An unknown name is reported with or without a value after it, while a known one at the end of
  // the list lacks its value. Numbers must be used up whole, so "12x" is refused rather than read
  // as 12.
  const Case cases[] = {
      {{"--speed", "2"}, "--speed: unknown option"},
      {{"--speed"}, "--speed: unknown option"},
      {{"--seed"}, "--seed: needs a value"},
      {{"--seed", "-3"}, "--seed: '-3' is not a whole number"},
      {{"--seed", "12x"}, "--seed: '12x' is not a whole number"},
      {{"--seconds", "soon"}, "--seconds: 'soon' is not a number of seconds"},
      {{"--seconds", "-1"}, "--seconds: '-1' is not a number of seconds"},
      {{"--mode", "hard"}, "--mode: 'hard' is not classic, time or baby"},
      {{"--creature", "green"}, "--creature: 'green' is not yellow, pink or blue"},
      {{"--bot", "smart"}, "--bot: 'smart' is not none, idle, good, sloppy, monkey or switch"},
      {{"--after-game", "quit"}, "--after-game: 'quit' is not retry or menu"},
      {{"--screenshot", "a.png"}, "--screenshot: 'a.png' is not SECONDS:FILE"},
      {{"--screenshot", "3:"}, "--screenshot: '3:' is not SECONDS:FILE"},
  };
  for (const Case& c : cases) {
    auto r = parse(c.args);
    // A failed read gives no options at all, not a half-filled set.
    EXPECT_FALSE(r.options) << c.error;
    EXPECT_EQ(r.error, c.error);
  }
}

}  // namespace
}  // namespace zz::sim
