// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassBuilder.hpp"
#include "core/Record.hpp"
#include "lib/utils/LoadUtils.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// An object whose named property becomes a URL variable.
struct Report : Object {
  std::string name = "game";
};

// The static local makes the registration run once, however often the function is called.
void registerReport() {
  static const ClassInfo& c =
      ClassBuilder<Report>("test.utils.Report").field("name", &Report::name).add();
  (void)c;
}

// Checks how LoadUtils builds URL requests and how it connects handlers to a loader's events and
// takes them off again. Handlers from recorder() append to calls, so a test sees which ran and in
// what order. No event arrives before rt.advance(), which leaves a test time to inspect or change
// the listeners after the loader is made. Files to be loaded are first written into package.
class LoadUtilsTest : public testing::Test {
 protected:
  LoadUtils::Handler recorder(std::string name) {
    // Records both the handler and the event type. One handler may serve several events, so the
    // name alone would not tell them apart.
    return Listener::of([this, name](const Event& e) { calls.push_back(name + ":" + e.type()); });
  }
  HeadlessRuntime rt;
  test::TempPackageFolder package;
  std::vector<std::string> calls;
};

TEST_F(LoadUtilsTest, BuildsARequestWithACopyOfTheParams) {
  auto plain = LoadUtils::buildURLRequest("a.xml");
  EXPECT_EQ(plain->url, "a.xml");
  EXPECT_EQ(plain->method, "GET");
  EXPECT_FALSE(plain->data) << "no params, no variables";

  const Value params = Value::record({{"appID", "zibzib"}, {"eventID", 2}});
  auto request = LoadUtils::buildURLRequest("http://host/el", params, "POST");
  EXPECT_EQ(request->method, "POST");
  ASSERT_TRUE(request->data);
  // The fields become variables in the order of the record, and the number 2 is written as text.
  EXPECT_EQ(request->queryString(), "appID=zibzib&eventID=2");
  params.asRecord()->set("appID", "changed");
  EXPECT_EQ(request->data->get("appID").toString(), "zibzib") << "the variables are a copy";

  registerReport();
  auto fromObject = LoadUtils::buildURLRequest("x", Value(std::make_shared<Report>()));
  EXPECT_EQ(fromObject->queryString(), "name=game") << "an object's named properties count";
}

TEST_F(LoadUtilsTest, CreateLoadsAndRoutesEveryEventToItsHandler) {
  package.write("sounds/sound.xml", "<sounds/>");
  // The handlers are passed as complete, error, progress, open, while the events arrive as open,
  // progress, complete. Each has its own name, so a swapped pair would show up in calls.
  auto loader = LoadUtils::createURLLoader("sounds/sound.xml", Value::none(), recorder("done"),
                                           recorder("error"), recorder("progress"),
                                           recorder("open"), true, "");
  EXPECT_TRUE(calls.empty()) << "the loader comes back before anything arrives";
  rt.advance(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"open:open", "progress:progress", "done:complete"}));
  EXPECT_EQ(loader->data().toString(), "<sounds/>");
}

TEST_F(LoadUtilsTest, BothKindsOfFailureReachTheErrorHandler) {
  const auto onError = recorder("error");
  // A file missing from the package ends in ioError, and a path that leads out of the package with
  // .. ends in securityError. Both loaders are created without throwing, and the failures arrive
  // as events at the next advance.
  auto missing = LoadUtils::createURLLoader("missing.xml", Value::none(), std::nullopt, onError);
  auto outside = LoadUtils::createURLLoader("../x.xml", Value::none(), std::nullopt, onError);
  rt.advance(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"error:ioError", "error:securityError"}));
}

TEST_F(LoadUtilsTest, ListeningOffRemovesTheSameHandlers) {
  package.write("a.txt", "a");
  // The handlers are kept in variables because the removal below has to be given the same ones
  // that were added.
  const auto onComplete = recorder("done");
  const auto onError = recorder("error");
  auto loader = LoadUtils::createURLLoader("a.txt", Value::none(), onComplete, onError);
  // Comes before the first advance, so no event can have reached the handlers yet.
  LoadUtils::listenToURLLoader(loader.get(), false, onComplete, onError);
  rt.advance(0);
  EXPECT_TRUE(calls.empty());
  // One error handler was attached to both failure events, so the removal must have cleared both
  // along with complete.
  for (auto type : {URLLoader::COMPLETE, URLLoader::IO_ERROR, URLLoader::SECURITY_ERROR})
    EXPECT_FALSE(loader->hasEventListener(type)) << type;
  EXPECT_NO_THROW(LoadUtils::listenToURLLoader(nullptr, true, onComplete));
}

}  // namespace
}  // namespace zz
