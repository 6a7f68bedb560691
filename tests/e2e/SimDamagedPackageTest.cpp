// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs on a package with one file damaged: a part the game can do without gives way to
// silence, and one it cannot be shown without ends the game on its repair screen, never on a
// screen that stays frozen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

namespace fs = std::filesystem;

// A copy of the built package folder, its simulator beside it, with `file` cut to its first
// half. The copy links to the built files rather than copying them: the damaged file alone is
// written anew, so the build's own package is never touched.
class DamagedPackage {
 public:
  explicit DamagedPackage(const std::string& file) {
    const fs::path built = fs::path(ZZ_SIM_PATH).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
      const fs::path to = _folder.path() / fs::relative(entry.path(), built);
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else {
        std::error_code linked;
        fs::create_hard_link(entry.path(), to, linked);
        if (linked) fs::copy_file(entry.path(), to);
      }
    }
    const fs::path damaged = _folder.path() / file;
    std::ifstream in(damaged, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    fs::remove(damaged);  // the link goes, the built file stays as it is
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }

  SimRun run(std::vector<std::string> args) const {
    return runSim((_folder.path() / fs::path(ZZ_SIM_PATH).filename()).string(), std::move(args));
  }

  std::string input(const std::string& text) const {
    std::ofstream(_folder.file("input.txt")) << text;
    return _folder.file("input.txt");
  }

 private:
  TempFolder _folder{"zz-damaged"};
};

TEST(SimDamagedPackageTest, ADamagedSoundConfigurationPlaysSilently) {
  const SimRun run = DamagedPackage("sounds/sound.xml").run({"--seconds", "20"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.count("SOUND CONFIG"), 1u);
  const std::string& line = run.lines[run.find("SOUND CONFIG")];
  EXPECT_EQ(line.rfind("SOUND CONFIG FILE ERROR ", 0), 0u) << line;
  EXPECT_NE(line.find("sounds/sound.xml"), std::string::npos) << line;
  EXPECT_NE(line.find("the game plays without sound"), std::string::npos) << line;
  EXPECT_LT(run.find("engine started"), run.lines.size()) << "the loading screen stayed";
  EXPECT_TRUE(run.has("Selected Color:")) << "no round was played";
}

// A file the game cannot be shown without: the repair screen, the file and the reason on
// standard error and in the log, and the end with exit 1 after 30 s or a grown-up's tap.
TEST(SimDamagedPackageTest, AFileTheGameCannotBeShownWithoutEndsOnTheRepairScreen) {
  struct Case {
    const char* file;
    const char* tap;  // an input script's tap on the screen; none: no tap
    const char* quitAt;
  };
  const Case cases[] = {
      {"images_android/bubblesSpriteSheet.png", nullptr, "[  30.100] Quit."},
      {"images_android/foodSpriteSheet.png", "4 tap 512 300\n", "[   4.000] Quit."},
      {"clips/hud.xml", nullptr, "[  30.000] Quit."},
      {"clips/dialogs.xml", "2.5 tap 100 100\n", "[   2.500] Quit."},
  };
  for (const Case& c : cases) {
    const DamagedPackage package(c.file);
    std::vector<std::string> args{"--seconds", "60", "--timestamps", "--bot", "none"};
    if (c.tap) args.insert(args.end(), {"--input", package.input(c.tap)});
    const SimRun run = package.run(args);
    EXPECT_EQ(run.exitCode, 1) << c.file << ": " << run.err;
    const std::string named = std::string("the game needs repairing: ") + c.file + ": ";
    EXPECT_NE(run.err.find(named), std::string::npos) << c.file << ": " << run.err;
    EXPECT_TRUE(run.has("ERROR - " + named)) << c.file;
    EXPECT_TRUE(run.has(c.quitAt)) << c.file << ": " << (run.lines.empty() ? "" : run.lines.back());
    EXPECT_FALSE(run.has("Intro Screen.")) << c.file << ": the game went on";
  }
}

}  // namespace
}  // namespace zz::test
