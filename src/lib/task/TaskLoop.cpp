// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskLoop.hpp"

#include <climits>
#include <cmath>

#include "lib/task/WaitTask.hpp"
#include "lib/task/data/WritableTaskData.hpp"

namespace zz {

namespace {
// "args" of callable conditions: none and false-like values are single arguments too.
constexpr TaskContainer::ArgsRule LOOP_ARGS{true, true};

// "times": a fraction is dropped; negative, missing or not a number means no limit.
int roundsLimit(const Value& times) {
  double t = times.asNumber();
  if (!(t >= 0) || std::isinf(t)) return -1;
  return t >= INT_MAX ? INT_MAX : static_cast<int>(t);
}
}  // namespace

TaskLoop::TaskLoop(std::string type) : TaskContainer(std::move(type)) {}
TaskLoop::~TaskLoop() = default;

void TaskLoop::onInit() { _internalTask = initChildTask(config()->get("task")); }

void TaskLoop::run() {
  if (!_internalTask) {
    onTaskEnded();
    return;
  }
  _maxRounds = roundsLimit(getConfig("times", ValueKind::number(), -1));
  _counter = 0;
  _break = false;
  const auto run = generation();
  if (needsWait()) startWait();
  if (generation() != run) return;  // the wait ended at once and broke the loop
  nextRound();
}

bool TaskLoop::needsWait() const {
  if (configContains("time")) return true;
  for (const auto& [key, value] : *config())
    if (key.starts_with("endSource") || key.starts_with("endEvent")) return true;
  return false;
}

void TaskLoop::startWait() {
  // The wait reads the loop's own record: its time and end pairs, and its shared keys too.
  _waitTask = std::make_shared<WaitTask>();
  _waitTask->init(config());
  listenTo(_waitTask, END, Listener::member(this, &TaskLoop::onWaitEnd), TREE_PRIORITY);
  std::shared_ptr<WaitTask> wait = _waitTask;
  wait->start(token());
}

void TaskLoop::onWaitEnd(const Event& /*event*/) {
  if (!started()) return;
  // The builder's event loop keeps its end behaviour under "endType".
  const char* key = configContains("onBreak") || !configContains("endType") ? "onBreak" : "endType";
  if (getConfig(key, ValueKind::text(), "wait").asText() == "break") {
    _internalTask->cancel();
    finish();
  } else {
    _break = true;
  }
}

void TaskLoop::nextRound() {
  _chain.request(
      generation(), [this] { round(); }, [this] { return generation(); });
}

void TaskLoop::round() {
  if (!started()) return;  // the body's condition or start may have cancelled the loop
  writeCounter();
  if ((_maxRounds >= 0 && _counter >= _maxRounds) || _break || breakConditionsHold()) {
    finish();
    return;
  }
  ++_counter;
  if (!_internalTask->start(token())) finish();
}

void TaskLoop::onChildTaskEnd(const Event& event) {
  if (started() && event.target() == _internalTask.get()) nextRound();
}

void TaskLoop::writeCounter() {
  Value counter = config()->get("counter");
  if (auto target = counter.objectAs<WritableTaskData>()) {
    target->setValue(token(), _counter);
  } else if (!counter.isNull()) {
    token()->set(counter.toString(), _counter);
  }
}

bool TaskLoop::breakConditionsHold() const {
  if (configContains("continueCondition") && !conditionTruth("continueCondition")) return true;
  return configContains("endCondition") && conditionTruth("endCondition");
}

bool TaskLoop::conditionTruth(std::string_view key) const {
  Value c = getConfig(key);
  if (c.isNull()) return false;
  if (c.isCallable()) return callWithArgs(c, LOOP_ARGS).truthy();
  return c.truthy();
}

void TaskLoop::finish() {
  loopCleanup();
  onTaskEnded();
}

void TaskLoop::onCancel() {
  _internalTask->cancel();
  loopCleanup();
}

void TaskLoop::loopCleanup() {
  _maxRounds = -1;
  _counter = -1;
  if (std::shared_ptr<WaitTask> wait = std::move(_waitTask)) {
    unlisten(*wait, END, Listener::member(this, &TaskLoop::onWaitEnd));
    wait->cancel();
    wait->cleanup();
  }
}

void TaskLoop::onCleanup() {
  loopCleanup();
  cleanupChild(_internalTask);
  _internalTask.reset();
}

}  // namespace zz
