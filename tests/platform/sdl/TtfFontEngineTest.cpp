// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/TtfFontEngine.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// A damaged font file is named with the library's reason, once however many sizes are asked
// for; the text then has no size rather than a wrong one.
TEST(TtfFontEngine, ADamagedFontIsNamedOnce) {
  SdlLibraries sdl(true);
  test::TempPackageFolder package;
  package.write("fonts/ComicNeue-Regular.otf", "not a font at all");
  TraceCapture log;
  TtfFontEngine fonts;
  TextFormat format;
  for (double size : {20.0, 40.0}) {
    format.size = size;
    EXPECT_EQ(fonts.measure("Score", format).width, 0.0);
  }
  const std::string path = (package.path() / "fonts/ComicNeue-Regular.otf").string();
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& line) {
                            return line.starts_with("ERROR - font " + path + ": ");
                          }),
            1);
  EXPECT_TRUE(log.contains(": text is not drawn"));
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
