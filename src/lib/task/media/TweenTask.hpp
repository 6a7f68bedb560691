// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A task that tweens properties of "object" over "time" seconds with "params" (target values
// by property name, and the tweening facility's controls). With "wait4end" true-like (the
// default) it ends when the tween completes or reports an error, after calling the params' own
// "onComplete" (with "onCompleteParams") or "onError"; otherwise it ends inside start. It ends
// silently without an object or params. Cancelling kills the tween's properties.

#include <string>

#include "core/Function.hpp"
#include "lib/task/Task.hpp"

namespace zz {

class TweenTask : public Task {
 public:
  explicit TweenTask(std::string type = "tween") : Task(std::move(type)) {}

 protected:
  void run() override;
  void onCancel() override;
  void onCleanup() override;

 private:
  void onTweenComplete();
  void onTweenError();
  // A callback for the tween that reaches this task only during the run it was made for.
  FunctionPtr callback(void (TweenTask::*handler)());
  void killTweens();
  void forget();

  ObjectPtr _object;
  RecordPtr _tweenParams;
  Value _onComplete;
  Value _onCompleteParams;
  Value _onError;
};

}  // namespace zz
