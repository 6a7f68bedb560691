// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/Task.hpp"

#include "core/Function.hpp"
#include "lib/task/data/TaskData.hpp"
#include "lib/utils/ASUtils.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
constexpr std::string_view INDENT_KEY = "#indent";
constexpr std::string_view INDENT_STEP = "   ";
constexpr std::string_view RULE = "---------------";

// The phase events by their interned types: a task sends one or two on every start.
const EventType START_TYPE = EventType::of(Task::START);
const EventType END_TYPE = EventType::of(Task::END);
const EventType CANCEL_TYPE = EventType::of(Task::CANCEL);
}  // namespace

Task::Task(std::string type) : _type(std::move(type)) {}

Task::~Task() { unlistenAll(); }

void Task::listenTo(const std::shared_ptr<EventSource>& source, std::string_view event,
                    Listener listener, int priority) {
  const EventType type = EventType::of(event);
  source->addEventListener(type, listener, false, priority);
  _listening.push_back({source, type, std::move(listener)});
}

void Task::unlisten(const EventSource& source, std::string_view event, const Listener& listener) {
  const std::optional<EventType> type = EventType::find(event);
  if (!type) return;  // never interned: nothing listens to it
  std::erase_if(_listening, [&](const Listening& l) {
    if (!(l.event == *type) || !(l.listener == listener)) return false;
    // The source is held weakly. An entry whose source is already gone matches on event and
    // listener alone and is simply dropped.
    auto held = l.source.lock();
    if (held && held.get() != &source) return false;
    if (held) held->removeEventListener(*type, listener);
    return true;
  });
}

void Task::unlistenAll() {
  // Taken out first: a source's removal may end in code that listens again.
  std::vector<Listening> all = std::move(_listening);
  _listening.clear();
  for (const Listening& l : all) {
    if (auto source = l.source.lock()) source->removeEventListener(l.event, l.listener);
  }
}

void Task::init(RecordPtr config) {
  if (initialized() || _disposed) return;
  _config = std::move(config);
  // Read with no token: a deferred autoReset sees no variables.
  Value autoReset = getConfig("autoReset", ValueKind::boolean(), true);
  // Safe to read as a boolean: a value of another kind, such as a text, has already been replaced
  // by the default true.
  _autoReset = autoReset.asBool();
  setPhase(Phase::Ready);
  onInit();
}

bool Task::start(RecordPtr token) {
  if (_disposed) return false;
  if (started() && _autoReset) cancel();
  // Follows the cancel above, which leaves the task cancelled; this brings it on to ready. Without
  // autoReset a finished task stays as it is and the ready test below refuses the start.
  if ((ended() || cancelled()) && _autoReset) reset();
  if (!ready()) return false;

  _token = token ? std::move(token) : Record::make();
  // The token takes the fields even when the condition then refuses the start. A key the
  // config lacks would copy nothing.
  if (_firstRun) {
    if (findConfig(_initTokenKey)) ASUtils::copyObject(getConfig(_initTokenKey), Value(_token));
    // Cleared before the condition is tested, so a refused first start still uses up "initToken".
    _firstRun = false;
  }
  // Evaluated after "initToken" was copied, so deferred values here can read those fields, and the
  // condition can read both sets.
  if (findConfig(_tokenKey)) ASUtils::copyObject(getConfig(_tokenKey), Value(_token));
  if (!conditionHolds()) return false;

  if (entersStarted()) onTaskStarted();
  run();
  return true;
}

bool Task::conditionHolds() const {
  if (!findConfig(_conditionKey)) return true;
  Value c = getConfig(_conditionKey);
  // A condition that evaluates to null lets the task start; false or 0 refuses it.
  if (c.isNull()) return true;
  if (c.isCallable()) return c.asCallable()->call({}).truthy();
  return c.truthy();
}

void Task::cancel() {
  if (!cancellable()) return;
  onCancel();
  onTaskCancelled();
}

bool Task::reset() {
  if (!ended() && !cancelled()) return false;
  setPhase(Phase::Ready);
  onReset();
  return true;
}

