// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Error.hpp"
#include "core/Record.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/ProgressEvent.hpp"
#include "platform/runtime/URLLoader.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Notes every event a loader sends, with the error text or the progress figures.
struct EventLog {
  // The listeners keep a pointer to this log, so it must not move or end while the loader can
  // still send events.
  explicit EventLog(URLLoader& loader) {
    for (auto type : {URLLoader::OPEN, URLLoader::PROGRESS, URLLoader::COMPLETE,
                      URLLoader::IO_ERROR, URLLoader::SECURITY_ERROR})
      loader.addEventListener(type, Listener::of([this](const Event& e) { note(e); }));
  }
  void note(const Event& e) {
    std::string line = e.type();
    // An event that is neither an error nor progress leaves its bare type, such as "open".
    // Progress adds the loaded and total bytes, as in "progress 7/7".
    if (auto* err = dynamic_cast<const ErrorEvent*>(&e)) line += " " + err->text();
    if (auto* p = dynamic_cast<const ProgressEvent*>(&e))
      line += " " + numberToString(p->bytesLoaded()) + "/" + numberToString(p->bytesTotal());
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

class URLLoaderTest : public testing::Test {
 protected:
  // Each test gets a fresh runtime and package folder. Loaders made in a test's body end before
  // either of them.
  HeadlessRuntime rt;
  test::TempPackageFolder package;
};

TEST_F(URLLoaderTest, APackagedFileOpensProgressesAndCompletes) {
  package.write("pzParams.xml", "<data/>");
  URLLoader loader;
  EventLog log(loader);
  loader.load(URLRequest("pzParams.xml"));
  EXPECT_TRUE(log.lines.empty()) << "nothing happens inside load";
  // Advancing by 0 runs the work that is due now without moving the clock, which is enough for a
  // packaged file.
  rt.advance(0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"open", "progress 7/7", "complete"}));
  EXPECT_EQ(loader.data().toString(), "<data/>");
}

TEST_F(URLLoaderTest, FailuresArriveAsErrorEventsWithTheReason) {
  struct Case {
    const char* url;
    const char* event;
  };
  // One case for each way to fail: a file that is not there, a path that climbs out of the package
  // and a scheme nobody serves. Only the climbing path counts as a security error.
  const Case cases[] = {
      {"sounds/missing.xml", "ioError cannot load sounds/missing.xml: No such file or directory"},
      {"../secret.txt",
       "securityError cannot load ../secret.txt: the path leaves the package folder"},
      {"gopher://host/x", "ioError cannot load gopher://host/x: no transport for gopher addresses"},
  };
  for (const auto& c : cases) {
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest(c.url));
    rt.advance(0);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.event}) << c.url;
    // A failed load leaves the data unset, which a caller can tell from an empty file's text.
    EXPECT_TRUE(loader.data().isUnset()) << c.url;
  }
}

