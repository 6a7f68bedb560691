// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "sim/InputScript.hpp"

namespace zz::sim {
namespace {

// Feeds whole scripts to parseInputScript and checks the events or the error that come back. A
// script has one event a line: a time in seconds, a word for the kind, then its values. A good
// script gives events sorted by time, each with its line number. A bad one gives no events and one
// message that names the line.
TEST(InputScript, ReadsEveryEventInTimeOrder) {
  auto r = parseInputScript(
      "# a short game\n"
      "2.5 drag 100 200 800 300 0.4\n"
      "\n"
      "1 tap 512 300\n"
      "3 down 1 10 20\r\n"
      "3 move 1 15 25\n"
      "3.2 up 1 15 25\n"
      "4 deactivate\n"
      "5 activate\n"
      "6 close\n"
      "6 escape\n"
      "7 key tab\n"
      "7 click 30 40\n");
  ASSERT_TRUE(r.events) << r.error;
  const auto& e = *r.events;
  // The comment line and the blank line give no event. Stopping here on a wrong count keeps the
  // indexes below in range.
  ASSERT_EQ(e.size(), 11u);
  EXPECT_EQ(e[0].kind, InputEvent::Kind::Tap);
  EXPECT_EQ(e[0].line, 4);
  EXPECT_EQ(e[1].kind, InputEvent::Kind::Drag);
  EXPECT_EQ(e[1].x2, 800);
  EXPECT_EQ(e[1].duration, 0.4);
  EXPECT_EQ(e[2].kind, InputEvent::Kind::Down) << "a carriage return ends a line too";
  EXPECT_EQ(e[3].kind, InputEvent::Kind::Move) << "the same time keeps the file's order";
  EXPECT_EQ(e[3].id, 1);
  EXPECT_EQ(e[4].kind, InputEvent::Kind::Up);
  EXPECT_EQ(e[5].kind, InputEvent::Kind::Deactivate);
  EXPECT_EQ(e[6].kind, InputEvent::Kind::Activate);
  EXPECT_EQ(e[7].kind, InputEvent::Kind::Close);
  EXPECT_EQ(e[8].kind, InputEvent::Kind::Escape);
  EXPECT_EQ(e[9].kind, InputEvent::Kind::Key);
  EXPECT_EQ(e[9].key, "tab");
  EXPECT_EQ(e[10].kind, InputEvent::Kind::Click);
  EXPECT_EQ(e[10].y, 40);
}

TEST(InputScript, ALineThatDoesNotParseIsNamedByItsNumber) {
  // 10 MiB of digits: a word that looks like a number but is far too large for a double.
  const std::string longWord(10 << 20, '9');
  // Each script is paired with its full error. Words such as 1e300 and 1e7 are well-formed numbers
  // outside the allowed range. A backslash in a word is itself escaped, as \x5c, so it cannot be
  // mistaken for the start of an escape.
  const std::pair<std::string, std::string> cases[] = {
      {"1 tap 1 2\nsoon tap 1 2\n", "line 2: 'soon' is not a time in seconds from 0 to 1000000000"},
      {"-1 tap 1 2", "line 1: '-1' is not a time in seconds from 0 to 1000000000"},
      {"1e300 tap 1 2", "line 1: '1e300' is not a time in seconds from 0 to 1000000000"},
      {"\n\n1", "line 3: an event is missing after the time"},
      {"1 poke 1 2", "line 1: unknown event 'poke'"},
      {"1 key shift", "line 1: unknown key 'shift' (space, enter, tab or escape)"},
      {"1 key", "line 1: key takes 1 values, not 0"},
      {"1 click 5", "line 1: click takes 2 values, not 1"},
      {"1 tap 1", "line 1: tap takes 2 values, not 1"},
      {"1 activate now", "line 1: activate takes 0 values, not 1"},
      {"1 tap 1 y", "line 1: 'y' is not a number"},
      {"1 down 0 1 2", "line 1: touch id '0' is not a whole number from 1 to 1000"},
      {"1 move 1.5 1 2", "line 1: touch id '1.5' is not a whole number from 1 to 1000"},
      {"1 down 1e300 500 300", "line 1: touch id '1e300' is not a whole number from 1 to 1000"},
      {"1 tap 1e7 2", "line 1: coordinate '1e7' is beyond 100000 either way"},
      {"1 up 3 5 -1e300", "line 1: coordinate '-1e300' is beyond 100000 either way"},
      {"1 drag 0 0 1 1 0", "line 1: a drag lasts more than 0 and at most 600 seconds"},
      {"1 drag 0 0 1 1 1e7", "line 1: a drag lasts more than 0 and at most 600 seconds"},
      // A word is quoted with its control bytes escaped and cut when long, so that an error is
      // one short line that cannot clear or move about the terminal.
      {"1 \x1b[2J\x07tap 1 2", "line 1: unknown event '\\x1b[2J\\x07tap'"},
      {"1 tap 1 \x7f\\x", "line 1: '\\x7f\\x5cx' is not a number"},
      {"1 tap " + longWord + " 2",
       "line 1: '" + std::string(40, '9') + "... (10485760 bytes)' is not a number"},
      {longWord + "x tap 1 2",
       "line 1: '" + std::string(40, '9') +
           "... (10485761 bytes)' is not a time in seconds from 0 to 1000000000"},
  };
  for (const auto& [text, error] : cases) {
    auto r = parseInputScript(text);
    // The first case has a good line before the bad one, and even then no events may come back.
    // The text shown on failure is cut to 80 characters, as some cases run to 10 MiB.
    EXPECT_FALSE(r.events) << text.substr(0, 80);
    EXPECT_EQ(r.error, error);
  }
}

}  // namespace
}  // namespace zz::sim
