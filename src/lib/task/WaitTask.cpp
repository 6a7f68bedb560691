// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/WaitTask.hpp"

#include <cmath>

#include "platform/runtime/Timer.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
constexpr std::string_view SOURCE_KEY = "endSource";
constexpr std::string_view EVENT_KEY = "endEvent";

// A single value counts as a list of one.
List asList(const Value& v) { return v.isList() ? *v.asList() : List{v}; }
}  // namespace

WaitTask::WaitTask(std::string type) : Task(std::move(type)) {}
WaitTask::~WaitTask() = default;

void WaitTask::run() {
  listenToEndSources();
  startTimer();
  // Checked after both steps: with no listener registered no event could ever end the task, so it
  // ends here.
  if (!listening()) {
    stopWaiting();
    onTaskEnded();
  }
}

void WaitTask::listenToEndSources() {
  std::vector<std::string> keys = config()->keys();
  for (const std::string& key : keys) {
    if (!key.starts_with(SOURCE_KEY)) continue;
    const std::string suffix = key.substr(SOURCE_KEY.size());
    Value sources = getConfig(key);
    if (!sources.truthy()) continue;
    Value events = getConfig(std::string(EVENT_KEY) + suffix);
    if (!events.truthy()) continue;
    for (const Value& s : asList(sources)) {
      if (!s.truthy()) continue;
      auto source = s.objectAs<EventSource>();
      if (!source) {
        trace("WaitTask: " + key + " holds " + s.toString() + ", which sends no events");
        continue;
      }
      for (const Value& e : asList(events))
        if (e.truthy())
          listenTo(source, e.toString(), Listener::member(this, &WaitTask::onEndEvent));
    }
  }
}

void WaitTask::startTimer() {
  Value seconds = getConfig("time", ValueKind::number(), 0);
  const double ms = seconds.asNumber() * 1000;
  // Written as a negation so that NaN, which fails every comparison, also means no timer; 1.5
  // seconds gives 1500 ms.
  if (!(ms > 0)) return;
  if (!std::isfinite(ms)) {
    trace("WaitTask: a time of " + seconds.toString() + " seconds is not a time to wait for");
    return;
  }
  _timer = std::make_shared<Timer>(ms, 1);
  listenTo(_timer, Timer::TIMER, Listener::member(this, &WaitTask::onEndEvent));
  _timer->start();
}

void WaitTask::onEndEvent(const Event& /*event*/) {
  if (!started()) return;
  // Listeners go before the task ends, so a second source firing later cannot end it again.
  stopWaiting();
  onTaskEnded();
}

void WaitTask::stopWaiting() {
  if (_timer) _timer->stop();
  unlistenAll();
  _timer.reset();
}

void WaitTask::onCancel() { stopWaiting(); }

void WaitTask::onCleanup() { stopWaiting(); }

}  // namespace zz
