// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "core/Record.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/URLLoader.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

// The query variables of a request target, decoded.
std::map<std::string, std::string> queryOf(const std::string& target) {
  std::map<std::string, std::string> vars;
  auto q = target.find('?');
  // A target without a question mark gives an empty map.
  if (q == std::string::npos) return vars;
  std::string query = target.substr(q + 1);
  std::size_t start = 0;
  // The bound includes size() so that an empty last part still gets its pass. For "a=1&b" (size 5)
  // the parts start at 0 and 4, then start becomes 6 and the loop ends; "a=1&" adds an entry with
  // an empty name.
  while (start <= query.size()) {
    auto end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string part = query.substr(start, end - start);
    auto eq = part.find('=');
    // Splitting comes before decoding, so an encoded & or = inside a value does not act as a
    // separator. Without a '=', eq is npos: substr then takes the whole part as the name and the
    // value is empty. A repeated name keeps its last value.
    vars[test::percentDecode(part.substr(0, eq))] =
        eq == std::string::npos ? "" : test::percentDecode(part.substr(eq + 1));
    start = end + 1;
  }
  return vars;
}

class HttpClientTest : public ::testing::Test {
 protected:
  static HttpClient::Options waitingOptions() {
    HttpClient::Options o;
    o.pollWaitMs = 20;  // let polls wait for the loopback server instead of spinning
    return o;
  }

  // Runs the loop until `response` is filled; false when it never is.
  bool await(const std::optional<URLResponse>& response) {
    // The response is taken by reference because the client's callback fills it while the loop
    // runs. The limit is in virtual milliseconds, so it bounds how many polls are made, not how
    // many real seconds pass.
    return _rt.runUntil([&] { return response.has_value(); }, 600000);
  }

  // Built before each test body and destroyed after the body's locals, so clients and loaders have
  // a current runtime for their whole life.
  HeadlessRuntime _rt;
};

TEST_F(HttpClientTest, ALoaderGetCarriesItsVariablesUrlEncodedAndIntact) {
  test::LoopbackHttpServer server({200, "stored", false});
  // No later line names this client: constructing it is enough for URLLoader to send its request,
  // so it has to stay alive until the load ends.
  HttpClient client(waitingOptions());

  auto request = URLRequest(server.url("/AnalyticsWeb/el"));
  // Each value tests one thing: & and = would split the query if sent raw, the text mixes
  // multi-byte UTF-8 with a literal % and +, and eventID is a number that has to become text.
  request.data = Record::make({
      {"appID", "zibzib"},
      {"name", "a b&c=d"},
      {"params", "mode=classic;score=120;"},
      {"text", "caf\xc3\xa9 \xe2\x98\x83 100%+1"},
      {"eventID", 7},
  });
  URLLoader loader;
  std::vector<std::string> events;
  // Listening to the failure events as well lets a failed load end the wait at once and show its
  // event name, instead of running to the limit.
  for (auto type : {URLLoader::COMPLETE, URLLoader::IO_ERROR, URLLoader::SECURITY_ERROR}) {
    loader.addEventListener(type,
                            Listener::of([&](const Event& e) { events.push_back(e.type()); }));
  }
  loader.load(request);
  ASSERT_TRUE(_rt.runUntil([&] { return !events.empty(); }, 600000));

  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  EXPECT_EQ(loader.data().toString(), "stored");
  auto targets = server.targets();
  // Has to be an ASSERT, since targets[0] is read below. Exactly one request also shows that the
  // load was not sent twice.
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].substr(0, targets[0].find('?')), "/AnalyticsWeb/el");
  auto vars = queryOf(targets[0]);
  EXPECT_EQ(vars["appID"], "zibzib");
  EXPECT_EQ(vars["name"], "a b&c=d") << "& and = must be encoded";
  EXPECT_EQ(vars["params"], "mode=classic;score=120;");
  EXPECT_EQ(vars["text"], "caf\xc3\xa9 \xe2\x98\x83 100%+1") << "non-ASCII text arrives intact";
  EXPECT_EQ(vars["eventID"], "7");
  // Catches a value that was split: "a b&c=d" sent raw would arrive as name "a b" plus an extra
  // variable c, making six. A missing variable fails earlier, because operator[] inserts it with
  // an empty value.
  EXPECT_EQ(vars.size(), 5u);
}

// The game reads no environment: proxy variables pointing at nowhere change nothing.
TEST_F(HttpClientTest, ProxyVariablesAreIgnored) {
  test::LoopbackHttpServer server({200, "direct", false});
  // Nothing listens on this port, so a request routed through the proxy would fail to connect
  // instead of returning "direct".
  const std::string nowhere =
      "http://127.0.0.1:" + std::to_string(test::LoopbackHttpServer::closedPort());
  // Set before the client is made, so it would see them whether it read the environment at
  // construction or at the request. The two no_proxy names are unset because an inherited
  // exemption for loopback addresses would keep the proxies out of play and let the test pass for
  // the wrong reason.
  const test::ScopedEnv proxies[] = {{"http_proxy", nowhere},   {"HTTPS_PROXY", nowhere},
                                     {"https_proxy", nowhere},  {"ALL_PROXY", nowhere},
                                     {"all_proxy", nowhere},    {"no_proxy", std::nullopt},
                                     {"NO_PROXY", std::nullopt}};
  HttpClient client(waitingOptions());
  std::optional<URLResponse> response;
  client.get(server.url("/"), [&](URLResponse r) { response = std::move(r); });
  ASSERT_TRUE(await(response));
  EXPECT_EQ(response->status, URLResponse::Status::Complete) << response->error;
  EXPECT_EQ(response->body, "direct");
}

