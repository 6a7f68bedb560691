// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XMLishFunction.hpp"

#include "core/ClassInfo.hpp"
#include "core/Error.hpp"
#include "core/Record.hpp"
#include "lib/parsing/XMLishError.hpp"

namespace zz {
namespace {

// The extra arguments of a record's params: a list gives its elements, a single value is one
// argument, none gives no arguments.
List paramsOf(const Record& r) {
  Value p = r.get("params");
  // A single argument that is itself a list must be wrapped: a params list of 1 and 2 gives two
  // arguments, while a list holding that list gives one.
  if (p.isList()) return *p.asList();
  if (p.isNull()) return {};
  return {p};
}

// An empty text is no method name: createArray skips it as a plain entry but throws when it is a
// record's func.
bool isMethodName(const Value& v) { return v.isText() && !v.asText().empty(); }

// The few methods of texts that a method name can call on a text value.
Value textMethod(const std::string& text, const std::string& method) {
  std::string out = text;
  if (method == "toLowerCase") {
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  if (method == "toUpperCase") {
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  }
  throw Error("No method '" + method + "' on a text");
}

// A described method wins over a property of the same name. The method gets the receiver along
// with the arguments; a function held by a property gets the arguments alone.
Value callMember(Object& receiver, const std::string& method, Function::Args args) {
  if (const ClassInfo::Method* m = receiver.classInfo().findMethod(method))
    return (*m)(receiver, args);
  // A property holding a function is a callable member too.
  Value member = receiver.getProperty(method);
  if (member.isCallable()) return (*member.asCallable())(args);
  throw Error("No method '" + method + "' on " + receiver.toString());
}

// Declared ahead because the two functions call each other: a record whose func is a list leads
// back here.
void appendEntries(const Value& x, std::vector<XMLishFunction>& out);

void appendEntry(const Value& x, std::vector<XMLishFunction>& out) {
  if (x.isCallable()) {
    out.emplace_back(x.asCallable());
  } else if (isMethodName(x)) {
    out.emplace_back(x.asText());
  } else if (x.isRecord()) {
    const Record& r = *x.asRecord();
    Value func = r.get("func");
    if (func.isCallable()) {
      out.emplace_back(func.asCallable(), paramsOf(r));
    } else if (isMethodName(func)) {
      out.emplace_back(func.asText(), paramsOf(r));
    } else if (func.isList()) {
      // Only the inner list is passed on, so inner records still bring their own params.
      appendEntries(func, out);
    } else {
      throw XMLishError(XMLishError::Level::Critical, "Invalid function/method specified");
    }
  }
}

void appendEntries(const Value& x, std::vector<XMLishFunction>& out) {
  if (!x.isList()) return appendEntry(x, out);
  // Lists are opened here and under func only. A list placed directly inside another list matches
  // no case of appendEntry and is skipped.
  for (const Value& entry : *x.asList()) appendEntry(entry, out);
}

}  // namespace

XMLishFunction::XMLishFunction(FunctionPtr function, List args)
    : _function(std::move(function)), _args(std::move(args)) {}

XMLishFunction::XMLishFunction(std::string method, List args)
    : _method(std::move(method)), _args(std::move(args)) {}

// Stricter about texts than createArray: a bare method name gives nothing here and has to come as
// the func of a record. A record with an unusable func gives nothing instead of throwing.
std::optional<XMLishFunction> XMLishFunction::create(const Value& x) {
  if (x.isCallable()) return XMLishFunction(x.asCallable());
  if (!x.isRecord()) return std::nullopt;
  Value func = x.asRecord()->get("func");
  if (func.isCallable()) return XMLishFunction(func.asCallable(), paramsOf(*x.asRecord()));
  if (isMethodName(func)) return XMLishFunction(func.asText(), paramsOf(*x.asRecord()));
  return std::nullopt;
}

XMLishFunction::Chain XMLishFunction::createArray(const Value& x) {
  std::vector<XMLishFunction> refs;
  appendEntries(x, refs);
  // An empty chain is never made, so a null test is enough to know whether there is work.
  if (refs.empty()) return nullptr;
  return std::make_shared<const std::vector<XMLishFunction>>(std::move(refs));
}

Value XMLishFunction::chain(const Chain& refs, Value value) {
  if (refs)
    for (const XMLishFunction& f : *refs) value = f.call(value);
  return value;
}

bool XMLishFunction::validate(const Chain& refs, const Value& value) {
  if (refs)
    for (const XMLishFunction& f : *refs)
      if (!f.call(value).truthy()) return false;
  return true;
}

Value XMLishFunction::call(const Value& value, Object* target) const {
  // The value itself receives a method it is asked for, so it is not passed to it again.
  const bool valueIsReceiver = !_function && !target && !value.isNull();
  List args;
  // With the extra argument 1, a method on a target receives (value, 1), but a method on the value
  // itself receives only (1). A null value cannot be the receiver, so without a target it ends in
  // the error at the end of invoke.
  if (!valueIsReceiver) args.push_back(value);
  args.insert(args.end(), _args.begin(), _args.end());
  return invoke(value, target, args);
}

Value XMLishFunction::invoke(const Value& value, Object* target, Function::Args all) const {
  // The order decides who answers: a function ignores target, and a given target is asked before
  // the value, even if the value has a method of that name.
  if (_function) return (*_function)(all);
  if (target) return callMember(*target, _method, all);
  if (value.isObject()) return callMember(*value.asObject(), _method, all);
  // The extra arguments are not passed on, since the text methods take none.
  if (value.isText()) return textMethod(value.asText(), _method);
  throw Error("No method '" + _method + "' on " + value.toString());
}

}  // namespace zz