TEST_F(URLLoaderTest, ALoadStartedAgainOrClosedSendsNothingMoreForTheOldOne) {
  package.write("a.txt", "a");
  package.write("b.txt", "bb");
  URLLoader loader;
  EventLog log(loader);
  loader.load(URLRequest("a.txt"));
  // The second load replaces the first before any of its events are sent. The files differ in
  // length, so "2/2" shows that the figures are those of b.txt.
  loader.load(URLRequest("b.txt"));
  rt.advance(0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"open", "progress 2/2", "complete"}));
  EXPECT_EQ(loader.data().toString(), "bb");
  log.lines.clear();
  loader.load(URLRequest("a.txt"));
  loader.close();
  rt.advance(0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(URLLoaderTest, AHandlerMayDropTheLastOwnerOfItsLoader) {
  package.write("a.txt", "a");
  auto loader = std::make_shared<URLLoader>();
  int completes = 0;
  // OPEN comes before COMPLETE, so the only owner is gone while the loader still has events to
  // send.
  loader->addEventListener(URLLoader::OPEN, Listener::of([&](const Event&) { loader.reset(); }));
  loader->addEventListener(URLLoader::COMPLETE, Listener::of([&](const Event&) { ++completes; }));
  loader->load(URLRequest("a.txt"));
  rt.advance(0);
  EXPECT_EQ(completes, 1) << "the loader lives until its events are sent";
}

TEST_F(URLLoaderTest, OtherSchemesGoThroughTheirTransport) {
  std::vector<std::string> asked;
  const ScopedURLTransport transport("Test", [&](const URLRequest& r, URLDone done) -> URLCancel {
    asked.push_back(r.method + " " + r.url + "?" + r.queryString());
    // The callback is copied into the delayed call, because the reply is sent after this function
    // has returned.
    auto call = DelayedCall::after(0.5, [done] {
      done({URLResponse::Status::Complete, "reply", {}});
    });
    // The loader gets back a function that cancels the request. It is mutable because a plain
    // lambda would hold its copy of the call as const.
    return [call]() mutable { call.cancel(); };
  });
  URLRequest request("test://host/AnalyticsWeb/el");
  request.data = std::make_shared<Record>();
  request.data->set("name", "view new");
  request.data->set("eventID", 3);
  URLLoader loader;
  EventLog log(loader);
  loader.load(request);
  // The delayed call counts in seconds and the runtime in milliseconds, so 0.5 is due at 500. At
  // 499 not even "open" has been sent.
  rt.advance(499);
  EXPECT_TRUE(log.lines.empty());
  rt.advance(1);
  // The fields are sent in the order they were set, after the default method GET. The space
  // becomes %20 and the number 3 is written without decimals.
  EXPECT_EQ(asked,
            std::vector<std::string>{"GET test://host/AnalyticsWeb/el?name=view%20new&eventID=3"});
  EXPECT_EQ(log.lines.back(), "complete");
  EXPECT_EQ(loader.data().toString(), "reply");
}

// A transport put in place for a while gives its scheme back the transport before it, or none.
TEST_F(URLLoaderTest, ATransportInPlaceForAWhileGivesBackTheOneBefore) {
  // Makes a transport that answers every request with the given body, so the reply shows which
  // transport served it.
  const auto replying = [](std::string body) -> URLTransport {
    return [body](const URLRequest&, URLDone done) -> URLCancel {
      auto call = DelayedCall::after(0, [body, done] {
        done({URLResponse::Status::Complete, body, {}});
      });
      return [call]() mutable { call.cancel(); };
    };
  };
  const auto answer = [&] {
    URLLoader loader;
    EventLog log(loader);
    loader.load(URLRequest("test://host/"));
    rt.advance(0);
    // Gives the body on success and otherwise the last event's line, so one string tells the whole
    // outcome. The reply is due after 0 s and arrives within the advance above, so the log has a
    // last line to read.
    return log.lines.back() == "complete" ? loader.data().toString() : log.lines.back();
  };
  {
    const ScopedURLTransport outer("test", replying("outer"));
    {
      // The other spelling names the same scheme, so this one covers the outer transport instead
      // of standing beside it.
      const ScopedURLTransport inner("TEST", replying("inner"));
      EXPECT_EQ(answer(), "inner");
    }
    EXPECT_EQ(answer(), "outer");
  }
  EXPECT_EQ(answer(), "ioError cannot load test://host/: no transport for test addresses");
}

TEST(URLRequestTest, QueryStringEncodesEveryReservedCharacter) {
  URLRequest request("x");
  EXPECT_EQ(request.queryString(), "");
  request.data = std::make_shared<Record>();
  request.data->set("params", "mode=classic;score=3");
  // The marks - _ . ~ pass unchanged while & and / are escaped. The accented letter is two bytes
  // in UTF-8 and each is escaped by itself, giving %C3%A9.
  request.data->set("h", "a-b_c.d~e&f/\xc3\xa9");
  EXPECT_EQ(request.queryString(), "params=mode%3Dclassic%3Bscore%3D3&h=a-b_c.d~e%26f%2F%C3%A9");
}

TEST(URLLoaderFormatTest, RefusesUnknownDataFormats) {
  EXPECT_THROW(URLLoader("variables"), Error);
  URLLoader loader("binary");
  // The setter refuses what the constructor refuses, and the format in force stays.
  EXPECT_THROW(loader.setDataFormat("xml"), Error);
  EXPECT_EQ(loader.dataFormat(), "binary");
}

}  // namespace
}  // namespace zz
