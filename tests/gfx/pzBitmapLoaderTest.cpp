// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gfx/pzBitmapLoader.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Checks that a loader reports its picture or its error through the platform's loop and not from
// inside load(). The fixture writes a small PNG into a temporary package folder. loadAndListen
// then subscribes to both outcomes, starts the load, makes sure nothing was heard yet and lets the
// loop run with advance(0) before it returns what arrived.
class BitmapLoaderTest : public ::testing::Test {
 protected:
  BitmapLoaderTest() {
    Image picture(4, 3, 0xFF2040C0);
    // One half-transparent pixel in the far corner, (3, 2) of 4 × 3, shows whether alpha and the
    // picture's full size survive saving and loading.
    picture.setPixel32(3, 2, 0x80FF0000);
    std::string why;
    const auto path = (_package.path() / "pic.png").string();
    // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(ImageCodec::savePng(picture, path, why)) << why;
  }

  // Loads `file` and reports what the loader sent: the event types, and an error's text.
  std::vector<std::string> loadAndListen(pzBitmapLoader& loader) {
    std::vector<std::string> heard;
    auto listener = Listener::of([&](const Event& e) {
      heard.push_back(e.type());
      // An error therefore leaves two entries, its type and its text, while a success leaves one.
      if (auto* error = dynamic_cast<const ErrorEvent*>(&e)) heard.push_back(error->text());
    });
    loader.addEventListener(pzBitmapLoader::BITMAP_LOADED, listener);
    loader.addEventListener(pzBitmapLoader::BITMAP_ERROR, listener);
    loader.load();
    EXPECT_TRUE(heard.empty()) << "the outcome comes later, through the loop";
    _platform.advance(0);
    return heard;
  }

  HeadlessPlatform _platform;
  test::TempPackageFolder _package;
};

TEST_F(BitmapLoaderTest, TheFirstReadHandsOutTheImageAndLaterReadsIndependentCopies) {
  pzBitmapLoader loader("pic.png");
  EXPECT_EQ(loader.data(), nullptr) << "nothing before loading";
  EXPECT_EQ(loadAndListen(loader), std::vector<std::string>{"BITMAP_LOADED"});
  // The order of the reads matters: the first one after loading gets the loaded image itself, and
  // used() then makes later ones get copies.
  ImagePtr first = loader.data();
  ASSERT_TRUE(first);
  EXPECT_TRUE(loader.used());
  EXPECT_EQ(first->width(), 4);
  EXPECT_EQ(first->getPixel32(3, 2), 0x80FF0000u) << "alpha survives the decoding";
  ImagePtr second = loader.data();
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->getPixel32(0, 0), first->getPixel32(0, 0));
  second->setPixel32(0, 0, 0);
  EXPECT_EQ(first->getPixel32(0, 0), 0xFF2040C0u) << "drawing into one leaves the other alone";
  EXPECT_NE(loader.data(), first) << "every later read is a new copy";
}

TEST_F(BitmapLoaderTest, AFileThatCannotBeLoadedIsReportedWithItsName) {
  _package.write("broken.png", "not a picture");
  // Three ways to fail: a file that is absent, one that does not decode, and a path that leaves
  // the package folder.
  for (const char* file : {"missing.png", "broken.png", "../outside.png"}) {
    // A new capture for each file, so that the count below covers this load alone.
    TraceCapture trace;
    pzBitmapLoader loader(file);
    std::vector<std::string> heard = loadAndListen(loader);
    ASSERT_EQ(heard.size(), 2u) << file;
    EXPECT_EQ(heard[0], "BITMAP_ERROR") << file;
    EXPECT_EQ(heard[1].rfind(std::string(file) + ": ", 0), 0u)
        << "the owner learns which file: " << heard[1];
    ASSERT_EQ(trace.lines().size(), 1u) << file;
    EXPECT_NE(trace.lines()[0].find(file), std::string::npos) << trace.lines()[0];
    // After a failure there is no image to hand out, just as before loading.
    EXPECT_EQ(loader.data(), nullptr);
  }
}

}  // namespace
}  // namespace zz
