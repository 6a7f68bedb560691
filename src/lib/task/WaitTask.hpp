// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits for a time, for named events of event sources, or for whichever comes first, and ends
// on the first of them. Config: "time" in seconds (may have a fraction; 0 or missing: no
// timer); "endSource" with "endEvent", and further pairs "endSource<suffix>" with
// "endEvent<suffix>" (a source or a list of sources, an event name or a list of names). A wait
// with nothing to wait for ends inside start. Listens only while started.

#include <memory>
#include <string>

#include "lib/task/Task.hpp"

namespace zz {

class Timer;

class WaitTask : public Task {
 public:
  explicit WaitTask(std::string type = "wait");
  ~WaitTask() override;

 protected:
  void run() override;
  void onCancel() override;
  void onCleanup() override;

 private:
  void listenToEndSources();
  void startTimer();
  void onEndEvent(const Event& event);
  void stopWaiting();

  std::shared_ptr<Timer> _timer;
};

}  // namespace zz
