// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/TtfFontEngine.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// A damaged font file, or one that is no file (which the library would read for ever), is
// named with the reason, once however many sizes are asked for; the text then has no size
// rather than a wrong one.
TEST(TtfFontEngine, AnUnreadableFontIsNamedOnceWithTheReason) {
  SdlLibraries sdl(true);
  const std::pair<const char*, const char*> cases[] = {{"not a font at all", ""},
                                                       {nullptr, "not a regular file"}};
  for (const auto& [bytes, reason] : cases) {
    test::TempPackageFolder package;
    const auto path = package.path() / "fonts/ComicNeue-Regular.otf";
    if (bytes) {
      package.write("fonts/ComicNeue-Regular.otf", bytes);
    } else {
      std::filesystem::create_directories(path.parent_path());
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    TraceCapture log;
    TtfFontEngine fonts;
    TextFormat format;
    for (double size : {20.0, 40.0}) {
      format.size = size;
      EXPECT_EQ(fonts.measure("Score", format).width, 0.0);
    }
    const std::string line = "ERROR - font " + path.string() + ": " + reason;
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [&](const std::string& l) { return l.starts_with(line); }),
              1)
        << line;
    EXPECT_TRUE(log.contains(": text is not drawn"));
  }
}

// A package without the font draws with the system's copy (as the Debian package does), and
// the log says which file that is.
TEST(TtfFontEngine, AFontMissingFromThePackageNamesTheSystemsCopy) {
  if (TtfFontEngine::fontPath(true).empty()) GTEST_SKIP() << "no font on this system";
  SdlLibraries sdl(true);
  test::TempPackageFolder package;
  TraceCapture log;
  TtfFontEngine fonts;
  TextFormat format;
  format.bold = true;
  EXPECT_GT(fonts.measure("Score", format).width, 0.0);
  EXPECT_TRUE(log.contains("Font: no fonts/ComicNeue-Bold.otf in the package; the system's "));
}

}  // namespace
}  // namespace zz
