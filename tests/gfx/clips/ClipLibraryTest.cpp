// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/Error.hpp"
#include "gfx/clips/ClipLibrary.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/FontEngine.hpp"
#include "platform/display/TextField.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Images by path from memory: "red.png" exists, anything else does not.
ImagePtr memoryImages(const std::string& path, std::string& why) {
  // Each call makes a new image, so two equal pointers prove that a picture was shared and not
  // read twice.
  if (path == "red.png") return Image::make(4, 2, 0xFFFF0000);
  why = "no such file";
  return nullptr;
}

// "popup" uses "spark" before that symbol is defined, so references can only be resolved once the
// whole text is known. The label "pop" lies on frame 2, just behind the stop on frame 1, and gives
// the test a way past it. The text's two keys span ten frames, which makes the tweened values easy
// to work out.
constexpr const char* LIBRARY = R"(<clips>
  <symbol name="popup" frames="25">
    <label name="pop" frame="2"/>
    <stop frame="1"/>
    <event frame="25" name="GONE"/>
    <stop frame="25"/>
    <bitmap name="frame" image="red.png" smoothing="false" x="-2" taps="false"/>
    <text name="bonus" text="+10" size="30" color="#00FF00" bold="true" align="center" width="120" height="40">
      <key frame="2" y="0" alpha="0" tween="true"/>
      <key frame="12" y="-50" alpha="1"/>
    </text>
    <clip name="spark" symbol="spark" from="5" to="20" visible="false"/>
    <shape name="hit"><ellipse x="-10" y="-10" width="20" height="20" color="#000000" alpha="0"/></shape>
  </symbol>
  <symbol name="spark" frames="3"/>
</clips>)";

