#include "lib/task/WaitTask.hpp"

#include <algorithm>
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
  _endEvents.clear();
  listenToEndSources();
  startTimer();
  if (_endEvents.empty()) {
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
        if (e.truthy()) listen(source, e.toString());
    }
  }
}

void WaitTask::startTimer() {
  Value seconds = getConfig("time", ValueKind::number(), 0);
  const double ms = seconds.asNumber() * 1000;
  if (!(ms > 0)) return;
  if (!std::isfinite(ms)) {
    trace("WaitTask: a time of " + seconds.toString() + " seconds is not a time to wait for");
    return;
  }
  _timer = std::make_shared<Timer>(ms, 1);
  listen(_timer, std::string(Timer::TIMER));
  _timer->start();
}

void WaitTask::listen(const std::shared_ptr<EventSource>& source, std::string event) {
  source->addEventListener(event, Listener::member(this, &WaitTask::onEndEvent));
  auto entry = std::find_if(_endEvents.begin(), _endEvents.end(),
                            [&](const auto& e) { return e.first == source; });
  if (entry == _endEvents.end()) {
    _endEvents.emplace_back(source, std::vector<std::string>{std::move(event)});
  } else {
    entry->second.push_back(std::move(event));
  }
}

void WaitTask::onEndEvent(const Event& /*event*/) {
  if (!started()) return;
  stopWaiting();
  onTaskEnded();
}

void WaitTask::stopWaiting() {
  if (_timer) _timer->stop();
  const Listener listener = Listener::member(this, &WaitTask::onEndEvent);
  for (const auto& [source, events] : _endEvents)
    for (const std::string& event : events) source->removeEventListener(event, listener);
  _endEvents.clear();
  _timer.reset();
}

void WaitTask::onCancel() { stopWaiting(); }

void WaitTask::onCleanup() { stopWaiting(); }

}  // namespace zz
