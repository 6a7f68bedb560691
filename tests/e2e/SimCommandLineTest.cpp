// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulator says when it is started wrongly: every refusal ends before the game
// starts, with a non-zero exit and a message that names what was wrong.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

struct BadStart {
  std::vector<std::string> args;
  std::string message;  // what standard error must say
  bool usage;           // whether the usage follows it
};

TEST(SimCommandLineTest, BadOptionsAreRefusedByName) {
  // Input scripts that never end or are far too long: refused before a byte is read.
  const TempFolder folder("zz-sim-input");
  const std::string pipe = (folder.path() / "pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = (folder.path() / "huge.txt").string();
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, std::uintmax_t{17} << 20);
  const BadStart cases[] = {
      {{"--frobnicate", "1"}, "zibzib-sim: --frobnicate: unknown option", true},
      {{"--seed", "12x"}, "--seed: '12x' is not a whole number", true},
      {{"--seconds", "-3"}, "--seconds: '-3' is not a number of seconds", true},
      {{"--mode", "turbo"}, "--mode: 'turbo' is not classic, time or baby", true},
      {{"--bot"}, "--bot: needs a value", true},
      {{"--screenshot", "soon.png"}, "--screenshot: 'soon.png' is not SECONDS:FILE", true},
      {{"--analytics", "ftp://stats.example.org"},
       "--analytics: 'ftp://stats.example.org' is not https://host[:port] (or http:// to a "
       "loopback address)",
       false},
      {{"--analytics", "https://stats.example.org/el?x=1"}, "is not https://host[:port]", false},
      {{"--analytics", "https://stats.example.org:99999"}, "is not https://host[:port]", false},
      {{"--analytics", "http://example.org"}, "is not https://host[:port]", false},
      {{"--seconds", "1", "--screenshot", "2:late.png"},
       "--screenshot: 2 s is after the end of the run",
       false},
      {{"--input", "/nonexistent/moves.txt"},
       "cannot read the input script '/nonexistent/moves.txt' (No such file or directory)",
       false},
      {{"--input", "/dev/zero"},
       "cannot read the input script '/dev/zero' (not a regular file)",
       false},
      {{"--input", pipe}, "' (not a regular file)", false},
      {{"--input", huge}, "' (larger than the 16777216 bytes allowed for an input script)", false},
  };
  for (const BadStart& c : cases) {
    const SimRun run = runSim(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0] << ": a bad start is exit code 2";
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args[0] << " says: " << run.err;
    EXPECT_EQ(run.err.find("usage: zibzib-sim") != std::string::npos, c.usage) << run.err;
    EXPECT_TRUE(run.lines.empty()) << c.args[0] << ": the game never started";
  }
}

TEST(SimCommandLineTest, AnInputLineThatDoesNotParseIsNamedByItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"# the player\n0.5 tap 100 100\n\n2 jump 10 10\n3 tap 1 1\n", ": line 4: "},
      {"0.5 tap 100 100\n1 down 1e300 500 300\n",
       ": line 2: touch id '1e300'"},  // beyond sane bounds
  };
  for (const auto& [text, error] : cases) {
    TempFolder folder;
    const std::string script = folder.file("moves.txt");
    std::ofstream(script) << text;
    const SimRun run = runSim({"--bot", "none", "--input", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(script + error), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty());
  }
}

// Ctrl-C or a polite kill ends a long run at once and cleanly: its temporary store is gone and
// the exit code tells which signal it was.
TEST(SimCommandLineTest, SigintAndSigtermEndTheRunCleanly) {
  const std::pair<int, int> cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  for (const auto& [signal, code] : cases) {
    TempFolder tmp;
    const char* saved = getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);  // where the run makes its temporary store
    const SimRun run =
        runSim({"--seconds", "1000000"}, {.stopSignal = signal, .simulatorsStore = true});
    if (saved) {
      setenv("TMPDIR", previous.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    EXPECT_EQ(run.exitCode, code) << run.err;
    EXPECT_NE(run.err.find("zibzib-sim: stopped by SIG"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "the temporary store was left behind";
  }
}

// --help and -h print the same help on standard output, with every option and its default,
// and start nothing.
TEST(SimCommandLineTest, HelpListsEveryOption) {
  const SimRun help = runSim({"--help"});
  const SimRun h = runSim({"-h"});
  for (const SimRun* run : {&help, &h}) {
    EXPECT_EQ(run->exitCode, 0);
    ASSERT_FALSE(run->lines.empty());
    EXPECT_EQ(run->lines[0].rfind("usage: zibzib-sim", 0), 0u) << run->lines[0];
    EXPECT_TRUE(run->err.empty()) << run->err;
  }
  EXPECT_EQ(help.lines, h.lines);
  std::string text;
  for (const std::string& line : help.lines) text += line + "\n";
  for (const char* entry :
       {"  --seed N\n", "  --seconds S\n", "  --mode classic|time|baby\n",
        "  --creature yellow|pink|blue\n", "  --lang en|fr|de|es|it|pt|nl|sv|da|nb|pl|fi\n",
        "  --bot none|idle|good|sloppy|monkey|tapper|toddler|switch\n",
        "  --after-game retry|menu\n", "  --input FILE\n", "  --screenshot SECONDS:FILE\n",
        "  --store DIR\n", "  --analytics URL\n", "  --timestamps\n", "  --parent\n",
        "  --no-help\n", "(default: 60)", "(default: good)", "143"}) {
    EXPECT_NE(text.find(entry), std::string::npos) << entry << " missing from:\n" << text;
  }
}

}  // namespace
}  // namespace zz::test
