// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "constants/pz.hpp"
#include "platform/crypto/Md5.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/StoreFolder.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"
#include "support/FullDisk.hpp"
#include "support/LoopbackHttpServer.hpp"

namespace zz {
namespace {

using Vars = std::map<std::string, std::string>;

// "a=1&b=2" (each part percent-encoded) or "a=1;b=2;" into its pairs.
Vars split(const std::string& text, char separator, bool decode) {
  Vars vars;
  std::size_t start = 0;
  // For "a=1;b=2;" start goes from 0 to 4 to 8, the size of the text, so the separator at the end
  // adds no empty pair.
  while (start < text.size()) {
    auto end = text.find(separator, start);
    // The last part may have no separator after it; start then lands one past the size, which also
    // ends the loop.
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    // Only the first '=' divides, so "mode=cl&ss=ic" gives the key mode and the value "cl&ss=ic".
    // A part without '=' becomes a key with an empty value.
    const auto eq = part.find('=');
    auto key = part.substr(0, eq);
    auto value = eq == std::string::npos ? std::string() : part.substr(eq + 1);
    // Decoding comes after the splitting, or an encoded '&' or '=' inside a value would be taken
    // for a divider. A key that occurs twice keeps its last value.
    vars[decode ? test::percentDecode(key) : key] = decode ? test::percentDecode(value) : value;
    start = end + 1;
  }
  return vars;
}

// The params of a game report come out of this as one decoded value, which the tests split again
// at ';'. A target without a query gives no pairs.
Vars queryOf(const std::string& target) {
  const auto q = target.find('?');
  return q == std::string::npos ? Vars{} : split(target.substr(q + 1), '&', true);
}

// The params of the last "Sending Analytics" trace line.
Vars tracedParams(const TraceCapture& trace) {
  // Searches from the newest line backwards and passes over a report line without the arrow, so a
  // later report without params does not hide those of the game.
  for (auto line = trace.lines().rbegin(); line != trace.lines().rend(); ++line) {
    if (auto arrow = line->find(" => ");
        line->starts_with("Sending Analytics: ") && arrow != std::string::npos) {
      return split(line->substr(arrow + 4), ';', false);
    }
  }
  return {};
}

// The game as the reports see it: a round whose counters the test sets.
class FakeGame : public pzReportSource {
 public:
  bool ready() const override { return live; }
  std::string mode() const override { return gameMode; }
  std::string avatar() const override { return creature; }
  // Only counts the calls. It leaves the counters alone, so a test sets the time of a round itself
  // and can check separately when the logger asks for an update.
  void calcTime() override { ++timeUpdates; }
  Counters counters() const override { return round; }
  int score() const override { return points; }
  int level() const override { return roundNumber; }

  bool live = true;
  std::string gameMode = "classic";
  std::string creature = "pink";
  Counters round{};
  int points = 0;
  int roundNumber = 1;
  int timeUpdates = 0;
};

// Differs from the pass of the build, so a test can tell which of the two signed a report;
// TearDown() looks for both in the log.
constexpr std::string_view PASS = "t3st-Pa55!";

// The reports as a parent leaves them after turning them on, unless a test turns them off.
class pzLoggerTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the folder is there to write to. The switch
  // goes straight into the store, before any logger exists.
  pzLoggerTest() { _folder.openDirect()->set(pzSO::REPORTS_ON, true); }

  static HttpClient::Options waitingOptions() {
    HttpClient::Options o;
    o.pollWaitMs = 20;  // polls wait for the loopback server instead of spinning
    return o;
  }

  // The logger keeps reading the game it is given, so changes a test makes to _game later show in
  // its reports. An empty endpoint stands for no server: the reports are then traced and not sent.
  std::unique_ptr<pzLogger> makeLogger(std::string endpoint) {
    return std::make_unique<pzLogger>(_game,
                                      pzLogger::Settings{std::move(endpoint), std::string(PASS)});
  }

  // Runs the loop until `count` replies or failures were traced.
  bool awaitReplies(std::size_t count) {
    // The count covers the whole trace since it was last cleared, not only new lines, so a test
    // that expects a second reply passes 2. "Analytics " matches both "Analytics Error" and
    // "Analytics not sent", so a refusal counts as an answer too. The result is false if the time
    // runs out first.
    return _rt.runUntil(
        [&] {
          std::size_t n = 0;
          for (const auto& line : _trace.lines())
            n += line.starts_with("Server Reply: ") || line.starts_with("Analytics ");
          return n >= count;
        },
        600000);
  }

