// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/ASUtils.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/ClassRegistry.hpp"
#include "core/Error.hpp"

namespace zz::ASUtils {

namespace {

// Field access shared by copyObject, objectKeys and prop: records by key, objects of described
// classes by named property.
std::vector<std::string> fieldNames(const Value& v) {
  // The names are returned by value, so callers may change the record while looping over them or
  // move the texts out.
  if (v.isRecord()) return v.asRecord()->keys();
  std::vector<std::string> names;
  if (v.isObject()) {
    for (const ClassInfo::Property* p : v.asObject()->classInfo().allProperties())
      names.push_back(p->name);
  }
  return names;
}

bool hasField(const Value& v, std::string_view key) {
  if (v.isRecord()) return v.asRecord()->has(key);
  return v.isObject() && v.asObject()->hasProperty(key);
}

Value readField(const Value& v, std::string_view key) {
  if (v.isRecord()) return v.asRecord()->get(key);
  return v.isObject() ? v.asObject()->getProperty(key) : Value();
}

void writeField(const Value& v, std::string_view key, const Value& value) {
  if (v.isRecord()) {
    v.asRecord()->set(key, value);
  } else if (v.isObject()) {
    // setProperty reports a refusal through its result and fills why; it becomes an exception here
    // so that a copy cannot lose a field silently.
    std::string why;
    if (!v.asObject()->setProperty(key, value, &why))
      throw Error("copyObject: cannot set '" + std::string(key) + "': " + why);
  } else {
    throw Error("copyObject: cannot set fields of a " + std::string(Value::kindName(v.kind())));
  }
}

// include and exclude as a record of key names (null for none).
RecordPtr keySet(const Value& names) {
  if (names.isNull()) return nullptr;
  // The record itself is returned with its own values, and copyObject tests those for exclude: {a:
  // false} does not exclude "a", yet as an include it still names "a".
  if (names.isRecord()) return names.asRecord();
  if (names.isList()) return keysToObject(names.asList());
  return Record::make({{names.toString(), true}});
}

// The position that index names in a list of size n, or -1 when outside it.
std::int64_t position(const ListPtr& list, int index) {
  const auto n = static_cast<std::int64_t>(list ? list->size() : 0);
  // Computed in 64 bits so that adding a negative index cannot overflow. With three elements, -1
  // gives 2, while -4 gives -1 and counts as outside.
  const std::int64_t i = index < 0 ? n + index : index;
  return i >= 0 && i < n ? i : -1;
}

void flattenInto(List& out, std::span<const Value> items, std::vector<const List*>& path) {
  for (const Value& item : items) {
    if (!item.isList()) {
      out.push_back(item);
      continue;
    }
    const List* inner = item.asList().get();
    // Compares list addresses with the lists currently open around this one, so only a real cycle
    // is caught, before it can recurse forever.
    if (std::find(path.begin(), path.end(), inner) != path.end())
      throw Error("mergeToArray: a list contains itself");
    path.push_back(inner);
    flattenInto(out, *inner, path);
    // Closed again, so the same list may appear twice side by side without being taken for a
    // cycle.
    path.pop_back();
  }
}

}  // namespace

Value copyObject(const Value& src, const Value& dst, const Value& include, const Value& exclude) {
  const RecordPtr included = keySet(include);
  const RecordPtr excluded = keySet(exclude);
  if (!src.truthy()) return Value::none();
  Value target = dst.truthy() ? dst : Value(Record::make());
  // Either way the loop runs over its own list of names, so src and dst may be the same record.
  for (const std::string& key : included ? included->keys() : fieldNames(src)) {
    if (excluded && excluded->get(key).truthy()) continue;
    writeField(target, key, readField(src, key));
  }
  return target;
}

bool isNull(const Value& v) { return v.isNull(); }

bool isOfExactClass(const Value& v, const ClassInfo& cls) {
  // Callables are decided by built-in kind, ahead of the registry. Other values are matched by
  // address, so cls has to be the registry's own entry and not a copy.
  if (v.isCallable()) return cls.builtin() == ClassInfo::Builtin::Function;
  return ClassRegistry::global().classOf(v) == &cls;
}

Value errorValue(Value value, bool raise, const std::string& message, int code) {
  if (raise) throw Error(message, code);
  return value;
}

Value arrayIndex(const ListPtr& list, int index, bool raise) {
  const std::int64_t i = position(list, index);
  if (i < 0) return errorValue(Value::none(), raise);
  return (*list)[static_cast<std::size_t>(i)];
}

void setArrayIndex(const ListPtr& list, int index, Value value, bool raise) {
  const std::int64_t i = position(list, index);
  if (i < 0) {
    // Called only for its possible throw; the value it gives back is dropped.
    errorValue(Value::none(), raise);
    return;
  }
  (*list)[static_cast<std::size_t>(i)] = std::move(value);
}

// For an empty list -1 resolves to 0 - 1 = -1, which is outside, so no separate check for
// emptiness is needed.
Value last(const ListPtr& list, bool raise) { return arrayIndex(list, -1, raise); }

void setLast(const ListPtr& list, Value value, bool raise) {
  setArrayIndex(list, -1, std::move(value), raise);
}

ListPtr mergeToArray(std::initializer_list<Value> items) {
  // The span views the initializer list's array, which lives until the call is over; the result
  // holds its own values.
  return mergeToArray(std::span<const Value>(items.begin(), items.size()));
}

// The items 1, [2, [3]] and [] give [1, 2, 3]: an empty list adds nothing.
ListPtr mergeToArray(std::span<const Value> items) {
  auto out = std::make_shared<List>();
  std::vector<const List*> path;
  flattenInto(*out, items, path);
  return out;
}

Value objectKeys(const Value& obj) {
  if (!obj.truthy()) return Value::none();
  auto keys = std::make_shared<List>();
  for (std::string& name : fieldNames(obj)) keys->emplace_back(std::move(name));
  return keys;
}

Value prop(const Value& obj, std::string_view key, Value dflt) {
  // Presence is asked first, because readField gives unset for a missing key and could not tell it
  // from a field that holds unset.
  return hasField(obj, key) ? readField(obj, key) : std::move(dflt);
}

ListPtr addToArray(ListPtr list, Value item) {
  if (!list) list = std::make_shared<List>();
  list->push_back(std::move(item));
  // Callers have to keep the returned pointer: a list made here for a null argument is reachable
  // only through it.
  return list;
}

RecordPtr addToObject(RecordPtr record, std::string_view key, Value value) {
  if (!record) record = Record::make();
  record->set(key, std::move(value));
  return record;
}

RecordPtr keysToObject(const ListPtr& items, const Value& value) {
  RecordPtr out = Record::make();
  if (items) {
    // Items with equal texts share one key, so 1 and "1" together give a single entry "1".
    for (const Value& item : *items) out->set(item.toString(), value);
  }
  return out;
}

const ClassInfo* getClassByName(std::string_view name) {
  if (name == "*") return nullptr;
  std::string qualified(name);
  // Only the first separator is replaced, so "a::b::c" is looked up as "a.b::c"; a name already
  // written with dots passes unchanged.
  if (auto sep = qualified.find("::"); sep != std::string::npos) qualified.replace(sep, 2, ".");
  return ClassRegistry::global().byName(qualified);
}

}  // namespace zz::ASUtils
