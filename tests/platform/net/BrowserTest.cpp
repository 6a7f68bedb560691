// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/net/Browser.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Swaps the platform step behind Browser::open for a recorder, then checks which addresses get
// through to it, what open returns and what is logged. The fixture's opener appends to _opened, so
// a test can tell a refused address from one that was handed on. A test that needs a different
// platform answer puts its own ScopedOpener over the fixture's.
class BrowserTest : public ::testing::Test {
 protected:
  std::vector<std::string> _opened;
  // Declared after _opened, so it is destroyed before the vector its lambda appends to.
  Browser::ScopedOpener _opener{[this](const std::string& url) {
    _opened.push_back(url);
    return true;
  }};
};

TEST_F(BrowserTest, OpensPlainWebAddressesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/rate?id=1&x=%20", true},
      {"HTTP://example.org", true},
      {"http://", false},
      {"https:///path", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"mailto:someone@example.org", false},
      {"https://example.org/ ; rm -rf ~", false},
      {"https://example.org/\"$(reboot)\"", false},
      {"https://example.org/`id`", false},
      {"https://example.org/\nsecond", false},
      {"", false},
  };
  TraceCapture log;
  for (const auto& [url, ok] : cases) {
    // Emptied for each case, so the size below counts this address alone.
    _opened.clear();
    EXPECT_EQ(Browser::open(url), ok) << url;
    EXPECT_EQ(_opened.size(), ok ? 1u : 0u)
        << url << ": a refused address never reaches the platform";
  }
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find("example.org"), std::string::npos)
        << "addresses stay out of the log: " << line;
  }
}

TEST_F(BrowserTest, APlatformRefusalIsReported) {
  const Browser::ScopedOpener refusing([](const std::string&) { return false; });
  TraceCapture log;
  EXPECT_FALSE(Browser::open("https://example.org"));
  EXPECT_TRUE(log.contains("could not open"));
}

}  // namespace
}  // namespace zz
