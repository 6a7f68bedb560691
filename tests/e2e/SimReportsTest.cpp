// SPDX-License-Identifier: GPL-3.0-or-later
// The usage reports of a simulated run reach an analytics server (a loopback one started by
// the test) as the real game sends them: URL-encoded variables, the digest of userID, eventID
// and the build's pass string, "view-new" with event 1 on a fresh store.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "e2e/SimRun.hpp"
#include "platform/crypto/Md5.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

struct Report {
  std::string path;
  std::map<std::string, std::string> vars;  // decoded
};

Report readTarget(const std::string& target) {
  Report r;
  const auto question = target.find('?');
  r.path = target.substr(0, question);
  std::string query = question == std::string::npos ? "" : target.substr(question + 1);
  for (std::size_t start = 0; start < query.size();) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const auto eq = pair.find('=');
    r.vars[percentDecode(pair.substr(0, eq))] =
        eq == std::string::npos ? "" : percentDecode(pair.substr(eq + 1));
    start = end + 1;
  }
  return r;
}

TEST(SimReportsTest, ReportsReachTheServerSignedAndEncoded) {
  LoopbackHttpServer server;
  TempFolder folder;
  // A pause in the first round (the application goes to the background) sends a game report,
  // at the very end of the run: only the wait for reports under way lets it arrive.
  const std::string script = folder.file("pause.txt");
  std::ofstream(script) << "9 deactivate\n";
  const std::string serverAddress = "http://127.0.0.1:" + std::to_string(server.port());
  const SimRun run = runSim({"--bot", "idle", "--seconds", "9", "--input", script, "--analytics",
                             serverAddress, "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 2u) << "the start report and the pause report";
  EXPECT_EQ(run.count("Server Reply: OK"), 2u) << "both replies came back before the run ended";

  const Report start = readTarget(targets[0]);
  EXPECT_EQ(start.path, "/AnalyticsWeb/el");
  EXPECT_EQ(start.vars.at("name"), "view-new");
  EXPECT_EQ(start.vars.at("eventID"), "1") << "the first report of a fresh store";
  EXPECT_EQ(start.vars.at("appID"), "zibzib");
  EXPECT_EQ(start.vars.at("versionID"), "android new 1.0");
  EXPECT_EQ(start.vars.at("userID").size(), 10u);
  EXPECT_EQ(start.vars.at("h"), crypto::md5Hex(start.vars.at("userID") + "1" + ZZ_LOG_PASS));
  EXPECT_FALSE(start.vars.contains("params"));
  EXPECT_EQ(targets[0].find(' '), std::string::npos) << "spaces are encoded: " << targets[0];

  const Report pause = readTarget(targets[1]);
  EXPECT_EQ(pause.vars.at("name"), "game");
  EXPECT_EQ(pause.vars.at("eventID"), "2");
  EXPECT_EQ(pause.vars.at("userID"), start.vars.at("userID"));
  EXPECT_EQ(pause.vars.at("h"), crypto::md5Hex(start.vars.at("userID") + "2" + ZZ_LOG_PASS));
  EXPECT_NE(pause.vars.at("params").find("sentWhen=pause;"), std::string::npos)
      << pause.vars.at("params");
  EXPECT_NE(targets[1].find("sentWhen%3Dpause%3B"), std::string::npos)
      << "'=' and ';' inside a value are encoded";

  for (const std::string& line : run.lines) {
    EXPECT_EQ(line.find(ZZ_LOG_PASS), std::string::npos)
        << "the pass string never reaches the log: " << line;
  }
}

TEST(SimReportsTest, AServerThatNeverAnswersDoesNotHoldTheRun) {
  LoopbackHttpServer server(LoopbackHttpServer::Reply{.silent = true});
  const SimRun run = runSim({"--bot", "none", "--seconds", "1", "--reports", "--analytics",
                             "http://127.0.0.1:" + std::to_string(server.port())});
  EXPECT_EQ(run.exitCode, 0) << "the report is given up after the grace: " << run.err;
  EXPECT_EQ(server.targets().size(), 1u) << "the start report was sent";
  EXPECT_FALSE(run.has("Server Reply")) << "and never answered";
}

}  // namespace
}  // namespace zz::test
