// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sim/Simulator.hpp"

namespace zz::sim {
namespace {

TEST(SimulatorTest, TheAnalyticsServerIsASchemeAHostAndAPort) {
  const struct {
    const char* server;
    const char* endpoint;  // null when refused
  } cases[] = {
      {"https://stats.example.org", "https://stats.example.org/AnalyticsWeb/el"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/AnalyticsWeb/el"},
      {"https://a", "https://a/AnalyticsWeb/el"},
      {"https://host:65535", "https://host:65535/AnalyticsWeb/el"},
      // Plain http only reaches this machine.
      {"http://localhost:8080", "http://localhost:8080/AnalyticsWeb/el"},
      {"http://127.255.0.9", "http://127.255.0.9/AnalyticsWeb/el"},
      {"http://example.org", nullptr},
      {"http://10.0.0.1:8080", nullptr},
      {"http://127.0.0.1.example.org", nullptr},
      {"http://127.0.0", nullptr},
      {"http://127.0.0.256", nullptr},
      {"http://127.0.0.1.5", nullptr},
      {"http://localhost.example.org", nullptr},
      {"", nullptr},
      {"stats.example.org", nullptr},
      {"ftp://stats.example.org", nullptr},
      {"HTTP://stats.example.org", nullptr},
      {"http://", nullptr},
      {"http://-stats.example.org", nullptr},
      {"http://stats.example.org.", nullptr},
      {"http://stats.example.org/", nullptr},
      {"http://stats.example.org:", nullptr},
      {"http://stats.example.org:0", nullptr},
      {"http://stats.example.org:65536", nullptr},
      {"http://stats.example.org:80x", nullptr},
      {"http://user@stats.example.org", nullptr},
      {"http://stats.example.org?x=1", nullptr},
      {"http://stats example.org", nullptr},
  };
  for (const auto& c : cases) {
    const auto endpoint = analyticsEndpoint(c.server);
    // The null in the table picks the branch, so a new refused server needs only a row with
    // nullptr.
    if (c.endpoint) {
      // Wrapped in an optional string, the expected text is compared by content, and an empty
      // result fails the check instead of being dereferenced.
      EXPECT_EQ(endpoint, std::optional<std::string>(c.endpoint)) << c.server;
    } else {
      EXPECT_FALSE(endpoint) << c.server << " is refused";
    }
  }
}

}  // namespace
}  // namespace zz::sim
