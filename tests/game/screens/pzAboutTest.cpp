// SPDX-License-Identifier: GPL-3.0-or-later
// "About" from the parents' corner: the version, the licence and the names of every part of
// the packaged notices; back to the corner, whose controls it covers while it is up.

#include <gtest/gtest.h>

#include "game/dialogs/pzGate.hpp"
#include "game/screens/pzAbout.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

// Opens About the way a grown-up would, from the options through the gate and the corner, then
// reads its text fields and checks that it covers the corner until it is left. Nothing here holds
// the About clip by name, so the fixture finds it as the last child of the display, and the same
// lookup yields the corner again once About is gone. Two further tests need no screen: they hand
// strings straight to the parser of the notices and to the routine that breaks the names into
// lines.
class AboutTest : public ScreenFixture {
 protected:
  AboutTest() {
    manager->make(manager->options);
    manager->make(manager->corner);
    manager->make(manager->gate);
  }
  std::string text(const DisplayObjectPtr& screen, std::string_view name) {
    auto field = std::dynamic_pointer_cast<TextField>(child(screen, {name}));
    // A field that is absent, or is not a TextField, yields a marker such as "<no version>", so a
    // comparison fails with the missing name instead of reading through a null pointer.
    return field ? field->text() : "<no " + std::string(name) + ">";
  }
  // The About clip: the topmost of the display once it is shown.
  DisplayObjectPtr about() {
    const DisplayObjectContainer& display = manager->context().display;
    return display.numChildren() ? display.getChildAt(display.numChildren() - 1) : nullptr;
  }
};

TEST_F(AboutTest, ShowsTheVersionAndEveryPartOfTheNoticesAndGoesBackToTheCorner) {
  manager->options->show();
  press(manager->options->mc, "_parents");
  answerGate(true);
  frames(25);
  ASSERT_TRUE(manager->corner->inside);
  press(manager->corner->mc, "_about");
  ASSERT_TRUE(traces.contains("About."));
  const DisplayObjectPtr shown = about();
  ASSERT_NE(shown, manager->corner->mc) << "About is over the corner";
  EXPECT_TRUE(text(shown, "version").starts_with("Zibzib 0.")) << text(shown, "version");

  // The names are spread over four fields. Joining them lets a name be found in whichever field
  // holds it, while the space between fields means a name split across two would not match.
  std::string listed;
  for (std::string_view line : {"parts1", "parts2", "parts3", "parts4"})
    listed += text(shown, line) + " ";
  const PackagedFiles::Content notices = PackagedFiles::read(pzAbout::NOTICES);
  ASSERT_TRUE(notices.ok()) << notices.failure;
  const std::vector<std::string> parts = pzAbout::partsOf(notices.bytes);
  EXPECT_GE(parts.size(), 10u) << "the libraries and the font";
  for (const std::string& part : parts) EXPECT_NE(listed.find(part), std::string::npos) << part;
  EXPECT_EQ(listed.find("…"), std::string::npos) << "every name has room";
  EXPECT_TRUE(text(shown, "where").ends_with("/NOTICES")) << "where the file lies";

  // Its dim layer takes the taps meant for the corner's controls under it.
  press(shown, "dim");
  press(manager->corner->mc, "_forget");
  EXPECT_FALSE(manager->corner->confirming());
  press(shown, "_back");
  EXPECT_EQ(about(), manager->corner->mc) << "back to the corner";
  press(manager->corner->mc, "_forget");
  EXPECT_TRUE(manager->corner->confirming()) << "whose controls answer again";
}

TEST(AboutParts, TheNamesOfTheHeadedPartsInTheirOrder) {
  // A head must start its line with "==" and hold both a name and a bracketed package. The other
  // lines each miss one of these, and the last head has no newline after it yet still counts.
  const std::string notices =
      "Preamble == not a head ==\n"
      "== SDL2 (libsdl2-2.0-0 2.26.5+dfsg-1) ==\n"
      "Files: *\n"
      " == a licence line (quoted) ==\n"
      "== broken ==\n"
      "== (nameless 1) ==\n"
      "== Comic-Neue (fonts-comic-neue 2.51-4) ==";
  EXPECT_EQ(pzAbout::partsOf(notices), (std::vector<std::string>{"SDL2", "Comic-Neue"}));
  EXPECT_TRUE(pzAbout::partsOf("").empty());
}

TEST(AboutParts, NamesAreLaidOutInLinesAndWhatFindsNoRoomEndsInAnEllipsis) {
  using Lines = std::vector<std::string>;
  // Width counts characters, not bytes: "SDL2, FreeType …" is exactly 16 characters though the
  // ellipsis takes three bytes in UTF-8. At width 8 "FreeType," has 9 with its comma and still
  // stays whole on its own line. No lines allowed gives an empty list, whereas no names gives one
  // empty line.
  const Lines names{"SDL2", "FreeType", "SQLite", "pugixml"};
  struct Case {
    std::size_t width, lines;
    Lines want;
  };
  for (const Case& c : {Case{80, 4, {"SDL2, FreeType, SQLite, pugixml"}},
                        Case{16, 4, {"SDL2, FreeType,", "SQLite, pugixml"}},
                        Case{8, 4, {"SDL2,", "FreeType,", "SQLite,", "pugixml"}},
                        Case{16, 1, {"SDL2, FreeType …"}}, Case{16, 0, {}}}) {
    EXPECT_EQ(pzAbout::layOut(names, c.width, c.lines), c.want) << c.width << " x " << c.lines;
  }
  EXPECT_EQ(pzAbout::layOut({}, 10, 2), Lines{""});
}

}  // namespace
}  // namespace zz::test