  void TearDown() override {
    // Runs after each test, but sees only the lines still in the trace: what a test cleared on the
    // way is not searched.
    for (const auto& line : _trace.lines()) {
      EXPECT_EQ(line.find(PASS), std::string::npos) << "the pass string reached the log: " << line;
      EXPECT_EQ(line.find(pz::LOG_PASS), std::string::npos)
          << "the pass string reached the log: " << line;
    }
  }

  HeadlessRuntime _rt{3};
  test::StoreFolder _folder;
  TraceCapture _trace;
  HttpClient _client{waitingOptions()};
  FakeGame _game;
};

TEST_F(pzLoggerTest, TheStartReportOfAFreshStoreReachesTheServerAsViewNewWithEventOne) {
  // A fixed identity makes the hash predictable; it is stored before the logger makes its first
  // report.
  _folder.openDirect()->set("userID", std::string("ABCDEFGHIJ"));
  test::LoopbackHttpServer server({200, "thanks", false});
  auto logger = makeLogger(server.url("/AnalyticsWeb/el"));

  logger->onStartApp(true);
  EXPECT_EQ(server.targets().size(), 0u) << "a report is sent later, never inside the call";
  ASSERT_TRUE(awaitReplies(1));

  auto targets = server.targets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_TRUE(targets[0].starts_with("/AnalyticsWeb/el?")) << targets[0];
  // md5("ABCDEFGHIJ" "1" "t3st-Pa55!"), computed apart from the game.
  const Vars expected{
      {"appID", "zibzib"},  {"userID", "ABCDEFGHIJ"}, {"versionID", "android new 1.0"},
      {"name", "view-new"}, {"eventID", "1"},         {"h", "28e8631f4dd132d96972a08647b3b642"}};
  // The maps must be equal, so an extra parameter fails here as much as a missing one.
  EXPECT_EQ(queryOf(targets[0]), expected) << "no params in a view report";
  EXPECT_TRUE(
      _trace.contains("Sending Analytics: view-new,zibzib,android new 1.0,ABCDEFGHIJ,1,"
                      "28e8631f4dd132d96972a08647b3b642"));
  EXPECT_TRUE(_trace.contains("Server Reply: thanks"));
  EXPECT_EQ(logger->reportsUnderWay(), 0u);
}

// A server cannot write lines of its own into the game's log: its reply stays on one line,
// with control characters escaped, and is cut short.
TEST_F(pzLoggerTest, AServersReplyIsLoggedOnOneEscapedShortLine) {
  // Holds a line feed, a carriage return, an escape character and the four plain characters \x0a,
  // followed by enough text to force the cut.
  const std::string forged = "ok\nCheckPoint: win\r\x1b[2J\\x0a" + std::string(100000, 'x');
  test::LoopbackHttpServer server({200, forged, false});
  auto logger = makeLogger(server.url("/AnalyticsWeb/el"));
  logger->onStartApp(true);
  ASSERT_TRUE(awaitReplies(1));

  std::vector<std::string> replies;
  for (const auto& line : _trace.lines()) {
    EXPECT_FALSE(line.starts_with("CheckPoint")) << "a forged line reached the log";
    if (line.starts_with("Server Reply: ")) replies.push_back(line);
  }
  ASSERT_EQ(replies.size(), 1u);
  // The backslash is escaped as well, to \x5c. Otherwise the plain text \x0a in a reply could not
  // be told from a line feed that was escaped.
  EXPECT_TRUE(replies[0].starts_with("Server Reply: ok\\x0aCheckPoint: win\\x0d\\x1b[2J\\x5cx0a"))
      << replies[0];
  // The size given is that of the whole reply, not of the part shown.
  EXPECT_TRUE(replies[0].ends_with("... (" + std::to_string(forged.size()) + " bytes)"))
      << replies[0];
  EXPECT_LT(replies[0].size(), 400u);
}

TEST_F(pzLoggerTest, AGameReportCarriesItsStatisticsUrlEncodedAndIntact) {
  _folder.openDirect()->set("userID", std::string("ABCDEFGHIJ"));
  test::LoopbackHttpServer server;
  auto logger = makeLogger(server.url("/AnalyticsWeb/el"));
  // These values hold what a careless encoding would damage: '&' and '=' divide a query, '%'
  // begins an escape, '+' can be read as a space, and the avatar has characters of two and three
  // bytes.
  _game.gameMode = "cl&ss=ic";
  _game.creature = "pink caf\xc3\xa9 \xe2\x98\x83 100%+1";
  // In order: totalTime, totalFood, swipeCount, errorCount, missCount, rightCount,
  // doubleClickCount, bonusCount and comboCount.
  _game.round = {61, 20, 3, 2, 1, 14, 1, 4, 2};
  _game.points = 1250;
  _game.roundNumber = 3;

  logger->onStartApp(true);
  logger->onStartGame();
  logger->onEndGame();
  // Two replies for three calls: the start of a game sends nothing, so the game report at its end
  // is the second report and has event number 2.
  ASSERT_TRUE(awaitReplies(2));

  auto targets = server.targets();
  ASSERT_EQ(targets.size(), 2u) << "a report sent while another is under way completes beside it";
  auto vars = queryOf(targets[1]);
  EXPECT_EQ(vars["name"], "game");
  EXPECT_EQ(vars["eventID"], "2");
  EXPECT_EQ(vars["h"], "d380dd0e27225b6d19319d6a7c7e86da") << "md5 of ABCDEFGHIJ, 2 and the pass";
  // queryOf() has already decoded the params, so they are split as they stand; decoding again
  // could spoil the "100%+1".
  const Vars params = split(vars["params"], ';', false);
  const Vars expected{{"mode", "cl&ss=ic"}, {"avatar", "pink caf\xc3\xa9 \xe2\x98\x83 100%+1"},
                      {"gameID", "1"},      {"totalTime", "61"},
                      {"totalFood", "20"},  {"swipeCount", "3"},
                      {"errorCount", "2"},  {"missCount", "1"},
                      {"rightCount", "14"}, {"doubleClickCount", "1"},
                      {"bonusCount", "4"},  {"comboCount", "2"},
                      {"sentWhen", "end"},  {"score", "1250"},
                      {"level", "3"}};
  EXPECT_EQ(params, expected);
  // A map loses the order of its pairs, so the order in which the params begin is checked on the
  // text itself.
  EXPECT_TRUE(vars["params"].starts_with("mode=cl&ss=ic;avatar=pink caf\xc3\xa9"))
      << vars["params"];
  EXPECT_TRUE(_trace.contains("================ SEND STATS ============"));
  EXPECT_TRUE(_trace.contains(" => " + vars["params"])) << "the trace shows the params as sent";
}

TEST_F(pzLoggerTest, OnAFreshStoreTheBuildSettingsSignViewNewWithEventOne) {
  test::LoopbackHttpServer server;
  auto settings = pzLogger::Settings::fromBuild();
  EXPECT_TRUE(settings.endpoint.empty() || settings.endpoint.ends_with("/AnalyticsWeb/el"))
      << "no server set, or the reports' path on it: " << settings.endpoint;
  EXPECT_EQ(settings.pass, pz::LOG_PASS);
  // Only the address is replaced, to keep the report on the loopback server; the pass stays that
  // of the build and signs the hash checked below.
  settings.endpoint = server.url("/AnalyticsWeb/el");
  pzLogger logger(_game, settings);

  logger.onStartApp(true);
  ASSERT_TRUE(awaitReplies(1));
  auto vars = queryOf(server.targets().at(0));
  EXPECT_EQ(vars["name"], "view-new");
  EXPECT_EQ(vars["eventID"], "1") << "the first report of a fresh store";
  EXPECT_EQ(vars["userID"].size(), 10u) << "a fresh store makes its identity";
  EXPECT_EQ(vars["userID"], pzSO::getUserID()) << "the identity comes from the store";
  // The hash is taken over the identity, the event number and the pass, joined without anything
  // between them.
  EXPECT_EQ(vars["h"], crypto::md5Hex(vars["userID"] + "1" + std::string(pz::LOG_PASS)));
}

TEST_F(pzLoggerTest, AResumeCountsOnlyAfterTheStartReport) {
  auto logger = makeLogger("");
  logger->onStartApp(false);
  EXPECT_TRUE(_trace.lines().empty()) << "an activation during start-up reports nothing";
  EXPECT_FALSE(logger->newSent());

  logger->onStartApp(true);
  logger->onStartApp(false);
  // Without a server each report writes two lines, the report itself and the note that it was not
  // sent, so the resume report is found at index 2.
  ASSERT_EQ(_trace.lines().size(), 4u);
  EXPECT_TRUE(_trace.lines()[0].starts_with("Sending Analytics: view-new,zibzib,android new 1.0,"));
  EXPECT_TRUE(_trace.lines()[2].starts_with("Sending Analytics: view-resume,"));
  EXPECT_TRUE(_trace.lines()[2].find("," + pzSO::getUserID() + ",2,") != std::string::npos)
      << "the skipped activation took no report number: " << _trace.lines()[2];
}

TEST_F(pzLoggerTest, WithoutAServerReportsAreTracedAndNotSent) {
  test::LoopbackHttpServer server;
  auto logger = makeLogger("");
  logger->onStartApp(true);
  logger->onStartGame();
  logger->onPauseGame();
  EXPECT_TRUE(_trace.contains("Sending Analytics: view-new,"));
  EXPECT_TRUE(_trace.contains("Analytics not sent: no analytics server is set"));
  EXPECT_EQ(logger->reportsUnderWay(), 0u);
  // Gives the loop time to send anything that was queued after all, so the empty list below means
  // something.
  _rt.advance(5000);
  EXPECT_TRUE(server.targets().empty());
  // The view and the pause report took numbers 1 and 2, while the start of the game took none;
  // eventCount() then gives 3.
  EXPECT_EQ(pzSO::eventCount(), 3) << "the untravelled reports still took their numbers";
}

TEST_F(pzLoggerTest, AnAddressThatIsNotHttpIsRefused) {
  for (std::string address : {"pzParams.xml", "file:///etc/passwd", "ftp://host/AnalyticsWeb/el"}) {
    _trace.clear();
    // A refused address leaves the logger usable, as if no server were set: the start report is
    // still made and traced as not sent.
    auto logger = makeLogger(address);
    logger->onStartApp(true);
    EXPECT_TRUE(_trace.contains("pzLogger: the analytics address is not http or https")) << address;
    EXPECT_TRUE(_trace.contains("Analytics not sent")) << address;
    EXPECT_FALSE(_trace.contains("/etc/passwd")) << "the address itself stays out of the log";
  }
}

TEST_F(pzLoggerTest, PauseReportsIncludeTheRoundUnderWayAndTheEndReportCountsItOnce) {
  auto logger = makeLogger("");
  logger->onStartGame();
  _game.round = {10, 5, 1, 0, 0, 4, 0, 1, 0};
  // Adds the finished round to the kept statistics, so the counters can be replaced by those of
  // the next round without losing the 10 s.
  logger->onLevelEnd();                       // a won round, or a re-tuning of the time mode
  _game.round = {7, 3, 0, 1, 0, 2, 0, 0, 1};  // the round under way

  // Each pause must report 10 + 7 = 17 s and 4 + 2 = 6 right. If a pause kept what it adds, the
  // second one would report 24 s.
  for (int pause = 1; pause <= 2; ++pause) {
    logger->onPauseGame();
    auto params = tracedParams(_trace);
    EXPECT_EQ(params["totalTime"], "17") << "pause " << pause;
    EXPECT_EQ(params["rightCount"], "6") << "pause " << pause;
    EXPECT_EQ(params["sentWhen"], "pause");
    EXPECT_EQ(_game.timeUpdates, pause) << "a pause in live play brings the time up to date";
  }
  EXPECT_EQ(logger->stats().get("totalTime").toNumber(), 10) << "a pause changes nothing kept";
  EXPECT_FALSE(logger->stats().has("sentWhen"));

  _game.live = false;  // paused during the level-up dialog
  logger->onPauseGame();
  EXPECT_EQ(_game.timeUpdates, 2) << "outside live play the time is already settled";

  // The game is still not live, yet the end asks for the time once more, unlike the pause just
  // before. The round under way is added a single time, so the total stays at 17 after three
  // pauses.
  logger->onEndGame();
  EXPECT_EQ(_game.timeUpdates, 3) << "the end brings the last round's time up to date";
  auto params = tracedParams(_trace);
  EXPECT_EQ(params["totalTime"], "17");
  EXPECT_EQ(params["comboCount"], "1");
  EXPECT_EQ(params["sentWhen"], "end");
  EXPECT_EQ(params["gameID"], "1");
}

TEST_F(pzLoggerTest, EachGameStartsItsStatisticsAndNumberAfresh) {
  auto logger = makeLogger("");
  logger->onStartGame();
  _game.round = {30, 9, 2, 2, 2, 5, 1, 1, 1};
  logger->onEndGame();
  _game.gameMode = "baby";
  _game.creature = "blue";
  logger->onStartGame();
  // The number moves on when the next game starts, and mode and avatar are read from the game
  // again at that moment.
  EXPECT_EQ(logger->gameID(), "2");
  EXPECT_EQ(logger->stats().get("mode").toString(), "baby");
  EXPECT_EQ(logger->stats().get("avatar").toString(), "blue");
  for (auto field : pzLogger::FIELDS) EXPECT_EQ(logger->stats().get(field).toNumber(), 0) << field;
  // The first game ended with sentWhen set in its report; the new statistics must not inherit it.
  EXPECT_FALSE(logger->stats().has("sentWhen"));
}

TEST_F(pzLoggerTest, WhileOffNothingIsCountedOrSentAndAGameBegunThenIsNeverReported) {
  test::LoopbackHttpServer server;
  // The fixture turned the reports on, so they are turned off and the player forgotten before the
  // logger is made.
  pzSO::setReportsOn(false);
  pzSO::forgetPlayer();  // as a store where they were never on: no identity
  auto logger = makeLogger(server.url("/AnalyticsWeb/el"));
  logger->onStartApp(true);
  logger->onStartGame();
  _game.round = {10, 5, 1, 0, 0, 4, 0, 1, 0};
  logger->onLevelEnd();
  logger->onPauseGame();
  logger->onEndGame();
  logger->onStartApp(false);
  EXPECT_FALSE(_trace.contains("Sending Analytics"));
  EXPECT_EQ(_trace.lines().front(), "Analytics not sent (turned off): view-new");
  EXPECT_EQ(_game.timeUpdates, 0) << "nothing is measured for a report";
  const auto direct = _folder.openDirect();
  EXPECT_FALSE(direct->get("userID")) << "no identity while off";
  for (const char* count : {"games", "events"})
    EXPECT_EQ(direct->get(count).value_or(std::int64_t{0}), StoredValue(std::int64_t{0})) << count;

  // Turned on in the middle of that game: the identity starts, the game is never reported.
  pzSO::setReportsOn(true);
  // Comes after the switch, since with the reports off nothing would be sent. It sends the
  // view-new of the new identity, which is why that report arrives first and with event number 1.
  logger->newIdentity();
  logger->onPauseGame();
  EXPECT_EQ(_trace.lines().back(), "Analytics not sent: the game under way is not reported");
  logger->onStartGame();
  logger->onEndGame();
  // Waits for the reports under way and not for replies, because awaitReplies() would also count
  // the "Analytics not sent" lines already in the trace.
  ASSERT_TRUE(_rt.runUntil([&] { return logger->reportsUnderWay() == 0; }, 600000));
  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(queryOf(targets[0])["name"], "view-new");
  EXPECT_EQ(queryOf(targets[0])["eventID"], "1");
  EXPECT_EQ(queryOf(targets[0])["userID"], pzSO::getUserID());
  // The game begun while the reports were off took no number, so the next one is game 1.
  EXPECT_EQ(split(queryOf(targets[1])["params"], ';', false)["gameID"], "1")
      << "the first game begun with the reports on";
}

TEST_F(pzLoggerTest, ANewIdentityStartsWithItsViewNewAndNothingOfTheGameUnderWay) {
  auto logger = makeLogger("");
  const std::string before = pzSO::getUserID();
  logger->onStartApp(true);
  logger->onStartGame();
  _game.round = {10, 5, 1, 0, 0, 4, 0, 1, 0};
  logger->onLevelEnd();
  // Has to come before newIdentity(), so that the view-new carries the new identity and its events
  // begin again at 1.
  pzSO::forgetPlayer();
  logger->newIdentity();
  const std::string after = pzSO::getUserID();
  ASSERT_NE(after, before);
  EXPECT_TRUE(
      _trace.contains("Sending Analytics: view-new,zibzib,android new 1.0," + after + ",1,"));
  // The finished round was counted under the old identity. Neither a pause nor the end may send it
  // under the new one, so both are refused.
  logger->onPauseGame();
  logger->onEndGame();
  EXPECT_EQ(_trace.lines().back(), "Analytics not sent: the game under way is not reported");
  EXPECT_FALSE(_trace.contains("sentWhen")) << "the old game goes nowhere";
}

TEST_F(pzLoggerTest, FailedReportsOnlyWriteATraceLine) {
  struct Case {
    std::string address;
    std::string line;
  };
  // One server answers with an error and one with a redirect; the third case uses a port where
  // nothing listens. A redirect is not followed but traced as a failure with its status.
  test::LoopbackHttpServer failing({500, "broken", false});
  test::LoopbackHttpServer moved({301, "", false});
  const Case cases[] = {
      {failing.url("/AnalyticsWeb/el"), "Analytics Error: HTTP status 500"},
      {moved.url("/AnalyticsWeb/el"), "Analytics Error: redirected (HTTP status 301)"},
      {"http://127.0.0.1:" + std::to_string(test::LoopbackHttpServer::closedPort()) +
           "/AnalyticsWeb/el",
       "Analytics Error: "},
  };
  for (const auto& c : cases) {
    // Each case counts its replies from an empty trace; a line left from the case before would end
    // the wait at once.
    _trace.clear();
    auto logger = makeLogger(c.address);
    logger->onStartApp(true);
    ASSERT_TRUE(awaitReplies(1)) << c.address;
    std::vector<std::string> errors;
    for (const auto& line : _trace.lines())
      if (line.starts_with("Analytics Error")) errors.push_back(line);
    ASSERT_EQ(errors.size(), 1u) << c.address << ": one line per failed report";
    EXPECT_TRUE(errors[0].starts_with(c.line)) << errors[0];
    // Said once, after a colon: the transport's message is not repeated.
    const std::string said = errors[0].substr(std::string("Analytics Error: ").size());
    EXPECT_FALSE(said.empty()) << errors[0];
    // Looks for the same text again from one character past its first occurrence; finding none
    // means that it was said once.
    EXPECT_EQ(errors[0].find(said, errors[0].find(said) + 1), std::string::npos) << errors[0];
    EXPECT_FALSE(_trace.contains("Server Reply")) << c.address;
    EXPECT_EQ(logger->reportsUnderWay(), 0u);
  }
  EXPECT_EQ(failing.targets().size(), 1u) << "nothing is retried";
}

// On a full disk a report or game takes no number that the next run could give again: it is not
// sent, with a trace line; once the disk has room the numbers go on from the stored ones.
TEST_F(pzLoggerTest, WithoutRoomToStoreItsNumberAReportIsNotSent) {
  test::FullDisk disk;
  pzSO::close();  // opened again through the disk that can fill
  _folder.openDirect()->set("userID", std::string("ABCDEFGHIJ"));
  test::LoopbackHttpServer server({200, "thanks", false});
  auto logger = makeLogger(server.url("/AnalyticsWeb/el"));
  // Opens the store while there is still room, so that it is the storing of the numbers that meets
  // the full disk.
  pzSO::getUserID();
  disk.fill(true);
  // Three refusals follow: the start report gets no event number, the game gets no game number,
  // and the pause is refused because its game has none.
  logger->onStartApp(true);
  logger->onStartGame();
  logger->onPauseGame();
  EXPECT_TRUE(_trace.contains("Analytics not sent: no event number could be stored: view-new"));
  EXPECT_TRUE(_trace.contains(
      "Analytics not sent: no game number could be stored; this game is not reported"));
  EXPECT_TRUE(_trace.contains("Analytics not sent: the game under way is not reported"));
  EXPECT_FALSE(_trace.contains("Sending Analytics"));
  disk.fill(false);
  _trace.clear();  // the refusals above are no replies
  // The resume is reported although the view-new before it was refused: the start counts as made
  // even when its report could not be numbered.
  logger->onStartApp(false);
  ASSERT_TRUE(awaitReplies(1));
  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(queryOf(targets[0]).at("name"), "view-resume");
  EXPECT_EQ(queryOf(targets[0]).at("eventID"), "1") << "the refused reports took no number";
}

TEST_F(pzLoggerTest, ALoggerThatEndsAbandonsItsReportsUnderWay) {
  test::LoopbackHttpServer silent({200, "", true});
  auto logger = makeLogger(silent.url("/AnalyticsWeb/el"));
  logger->onStartApp(true);
  // The report counts as under way as soon as the call returns, so the logger below is destroyed
  // with one still pending.
  EXPECT_EQ(logger->reportsUnderWay(), 1u);
  logger.reset();
  _rt.advance(60000);  // past every timeout: no handler may run for the ended logger
  EXPECT_FALSE(_trace.contains("Analytics Error"));
}

}  // namespace
}  // namespace zz