TEST(ClipLibrary, MakesClipsWithNamedChildrenLabelsActionsAndKeys) {
  auto lib = ClipLibrary::read(LIBRARY, "clips/test.xml", memoryImages);
  ASSERT_TRUE(lib->has("popup"));
  EXPECT_EQ(lib->create("nothing"), nullptr);
  auto clip = lib->create("popup");
  EXPECT_EQ(clip->totalFrames(), 25);
  // The stop on frame 1 has already taken effect when create returns, so a caller gets a halted
  // clip and has to start it.
  EXPECT_FALSE(clip->isPlaying()) << "frame 1 stops it";
  auto frame = std::dynamic_pointer_cast<Bitmap>(clip->getChildByName("frame"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->image()->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_DOUBLE_EQ(frame->x(), -2);
  // The attribute taps="false" arrives as a switched-off mouseEnabled.
  EXPECT_FALSE(frame->mouseEnabled());
  auto text = std::dynamic_pointer_cast<TextField>(clip->getChildByName("bonus"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "+10");
  EXPECT_EQ(text->textColor(), 0x00FF00u);
  // The clip stands on frame 1, and a child with a "from" frame is no child at all until that
  // frame is reached.
  EXPECT_EQ(clip->getChildByName("spark"), nullptr) << "not before frame 5";

  int gone = 0;
  clip->addEventListener("GONE", Listener::of([&](const Event&) { ++gone; }));
  ASSERT_TRUE(clip->gotoAndPlay("pop"));
  // Five steps lead from frame 2 to frame 7. The tween is then 5 of its 10 frames along, so y is
  // −50 × 5 / 10 = −25. The static call moves the clip although it is on no stage.
  for (int i = 0; i < 5; ++i) MovieClip::advanceAll();
  EXPECT_EQ(clip->currentFrame(), 7);
  EXPECT_DOUBLE_EQ(text->y(), -25) << "half way from frame 2 to frame 12";
  auto spark = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("spark"));
  ASSERT_TRUE(spark) << "a nested clip of the library";
  EXPECT_EQ(spark->totalFrames(), 3);
  EXPECT_FALSE(spark->visible());
  // Eighteen of these steps reach frame 25, and the stop there absorbs the other twelve. Without
  // it the clip would move on and "GONE" could be heard again.
  for (int i = 0; i < 30; ++i) MovieClip::advanceAll();
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(clip->currentFrame(), 25) << "stopped on its last frame";
  // The frame pointer taken from the first clip is still held, so the second clip cannot pass by
  // reusing its address.
  EXPECT_NE(lib->create("popup")->getChildByName("frame"), frame)
      << "each clip has its own children";
}

// Every fault has to surface while the text is read, before any clip is created. The '1O' ends in
// the letter O, so a number must be checked to its last character; a lenient parse would take it
// as 1. Two symbols that contain each other are caught as well as one that contains itself
// directly.
TEST(ClipLibrary, BadInputNamesTheFileAndTheSymbol) {
  struct Case {
    const char* xml;
    // Looked for as a part of the error's text, so a case may leave out what it does not test: the
    // first broken XML text gives no column, and the last two cases leave out the file and symbol.
    const char* message;
  } cases[] = {
      {"<clips><symbol name='a'><clip symbol='ghost'/></symbol></clips>",
       "lib.xml: symbol 'a': unknown symbol 'ghost'"},
      {"<clips><symbol name='a'><bitmap name='b' image='gone.png'/></symbol></clips>",
       "lib.xml: symbol 'a': image 'gone.png' cannot be read: no such file"},
      {"<clips><symbol name='a'><bitmap image='red.png' x='1O'/></symbol></clips>",
       "lib.xml: symbol 'a': malformed number '1O' in attribute 'x' in <bitmap>"},
      {"<clips><symbol name='a' frames='3'><label name='go' frame='1'/><label name='go' "
       "frame='2'/></symbol></clips>",
       "lib.xml: symbol 'a': label 'go' given twice"},
      {"<clips><symbol name='a' frames='2'><stop frame='3'/></symbol></clips>",
       "lib.xml: symbol 'a': frame 3 outside 1 … 2 in <stop>"},
      {"<clips><symbol name='a'><text text='x' color='red'/></symbol></clips>",
       "lib.xml: symbol 'a': malformed colour 'red'"},
      {"<clips><symbol name='a'><sprite/></symbol></clips>",
       "lib.xml: symbol 'a': unknown element <sprite>"},
      {"<clips><symbol name='a'><clip symbol='b'/></symbol><symbol name='b'><clip "
       "symbol='a'/></symbol></clips>",
       "lib.xml: symbol 'a': contains itself"},
      {"<clips><symbol name='a'/><symbol name='a'/></clips>", "lib.xml: symbol 'a': given twice"},
      {"<clips><symbol name='a'", "lib.xml: not an XML text: Invalid XML input at line 1, "},
      {"<clips>\n  <symbol name='a'/>\n  <symbol name='b' frames=2/>\n</clips>",
       "lib.xml: not an XML text: Invalid XML input at line 3, column 27"},
      {"<library/>", "lib.xml: the root element is <library>, not <clips>"},
      {"<clips><symbol name='a' frames='1e70'/></clips>",
       "lib.xml: symbol 'a': frames must be 1 to 100000, not 1e70"},
      {"<clips><symbol name='a' frames='-1e300'/></clips>", "frames must be 1 to 100000"},
      {"<clips><symbol name='a' frames='0.5'/></clips>", "frames must be 1 to 100000"},
  };
  for (const auto& c : cases) {
    try {
      ClipLibrary::read(c.xml, "lib.xml", memoryImages);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read without error: " << c.xml;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "got: " << e.what() << "\nwanted: " << c.message;
    }
  }
}

TEST(ClipLibrary, ImagesComeFromThePackageFolder) {
  SdlLibraries sdl(true);
  test::TempPackageFolder package;
  std::string why;
  auto png = (package.path() / "red.png").string();
  // A real file is needed here because the library reads this picture through the package folder
  // and not from memoryImages. ASSERT ends the test at once if it cannot be written, as nothing
  // below could work.
  ASSERT_TRUE(ImageCodec::savePng(Image(4, 2, 0xFFFF0000), png, why)) << why;
  package.write("clips/lib.xml",
                "<clips><symbol name='a'><bitmap name='b' image='red.png'/></symbol></clips>");
  // The library lies in clips/ but its picture at the top of the package: image paths count from
  // the package folder, not from the library's own folder.
  auto lib = ClipLibrary::readPackaged("clips/lib.xml");
  auto b = std::dynamic_pointer_cast<Bitmap>(lib->create("a")->getChildByName("b"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->image()->width(), 4);
  package.write("broken.png", "not a picture");
  // This file exists but does not decode, and that must fail in read, not later when a clip is
  // made.
  EXPECT_THROW(
      ClipLibrary::read("<clips><symbol name='a'><bitmap image='broken.png'/></symbol></clips>",
                        "lib.xml", ClipLibrary::packagedImage),
      Error);
  EXPECT_THROW(
      ClipLibrary::read("<clips><symbol name='a'><bitmap image='../outside.png'/></symbol></clips>",
                        "lib.xml", ClipLibrary::packagedImage),
      Error)
      << "paths leaving the package folder are refused";
  try {
    ClipLibrary::readPackaged("clips/none.xml");
    ADD_FAILURE() << "a missing library file must fail";
  } catch (const Error& e) {
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the message begins with the path.
    EXPECT_EQ(std::string(e.what()).rfind("clips/none.xml: ", 0), 0u) << e.what();
  }
}

TEST(ClipLibrary, LibrariesSharingACacheReadEachPictureOnce) {
  int reads = 0;
  // Counts the requests that reach the source, including those that fail.
  const ClipLibrary::ImageSource counted = [&reads](const std::string& path, std::string& why) {
    ++reads;
    return memoryImages(path, why);
  };
  const std::string text =
      "<clips><symbol name='a'><bitmap name='b' image='red.png'/></symbol></clips>";
  // The caller owns the cache and hands the same one to each read that is to share pictures.
  ClipLibrary::ImageCache cache;
  auto first = ClipLibrary::read(text, "first.xml", counted, cache);
  auto second = ClipLibrary::read(text, "second.xml", counted, cache);
  EXPECT_EQ(reads, 1);
  auto imageOf = [](const ClipLibrary& lib) {
    return std::dynamic_pointer_cast<Bitmap>(lib.create("a")->getChildByName("b"))->image();
  };
  // Compares pointers, not pixels: both libraries must show the very same image object.
  EXPECT_EQ(imageOf(*first), imageOf(*second));
  // The failed request raises reads to 2 but must add no entry, so that a later library asks the
  // source again.
  EXPECT_THROW(
      ClipLibrary::read("<clips><symbol name='a'><bitmap image='gone.png'/></symbol></clips>",
                        "third.xml", counted, cache),
      Error);
  EXPECT_EQ(cache.size(), 1u) << "a picture that cannot be read is not kept";
  ClipLibrary::read(text, "alone.xml", counted);
  // One read for the shared picture, one for the missing one and one for the library without a
  // cache.
  EXPECT_EQ(reads, 3) << "without a shared cache each library reads its own";
}

// Letters half as wide as the text is high: widths that the test can work out.
class EvenFont : public FontEngine {
 public:
  // Width is letters × size / 2: the six letters of "Punkte" at size 20 take 60 pixels.
  Size measure(const std::string& text, const TextFormat& format) override {
    return {double(text.size()) * format.size / 2, format.size};
  }
  // Only measured sizes matter to this test, so nothing is drawn.
  ImagePtr render(const std::string&, const TextFormat&) override { return nullptr; }
};

TEST(ClipLibrary, TextsAreInTheGamesLanguageAndSetSmallerWhenTooWideForTheirBox) {
  // The font engine and the language are shared by the whole program. The engine in use before is
  // kept so that both can be put back at the end; otherwise later tests would measure with
  // EvenFont.
  auto previous = FontEngine::install(std::make_shared<EvenFont>());
  test::TempPackageFolder package;
  package.write("lang/de/words.txt", "Score\tPunkte\nStyle bonus\tStilbonus mit langem Namen\n");
  // The word list must already be in the package folder when the language is chosen. Each of its
  // lines holds the original and its translation, parted by a tab.
  Words::use("de");
  auto lib = ClipLibrary::read(R"(<clips><symbol name="a">
      <text name="score" text="Score" size="20" width="104" height="30"/>
      <text name="style" text="Style bonus" size="20" width="104" height="30"/>
      <text name="count" text="0" size="20" width="104" height="30"/>
    </symbol></clips>)",
                               "lib.xml", memoryImages);
  auto clip = lib->create("a");
  auto field = [&](const char* name) {
    return std::dynamic_pointer_cast<TextField>(clip->getChildByName(name));
  };
  EXPECT_EQ(field("score")->text(), "Punkte");
  EXPECT_EQ(field("score")->format().size, 20) << "60 pixels fit the 100 inside the box";
  EXPECT_EQ(field("style")->text(), "Stilbonus mit langem Namen");
  // At size 8 the text would take 26 × 4 = 104 pixels and still be too wide, so 7 is the largest
  // whole size that fits.
  EXPECT_EQ(field("style")->format().size, 7) << "26 letters at 7 pixels: 91 of the 100 pixels";
  EXPECT_EQ(field("count")->text(), "0") << "a number has no translation";
  Words::reset();
  FontEngine::install(previous);
}

}  // namespace
}  // namespace zz
