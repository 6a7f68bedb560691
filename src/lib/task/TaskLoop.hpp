// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Repeats its body ("task"). A round: write the counter, test, start the body, wait for its
// end. The loop ends when "times" rounds were run, when "continueCondition" is false-like or
// "endCondition" true-like (tested before every round; callables are called with "args"), or
// after its wait ("time" in seconds and end-event pairs, as for WaitTask) has ended: at once
// when "onBreak" is "break", else after the running round. Without "onBreak", "endType" is
// read in its place (the builder's event loop stores the end behaviour there).
//
// "counter" receives the number of rounds done before each round's tests: a writable deferred
// value, or the name of a token variable.

#include <memory>

#include "lib/task/StepChain.hpp"
#include "lib/task/TaskContainer.hpp"

namespace zz {

class WaitTask;

class TaskLoop : public TaskContainer {
 public:
  explicit TaskLoop(std::string type = "loop");
  ~TaskLoop() override;

 protected:
  void onInit() override;
  void run() override;
  void onChildTaskEnd(const Event& event) override;
  void onCancel() override;
  void onCleanup() override;

 private:
  bool needsWait() const;
  void startWait();
  void onWaitEnd(const Event& event);
  void nextRound();
  void round();
  void writeCounter();
  bool breakConditionsHold() const;
  bool conditionTruth(std::string_view key) const;
  void finish();
  void loopCleanup();

  TaskPtr _internalTask;
  std::shared_ptr<WaitTask> _waitTask;
  int _counter = -1;
  int _maxRounds = -1;
  bool _break = false;
  StepChain _chain;
};

}  // namespace zz