void Task::cleanup() {
  // Runs first because the kind's hook may still need the config and token released below.
  onCleanup();
  _token.reset();
  _config.reset();
  _disposed = true;
}

std::string_view Task::phase() const {
  switch (_phase) {
    case Phase::Preinit:
      return PREINIT;
    case Phase::Ready:
      return READY;
    case Phase::Started:
      return STARTED;
    case Phase::Cancelled:
      return CANCELLED;
    case Phase::Ended:
      return ENDED;
  }
  return PREINIT;
}

std::string Task::desc() const {
  // Takes the stored value as it is, without evaluating it against the token.
  if (configContains("desc")) return _config->get("desc").toString();
  return description();
}

std::string Task::toString() const { return "[Task " + taskParamsAsString() + "]"; }

std::string Task::taskParamsAsString() const { return "type=" + _type; }

void Task::setPhase(Phase p) {
  _phase = p;
  // Tells apart two runs that are both "started". After init (1) and start (2), a restart from
  // inside a step goes through cancelled (3), ready (4) and started (5); a loop that remembered 2
  // sees 5 and stops, though the phase looks the same.
  ++_generation;
}

void Task::onTaskStarted() {
  setPhase(Phase::Started);
  if (debugMode) traceEnter();
  dispatchEvent(START_TYPE);
}

void Task::onTaskCancelled() {
  setPhase(Phase::Cancelled);
  if (debugMode) traceLeave();
  dispatchEvent(CANCEL_TYPE);
}

void Task::onTaskEnded() {
  setPhase(Phase::Ended);
  if (debugMode) traceLeave();
  dispatchEvent(END_TYPE);
}

void Task::traceEnter() {
  if (indent()) debugTrace({RULE});
  std::string line = ">> [" + _type + "]";
  if (std::string d = description(); !d.empty()) line += ": " + d;
  // Written before the indentation grows, so this line sits at the outer level and the children's
  // lines one step further in.
  debugTrace({line});
  if (!_token) return;
  std::string text = indentation();
  if (indent()) text += INDENT_STEP;
  _token->set(INDENT_KEY, text);
}

void Task::traceLeave() {
  if (indent() && _token) {
    std::string text = indentation();
    // Drops one step from the end: six spaces become three. The min keeps a shorter or empty text
    // from wrapping the unsigned subtraction and making erase throw.
    text.erase(text.size() - std::min(text.size(), INDENT_STEP.size()));
    _token->set(INDENT_KEY, text);
  }
  if (indent()) debugTrace({RULE});
}

// The indentation lives in the token, so every task of one run shares it.
std::string Task::indentation() const {
  Value current = _token ? _token->get(INDENT_KEY) : Value();
  return current.isText() ? current.asText() : std::string();
}

void Task::debugTrace(std::initializer_list<std::string_view> parts) const {
  std::string line = indentation();
  bool first = true;
  for (std::string_view part : parts) {
    if (!first) line += ' ';
    first = false;
    line += part;
  }
  trace(line);
}

bool Task::configContains(std::string_view key) const { return _config && _config->has(key); }

Value Task::getConfig(std::string_view key, const std::optional<ValueKind>& kind, Value dflt,
                      bool noneIfNone) const {
  return evaluatedConfig(_config ? _config->find(key) : nullptr, kind, std::move(dflt), noneIfNone);
}

Value Task::getConfig(const ConfigKey& key, const std::optional<ValueKind>& kind, Value dflt,
                      bool noneIfNone) const {
  return evaluatedConfig(findConfig(key), kind, std::move(dflt), noneIfNone);
}

Value Task::evaluatedConfig(const Value* found, const std::optional<ValueKind>& kind, Value dflt,
                            bool noneIfNone) const {
  if (!found) return dflt;
  Value v = TaskData::getValueFrom(*found, _token, true);
  if (!kind || kind->matches(v)) return v;
  // With a number kind and noneIfNone set, a null gives none while a text gives dflt. An absent
  // key has already returned dflt above, whatever the flag.
  if (v.isNull() && noneIfNone) return Value::none();
  return dflt;
}

}  // namespace zz
