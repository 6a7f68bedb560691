// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/ObjectField.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/Error.hpp"
#include "lib/task/Task.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

constexpr std::string_view NULL_OBJECT = "a null object or field";
constexpr std::string_view NULL_FIELD = "a null (non-specified) object field";
constexpr std::string_view EMPTY_PATH = "path in object (empty path specified)";

// The list index a key names: a whole number from 0.
std::optional<std::size_t> indexOf(const Value& key) {
  double n = key.toNumber();
  if (!(n >= 0) || n != std::floor(n) || n > 4294967295.0) return std::nullopt;
  return static_cast<std::size_t>(n);
}

// The member of h at key k as stored: a record's field by the text of k, a list's element by
// index, an object's named property; unset when h has none.
Value member(const Value& h, const Value& k) {
  if (h.isRecord()) return h.asRecord()->get(k.toString());
  if (h.isList()) {
    const List& list = *h.asList();
    auto i = indexOf(k);
    return i && *i < list.size() ? list[*i] : Value();
  }
  if (h.isObject()) return h.asObject()->getProperty(k.toString());
  return {};
}

// A write the host cannot take (a property its class lacks or refuses, a bad list index).
// Raised like a failed access under strict access, otherwise traced.
void refuseWrite(const Value& h, const Value& k, std::string_view why) {
  std::string message = "ERROR: Failed to access field '" + k.toString() + "' of " + h.toString() +
                        ": " + std::string(why);
  if (Task::strictAccessMode) throw Error(message);
  trace(message);
}

}  // namespace

std::shared_ptr<ObjectField> ObjectField::create(Value host, Value field) {
  return std::shared_ptr<ObjectField>(new ObjectField(std::move(host), std::move(field)));
}

Value ObjectField::getValue(const RecordPtr& token) const {
  Value h = getValueFrom(_host, token, false);
  Value k = getValueFrom(_field, token, true);
  return readField(h, k, token);
}

void ObjectField::setValue(const RecordPtr& token, const Value& value) const {
  Value h = getValueFrom(_host, token, false);
  Value k = getValueFrom(_field, token, true);
  Value v = getValueFrom(value, token, true);
  writeField(h, k, v, token);
}

Value ObjectField::readField(const Value& h, const Value& k, const RecordPtr& token) {
  if (!h.truthy()) return nonExistingValue(NULL_OBJECT);
  if (k.isNull()) return nonExistingValue(NULL_FIELD);
  if (k.isList()) return readPath(h, *k.asList(), token);
  return getValueFrom(member(h, k), token, true);
}

Value ObjectField::readPath(const Value& h, std::span<const Value> path, const RecordPtr& token) {
  if (path.empty()) return nonExistingValue(EMPTY_PATH);
  if (path.size() == 1) return readField(h, path[0], token);
  return readPath(readField(h, path[0], token), path.subspan(1), token);
}

void ObjectField::writeField(const Value& h, const Value& k, const Value& v,
                             const RecordPtr& token) {
  if (!h.truthy()) {
    nonExistingValue(NULL_OBJECT);
  } else if (k.isNull()) {
    nonExistingValue(NULL_FIELD);
  } else if (k.isList()) {
    writePath(h, *k.asList(), v, token);
  } else if (h.isList()) {
    List& list = *h.asList();
    auto i = indexOf(k);
    if (!i || *i > list.size()) return refuseWrite(h, k, "no such index");
    if (*i == list.size())
      list.push_back(v);
    else
      list[*i] = v;
  } else if (h.isRecord()) {
    h.asRecord()->set(k.toString(), v);
  } else if (h.isObject()) {
    std::string why;
    if (!h.asObject()->setProperty(k.toString(), v, &why)) refuseWrite(h, k, why);
  } else {
    refuseWrite(h, k, "not an object");
  }
}

// The steps before the last take the stored value itself (a stored deferred value evaluated
// once, lists and records not copied), so the write lands in the object the host holds.
void ObjectField::writePath(const Value& h, std::span<const Value> path, const Value& v,
                            const RecordPtr& token) {
  if (path.empty()) {
    nonExistingValue(EMPTY_PATH);
    return;
  }
  const Value& step = path[0];
  if (path.size() == 1) return writeField(h, step, v, token);
  if (step.isList()) {
    // A list inside a path counts as its elements.
    List steps(step.asList()->begin(), step.asList()->end());
    steps.insert(steps.end(), path.begin() + 1, path.end());
    return writePath(h, steps, v, token);
  }
  if (!h.truthy()) {
    nonExistingValue(NULL_OBJECT);
    return;
  }
  if (step.isNull()) {
    nonExistingValue(NULL_FIELD);
    return;
  }
  Value stored = member(h, step);
  if (auto data = stored.objectAs<TaskData>()) stored = data->getValue(token);
  writePath(stored, path.subspan(1), v, token);
}

}  // namespace zz
