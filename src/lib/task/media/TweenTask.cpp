// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/media/TweenTask.hpp"

#include <algorithm>
#include <vector>

#include "platform/tween/Tween.hpp"

namespace zz {

void TweenTask::run() {
  _object = getConfig("object").objectAs<Object>();
  const double seconds = getConfig("time", ValueKind::number(), 0).asNumber();
  Value params = getConfig("params");  // a fresh copy: the record itself is never changed
  _tweenParams = params.isRecord() ? params.asRecord() : nullptr;
  if (!_object || !_tweenParams) {
    forget();
    onTaskEnded();
    return;
  }
  if (!getConfig("wait4end", std::nullopt, true).truthy()) {
    Tween::to(_object, seconds, *_tweenParams);
    forget();
    onTaskEnded();
    return;
  }
  const auto own = [&](std::string_view key) {
    Value v = _tweenParams->get(key);
    return v.truthy() ? v : Value();
  };
  _onComplete = own("onComplete");
  _onCompleteParams = own("onCompleteParams");
  _onError = own("onError");
  _tweenParams->remove("onCompleteParams");
  _tweenParams->set("onComplete", callback(&TweenTask::onTweenComplete));
  _tweenParams->set("onError", callback(&TweenTask::onTweenError));
  Tween::to(_object, seconds, *_tweenParams);
}

FunctionPtr TweenTask::callback(void (TweenTask::*handler)()) {
  std::weak_ptr<Object> self = weak_from_this();
  const auto run = generation();
  return Function::action([self, run, handler](Function::Args) {
    auto task = std::static_pointer_cast<TweenTask>(self.lock());
    // A property that cannot be tweened reports an error while the others run on: only the
    // first report of the run ends the task.
    if (task && task->started() && task->generation() == run) (task.get()->*handler)();
  });
}

void TweenTask::onTweenComplete() {
  Value callback = _onComplete, args = _onCompleteParams;
  forget();
  if (callback.isCallable()) {
    const List list = args.isList() ? *args.asList() : List{};
    (*callback.asCallable())(list);
  }
  onTaskEnded();
}

void TweenTask::onTweenError() {
  Value callback = _onError;
  forget();
  if (callback.isCallable()) callback.asCallable()->call({});
  onTaskEnded();
}

void TweenTask::killTweens() {
  if (!_object || !_tweenParams) return;
  std::vector<std::string> properties;
  for (const std::string& key : _tweenParams->keys())
    if (std::find(Tween::CONTROL_PARAMS.begin(), Tween::CONTROL_PARAMS.end(), key) ==
        Tween::CONTROL_PARAMS.end())
      properties.push_back(key);
  // Without properties the facility would kill every tween of the object, not just this one's.
  if (!properties.empty()) Tween::killTweensOf(*_object, properties);
}

void TweenTask::forget() {
  _object.reset();
  _tweenParams.reset();
  _onComplete = _onCompleteParams = _onError = Value();
}

void TweenTask::onCancel() {
  killTweens();
  forget();
}

void TweenTask::onCleanup() {
  killTweens();
  forget();
}

}  // namespace zz