TEST_F(HttpClientTest, FailuresAreReportedAsTheirKindAndNeverInsideTheCall) {
  test::LoopbackHttpServer notFound({404, "no such page", false});
  test::LoopbackHttpServer moved({302, "", false});
  // Speaks plain HTTP only, so an https request to its port fails in the TLS handshake.
  test::LoopbackHttpServer plain;
  const std::string closed =
      "http://127.0.0.1:" + std::to_string(test::LoopbackHttpServer::closedPort()) + "/";
  struct Case {
    std::string url;
    URLResponse::Status status;
    std::string reason;
  };
  // The reason is looked up as a substring, so "connect" and "SSL" match whatever wording
  // surrounds them. A redirect counts as an I/O error because it is not followed, and only the TLS
  // failure is a security error.
  const Case cases[] = {
      {notFound.url("/x"), URLResponse::Status::IoError, "HTTP status 404"},
      {moved.url("/x"), URLResponse::Status::IoError, "redirected (HTTP status 302), not followed"},
      {closed, URLResponse::Status::IoError, "connect"},
      {"https://127.0.0.1:" + std::to_string(plain.port()) + "/",
       URLResponse::Status::SecurityError, "SSL"},
      {"ftp://127.0.0.1/file", URLResponse::Status::IoError, "only http and https"},
      {"file:///etc/passwd", URLResponse::Status::IoError, "only http and https"},
  };
  HttpClient client(waitingOptions());
  for (const auto& c : cases) {
    std::optional<URLResponse> response;
    client.get(c.url, [&](URLResponse r) { response = std::move(r); });
    // Checked before the loop has run. Even a scheme that can be refused at once has to report
    // from a later step, so a caller can finish its own setup before its callback is entered.
    EXPECT_FALSE(response) << c.url << ": reported inside the call";
    ASSERT_TRUE(await(response)) << c.url;
    EXPECT_EQ(response->status, c.status) << c.url << ": " << response->error;
    EXPECT_NE(response->error.find(c.reason), std::string::npos)
        << c.url << ": " << response->error;
    EXPECT_EQ(response->error.find("127.0.0.1"), std::string::npos)
        << "reasons go to the log and must not name the server: " << response->error;
  }
}

TEST_F(HttpClientTest, ASilentServerTimesOutAndPollsNeverWait) {
  // With the third field true the server gives no answer, so only the client's own timeout can end
  // the transfer.
  test::LoopbackHttpServer silent({200, "", true});
  HttpClient::Options options;  // the game's options: polls do not wait at all
  // Real milliseconds, kept short because the test has to wait them out.
  options.timeoutMs = 200;
  HttpClient client(options);
  std::optional<URLResponse> response;
  client.get(silent.url("/slow"), [&](URLResponse r) { response = std::move(r); });
  // Virtual time only counts polls here; the transfer's timeout runs on real time.
  std::size_t polls = 0;
  // The ceiling on polls turns a timeout that never fires into a failed assertion below instead of
  // an endless loop. Each pass moves virtual time by one poll interval, enough for the next poll
  // to fall due.
  while (!response && polls < 100000000) {
    _rt.advance(options.pollIntervalMs);
    ++polls;
  }
  ASSERT_TRUE(response) << "the timeout must end the transfer";
  EXPECT_EQ(response->status, URLResponse::Status::IoError);
  EXPECT_NE(response->error.find("Timeout"), std::string::npos) << response->error;
  // The transfer has to be released as well as reported.
  EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(HttpClientTest, ACancelledTransferNeverReports) {
  test::LoopbackHttpServer server;
  HttpClient client(waitingOptions());
  bool cancelledReported = false;
  std::optional<URLResponse> other;
  // get returns a function that cancels this one transfer. Both transfers are started before the
  // cancel, so /b shows that dropping one leaves its neighbour running.
  auto cancel = client.get(server.url("/a"), [&](URLResponse) { cancelledReported = true; });
  client.get(server.url("/b"), [&](URLResponse r) { other = std::move(r); });
  cancel();
  ASSERT_TRUE(await(other));
  // Another virtual second of polls gives a late report for /a the chance to arrive before the
  // flag is checked.
  _rt.advance(1000);
  EXPECT_FALSE(cancelledReported);
  EXPECT_EQ(other->body, "OK");
  cancel();  // a second cancel does nothing
}

TEST_F(HttpClientTest, OnlyGetIsServedAndAnAbandonedLoaderSendsNothing) {
  test::LoopbackHttpServer server;
  HttpClient client(waitingOptions());
  std::optional<URLResponse> response;
  // The server is up and would answer, so the error can only come from the client's own check of
  // the method. It is delivered through the loop like the other failures.
  client.fetch(URLRequest(server.url("/"), "POST"),
               [&](URLResponse r) { response = std::move(r); });
  ASSERT_TRUE(await(response));
  EXPECT_EQ(response->error, "HTTP method POST is not supported");

  URLLoader loader;
  int events = 0;
  loader.addEventListener(URLLoader::COMPLETE, Listener::of([&](const Event&) { ++events; }));
  loader.load(URLRequest(server.url("/abandoned")));
  // Closed before the loop has run a single step, so the load is dropped before it can complete.
  loader.close();
  _rt.advance(1000);
  EXPECT_EQ(events, 0);
  // Only COMPLETE is counted above, so this is the check that no transfer is left in progress.
  EXPECT_EQ(client.activeTransfers(), 0u);
}

}  // namespace
}  // namespace zz
