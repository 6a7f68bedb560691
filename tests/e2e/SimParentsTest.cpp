// What grown-ups control, through the simulator: the gate before the parents' corner and before
// every web link (the pilot answers it rightly only with --parent, and nobody answers it with
// --bot none), and the corner's settings as the game then plays, stores and reports them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// The intro's options button, once the intro has risen (assets/clips/screens.xml).
constexpr const char* INTRO_OPTIONS = "737 390";
// optionsMC's `_parents` button (x 575, y 210, 250 x 76).
constexpr const char* OPTIONS_PARENTS = "700 248";
// parentsCornerMC's `_site1` (x 152, y 476, 220 x 70).
constexpr const char* CORNER_SITE1 = "262 511";

// Runs the simulator with `script` as its input (one event a line) and `args` after it.
SimRun runWith(const std::string& script, std::vector<std::string> args) {
  TempFolder folder;
  const std::string path = folder.file("input.txt");
  std::ofstream(path) << script;
  args.insert(args.end(), {"--input", path});
  return runSim(args);
}

// The options from the intro, then the parents' button: the pilot answers the gate a second
// later, and the corner's first link is tapped once the corner would be open.
const std::string TO_THE_CORNER_AND_ITS_LINK = std::string("1.4 tap ") + INTRO_OPTIONS + "\n2 tap " +
                                               OPTIONS_PARENTS + "\n4 tap " + CORNER_SITE1 + "\n";

TEST(SimParentsTest, ASiteLinkOpensOnlyAfterTheRightAnswers) {
  const SimRun parent = runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "8", "--parent"});
  ASSERT_EQ(parent.exitCode, 0) << parent.err;
  const std::size_t corner = parent.find("Parents' gate for parents' corner: passed");
  ASSERT_LT(corner, parent.lines.size());
  EXPECT_EQ(parent.lines[corner + 1], "Parents' corner.");
  const std::size_t link = parent.find("Parents' gate for _site1: passed");
  ASSERT_LT(link, parent.lines.size()) << "the link asked the gate again";
  ASSERT_LT(link + 1, parent.lines.size());
  EXPECT_TRUE(parent.lines[link + 1].starts_with("Browser: open https://")) << "opened right after the answer";
  EXPECT_EQ(parent.count("Browser: open"), 1u);

  const SimRun child = runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "8"});
  ASSERT_EQ(child.exitCode, 0) << child.err;
  EXPECT_TRUE(child.has("Parents' gate for parents' corner: wrong answer"));
  EXPECT_FALSE(child.has("Parents' corner."));
  EXPECT_FALSE(child.has("Browser: open"));
}

TEST(SimParentsTest, NoAnswerIn15SecondsOpensNothing) {
  const SimRun run = runWith(std::string("1.4 tap ") + INTRO_OPTIONS + "\n2 tap " + OPTIONS_PARENTS + "\n",
                             {"--bot", "none", "--seconds", "20", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t closed = run.find("Parents' gate for parents' corner: no answer");
  ASSERT_LT(closed, run.lines.size());
  EXPECT_EQ(run.lines[closed].substr(0, 10), "[  17.000]") << "15 s after the tap at 2 s";
  EXPECT_FALSE(run.has("Parents' corner."));
  EXPECT_FALSE(run.has("Browser: open"));
}

}  // namespace
}  // namespace zz::test
