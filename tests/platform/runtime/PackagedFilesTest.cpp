// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Error.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// What one load delivered.
struct Outcome {
  std::optional<std::string> text;
  std::optional<std::vector<std::uint8_t>> bytes;
  std::string errorPath, reason;
  // Counted by the success and error handlers alike, so 1 means exactly one delivery of either
  // kind.
  int calls = 0;

  // The handlers keep a pointer to this object, so it must stay in place until its load has been
  // delivered or cancelled.
  PackagedFiles::TextHandler onText() {
    return [this](std::string t) { ++calls, text = std::move(t); };
  }
  PackagedFiles::BytesHandler onBytes() {
    return [this](std::vector<std::uint8_t> b) { ++calls, bytes = std::move(b); };
  }
  PackagedFiles::ErrorHandler onError() {
    return [this](const std::string& path, const std::string& why) {
      ++calls, errorPath = path, reason = why;
    };
  }
};

// Each test starts with a runtime at time zero, a package folder of its own and no language.
// Members are destroyed in reverse order, so the language and the folder go before the runtime.
class PackagedFilesTest : public testing::Test {
 protected:
  HeadlessRuntime rt;
  test::TempPackageFolder package;
  test::ScopedPackageLanguage language{""};
};

TEST_F(PackagedFilesTest, LoadsTextAndBytesThroughTheLoop) {
  package.write("sounds/sound.xml", "<sounds/>");
  package.write("images_android/a.bin", std::string("\x00\xff\x10", 3));
  Outcome text, bytes;
  PackagedFiles::loadText("sounds/sound.xml", text.onText(), text.onError());
  PackagedFiles::loadBytes("images_android/a.bin", bytes.onBytes(), bytes.onError());
  EXPECT_EQ(text.calls + bytes.calls, 0) << "nothing is delivered inside the call";
  // Delivery needs one pass of the loop but no passing of time.
  rt.advance(0);
  EXPECT_EQ(text.text, "<sounds/>");
  // The zero byte comes first on purpose: a reader that took the content for a C string would
  // return nothing.
  EXPECT_EQ(bytes.bytes, (std::vector<std::uint8_t>{0x00, 0xff, 0x10}));
  EXPECT_EQ(text.calls + bytes.calls, 2);
}

TEST_F(PackagedFilesTest, FailuresReachTheErrorHandlerWithThePathAndTheReason) {
  package.write("folder/inside.txt", "x");
  // Files that never end or are far larger than any of their kind: refused before reading.
  std::filesystem::create_directories(package.path() / "images_android");
  // Reading /dev/zero never ends, and opening the FIFO made below for reading would block until
  // someone writes to it. Both names end like ordinary package files, so the kind of file has to
  // be found out first.
  std::filesystem::create_symlink("/dev/zero", package.path() / "images_android/zero.png");
  ASSERT_EQ(mkfifo((package.path() / "sound.xml").c_str(), 0600), 0);
  // One step over each limit: 17 << 20 is 17825792 against 16777216 for a picture, and 3 << 20 is
  // 3145728 against 2097152 for text.
  for (const auto& [name, size] :
       {std::pair{"huge.png", 17u << 20}, std::pair{"huge.xml", 3u << 20}}) {
    package.write(name, "");
    // Extends the file without writing its content, so making a file this large stays cheap.
    std::filesystem::resize_file(package.path() / name, size);
  }
  package.write("limit.xml", std::string(2u << 20, 'x'));
  struct Case {
    const char* path;
    const char* reason;
  };
  // Reasons are compared whole here. In "folder/../../outside.txt" the first .. only undoes folder
  // and the second one leaves. All cases go through loadText, yet huge.png gets the picture limit,
  // so the limit follows the file name and not the call.
  const Case cases[] = {
      {"missing.xml", "No such file or directory"},
      {"folder", "Is a directory"},
      {"../outside.txt", "the path leaves the package folder"},
      {"folder/../../outside.txt", "the path leaves the package folder"},
      {"/etc/hostname", "the path leaves the package folder"},
      {"", "the path leaves the package folder"},
      {"images_android/zero.png", "not a regular file"},
      {"sound.xml", "not a regular file"},
      {"huge.png", "larger than the 16777216 bytes allowed for a picture"},
      {"huge.xml", "larger than the 2097152 bytes allowed for a text file"},
  };
  for (const auto& c : cases) {
    Outcome o;
    PackagedFiles::loadText(c.path, o.onText(), o.onError());
    rt.advance(0);
    EXPECT_EQ(o.calls, 1) << c.path;
    EXPECT_FALSE(o.text) << c.path;
    // The handler gets the path as it was asked for, not the resolved one.
    EXPECT_EQ(o.errorPath, c.path);
    EXPECT_EQ(o.reason, c.reason) << c.path;
  }
  // Exactly 2097152 bytes pass, so the limit is inclusive.
  EXPECT_EQ(PackagedFiles::read("limit.xml").bytes.size(), 2u << 20) << "the limit itself is read";
}

TEST_F(PackagedFilesTest, AFailureWithoutAnErrorHandlerIsLogged) {
  TraceCapture log;
  // With both handlers null, the log is the only place where the failure can show.
  PackagedFiles::loadBytes("gone.png", nullptr, nullptr);
  rt.advance(0);
  EXPECT_TRUE(log.contains("gone.png")) << (log.lines().empty() ? "" : log.lines()[0]);
}

