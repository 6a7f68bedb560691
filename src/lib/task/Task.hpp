// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every task: one lifecycle for all kinds. A task is made once from its
// configuration record, then started any number of times; each accepted start enters
// "started", and the task later moves to "ended" (its work is done) or "cancelled", announcing
// each change with an event. All tasks of one run share one token, the record of script
// variables that deferred values read and write.
//
// start, cancel, reset, init and cleanup are fixed here, so the phase rules live in one place;
// the kinds fill in the protected hooks.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventSource.hpp"
#include "core/Record.hpp"
#include "core/Value.hpp"
#include "lib/task/ConfigKey.hpp"
#include "lib/task/ValueKind.hpp"

namespace zz {

class Task;
using TaskPtr = std::shared_ptr<Task>;

class Task : public EventSource {
 public:
  // Events, sent after the phase has changed, with the task as target.
  static constexpr std::string_view START = "taskStart";
  static constexpr std::string_view END = "taskEnd";
  static constexpr std::string_view CANCEL = "taskCancel";

  static constexpr std::string_view PREINIT = "preinit";
  static constexpr std::string_view READY = "ready";
  static constexpr std::string_view STARTED = "started";
  static constexpr std::string_view CANCELLED = "cancelled";
  static constexpr std::string_view ENDED = "ended";

  // The configuration keys every task understands.
  static constexpr std::array<std::string_view, 4> TASK_CONFIG_PARAMS{"autoReset", "initToken",
                                                                      "token", "condition"};

  // The priority tasks listen to the ends of the tasks they run with: the lowest, so every
  // other listener of a task's end hears it before the tree moves on to its next step.
  static constexpr int TREE_PRIORITY = std::numeric_limits<int>::min();

  // Write the start/end/cancel lines of every task to the debug log, indented by nesting.
  static inline bool debugMode = false;
  // A failed access by a deferred value raises an error instead of yielding none.
  static inline bool strictAccessMode = false;

  explicit Task(std::string type);
  // Removes every listener the task still has on other sources (see listenTo).
  ~Task() override;

  // Keeps the record (by reference), reads "autoReset" and enters "ready". Called once, right
  // after construction; later calls do nothing.
  void init(RecordPtr config);

  // Starts the task with the token (a fresh record when null). With autoReset a running task
  // is cancelled and a finished one reset first. Applies "initToken" (first start only) and
  // "token" to the token, then tests "condition". True when the task started, even if it has
  // ended again inside the call; false when it did not: it then sends nothing and keeps its
  // phase. Errors of called functions and strict deferred values leave this call uncaught.
  bool start(RecordPtr token = nullptr);

  // Stops a started task: "cancelled" and "taskCancel". Does nothing on a task not started
  // (a script, which never enters "started" itself, cancels in any phase).
  void cancel();

  // Brings a cancelled or ended task back to "ready" and returns true; otherwise false.
  bool reset();

  // Final release: listeners and owned children go, then the token and the config. A task
  // that was cleaned up never starts again.
  void cleanup();

  const std::string& type() const { return _type; }
  std::string_view phase() const;
  const RecordPtr& token() const { return _token; }
  // The "desc" of the config when it has one, else the kind's own description.
  std::string desc() const;

  bool initialized() const { return _phase != Phase::Preinit; }
  bool ready() const { return _phase == Phase::Ready; }
  bool started() const { return _phase == Phase::Started; }
  bool cancelled() const { return _phase == Phase::Cancelled; }
  bool ended() const { return _phase == Phase::Ended; }

  // "[Task type=sequence]"
  std::string toString() const override;
  virtual std::string taskParamsAsString() const;

 protected:
  // Builds what the kind needs from the config (children, for containers).
  virtual void onInit() {}
  // The kind's work, run by an accepted start after the task entered "started". Work that
  // completes at once calls onTaskEnded before returning.
  virtual void run() = 0;
  // Whether an accepted start enters "started" (with "taskStart") before run; a script runs
  // its tree while it stays "ready" itself.
  virtual bool entersStarted() const { return true; }
  // Whether cancel acts now; by default only on a started task.
  virtual bool cancellable() const { return started(); }
  // Stops the kind's work; called by cancel before the task enters "cancelled".
  virtual void onCancel() {}
  // Called by a successful reset.
  virtual void onReset() {}
  // Removes listeners and cleans up owned children; called by cleanup.
  virtual void onCleanup() {}
  // Whether the debug trace indents this task's children (containers and function calls).
  virtual bool indent() const { return false; }
  // The kind's own description, shown by desc and in the debug trace.
  virtual std::string description() const { return {}; }

  // The phase changes: set the phase, write the debug trace, send the event.
  void onTaskStarted();
  void onTaskCancelled();
  void onTaskEnded();

  // One debug-log line: the run's indentation, then the parts joined by spaces.
  void debugTrace(std::initializer_list<std::string_view> parts) const;

  // The one way a task listens to another source: the registration is remembered, so that
  // unlisten removes it and the task's destruction at the latest, even without cleanup; a
  // source that outlives the task then never calls into freed memory.
  void listenTo(const std::shared_ptr<EventSource>& source, std::string_view event,
                Listener listener, int priority = 0);
  // Removes one registration made by listenTo; nothing when there is none.
  void unlisten(const EventSource& source, std::string_view event, const Listener& listener);
  // Removes every registration made by listenTo.
  void unlistenAll();
  // Whether some registration made by listenTo is still there.
  bool listening() const { return !_listening.empty(); }

  // True when the config has key as its own key, whatever its value.
  bool configContains(std::string_view key) const;

  // The config value under key, evaluated against the current token with fresh copies of
  // lists and records. With a kind: the value when it is of that kind; otherwise none when the
  // value is null and noneIfNone is set, else dflt. dflt also when the key is absent.
  Value getConfig(std::string_view key, const std::optional<ValueKind>& kind = std::nullopt,
                  Value dflt = Value::none(), bool noneIfNone = false) const;
  // The same for a key read on every start: found by its kept place, not by its name.
  Value getConfig(const ConfigKey& key, const std::optional<ValueKind>& kind = std::nullopt,
                  Value dflt = Value::none(), bool noneIfNone = false) const;
  // The raw config value under key in place (before evaluation), or null when absent.
  const Value* findConfig(const ConfigKey& key) const {
    return _config ? key.find(*_config) : nullptr;
  }

  const RecordPtr& config() const { return _config; }

  // Changes with every phase change: lets a step loop tell that its run is over.
  std::uint64_t generation() const { return _generation; }

 private:
  enum class Phase : std::uint8_t { Preinit, Ready, Started, Cancelled, Ended };

  void setPhase(Phase p);
  bool conditionHolds() const;
  Value evaluatedConfig(const Value* found, const std::optional<ValueKind>& kind, Value dflt,
                        bool noneIfNone) const;
  void traceEnter();
  void traceLeave();
  std::string indentation() const;

  struct Listening {
    std::weak_ptr<EventSource> source;
    EventType event;
    Listener listener;
  };

  std::string _type;
  std::vector<Listening> _listening;
  Phase _phase = Phase::Preinit;
  RecordPtr _config;
  bool _firstRun = true;
  RecordPtr _token;
  bool _autoReset = true;
  bool _disposed = false;
  std::uint64_t _generation = 0;
  ConfigKey _initTokenKey{"initToken"};
  ConfigKey _tokenKey{"token"};
  ConfigKey _conditionKey{"condition"};
};

}  // namespace zz
