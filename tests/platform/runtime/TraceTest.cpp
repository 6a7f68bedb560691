// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Checks where trace lines go: to standard output, each ended by a newline, or to the innermost
// living TraceCapture alone, whose end hands later lines back to the capture around it.
TEST(TraceTest, GoesToStandardOutputOneLineEach) {
  testing::internal::CaptureStdout();
  trace("first");
  trace("second line");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "first\nsecond line\n");
}

TEST(TraceTest, CapturesNestAndRestoreWhatWasThere) {
  TraceCapture outer;
  trace("a");
  {
    TraceCapture inner;
    trace("b");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"b"});
  }
  trace("c");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(outer.contains("c"));
  EXPECT_FALSE(outer.contains("b"));
}

}  // namespace
}  // namespace zz