TEST_F(PackagedFilesTest, ACancelledLoadDeliversNothing) {
  package.write("a.txt", "a");
  Outcome o;
  // The file exists, so without the cancel the text handler would be called. Cancelling works
  // because nothing is delivered before the loop runs.
  PackagedFiles::loadText("a.txt", o.onText(), o.onError()).cancel();
  rt.advance(1000);
  EXPECT_EQ(o.calls, 0);
}

TEST_F(PackagedFilesTest, PathsStayInsideThePackageFolder) {
  // None of these files or folders exists, so the path is worked out from its text alone and a
  // missing file still gets a path.
  EXPECT_EQ(PackagedFiles::packagePath("a/./b/../c.txt"), package.path() / "a/c.txt");
  // One .. too many gives no path at all, not one cut off at the package folder.
  EXPECT_FALSE(PackagedFiles::packagePath("a/../../c.txt"));
}

// The package folder is found beside the executable, else in ../share/zibzib/ from it.
TEST_F(PackagedFilesTest, LocateFindsTheFolderThatHoldsTheMarker) {
  const auto bin = package.path() / "bin";
  // This is ../share/zibzib as seen from bin. It is not created yet, so the first search finds the
  // marker in neither place.
  const auto share = package.path() / "share/zibzib";
  std::filesystem::create_directories(bin);
  try {
    PackagedFiles::locate("pzParams.xml", bin);
    ADD_FAILURE() << "located without any marker";
  } catch (const Error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("pzParams.xml"), std::string::npos) << message;
    EXPECT_NE(message.find(bin.string()), std::string::npos) << message;
    EXPECT_NE(message.find(share.string()), std::string::npos) << message;
    EXPECT_EQ(message.find(".."), std::string::npos)
        << "the folders are named plainly: " << message;
  }
  // The folder changes only once a marker is found, so a caller that catches the error still has
  // the earlier one.
  EXPECT_EQ(PackagedFiles::folder(), package.path()) << "a failed search keeps the folder";

  package.write("share/zibzib/pzParams.xml", "<data/>");
  // bin exists but holds no marker, so the search goes on to the shared folder.
  PackagedFiles::locate("pzParams.xml", bin);
  EXPECT_EQ(PackagedFiles::folder(), share) << "the installed layout";

  package.write("bin/pzParams.xml", "<data/>");
  // Both folders hold the marker now, so the order of the search decides.
  PackagedFiles::locate("pzParams.xml", bin);
  EXPECT_EQ(PackagedFiles::folder(), bin) << "beside the executable comes first";
}

TEST_F(PackagedFilesTest, ALanguageReadsItsOwnFileFirstAndTheCommonOneOtherwise) {
  package.write("sounds/effects/red1.mp3", "en");
  package.write("lang/fr/sounds/effects/red1.mp3", "fr");
  package.write("sounds/sound.xml", "common");
  // From here a path is tried under lang/fr/ first and then as given. The choice is made file by
  // file, so a language needs copies only of what differs.
  PackagedFiles::setLanguage("fr");
  EXPECT_EQ(PackagedFiles::read("sounds/effects/red1.mp3").bytes, "fr");
  EXPECT_EQ(PackagedFiles::read("sounds/sound.xml").bytes, "common")
      << "no French copy: the common file";
  EXPECT_EQ(PackagedFiles::packagePath("sounds/effects/red1.mp3"),
            package.path() / "lang/fr/sounds/effects/red1.mp3")
      << "the lookup serves the backends that open files by path too";
  PackagedFiles::setLanguage("de");
  EXPECT_EQ(PackagedFiles::read("sounds/effects/red1.mp3").bytes, "en")
      << "German has no copy here";
  // An empty code turns the language lookup off again.
  PackagedFiles::setLanguage({});
  EXPECT_EQ(PackagedFiles::read("sounds/effects/red1.mp3").bytes, "en");
}

TEST_F(PackagedFilesTest, ALanguageCodeCannotLeadTheLookupElsewhere) {
  package.write("lang/a.txt", "escaped");
  package.write("lang/fr/a.txt", "fr");
  package.write("a.txt", "common");
  // "fr/.." would turn the lookup into lang/a.txt, the file holding "escaped". ".." would end at
  // the common a.txt anyway, so there it is the empty language that proves the refusal. The last
  // two have a capital and a space, which a code may not contain.
  for (const char* code : {"..", "fr/..", "FR", "f r"}) {
    TraceCapture log;
    PackagedFiles::setLanguage(code);
    EXPECT_EQ(PackagedFiles::language(), "") << code;
    EXPECT_EQ(PackagedFiles::read("a.txt").bytes, "common") << code;
    EXPECT_TRUE(log.contains("ERROR - packaged files: no language")) << code;
  }
}

// Does not use the fixture, whose temporary folder would replace the default being checked.
// runtime_tests is expected to lie in the same folder as the running program.
TEST(PackagedFilesDefaultTest, ThePackageFolderIsTheExecutablesFolder) {
  EXPECT_TRUE(std::filesystem::exists(PackagedFiles::folder() / "runtime_tests"))
      << PackagedFiles::folder();
}

}  // namespace
}  // namespace zz
