// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/TaskData.hpp"

#include <string>

#include "core/Error.hpp"
#include "lib/task/Task.hpp"
#include "lib/task/data/ObjectField.hpp"
#include "lib/task/data/TaskDataExpression.hpp"
#include "lib/task/data/TaskFunctionResult.hpp"
#include "lib/task/data/TokenField.hpp"
#include "lib/task/data/WholeToken.hpp"

namespace zz {

namespace {

// The containers a deep evaluation is copying right now, innermost first. A container met
// again inside itself is taken as it is rather than copied once more, so a cycle cannot recurse
// for ever (and the copy makes no new cycle of shared pointers).
struct OpenCopy {
  const void* original;
  const OpenCopy* outer;
};

bool copyInProgress(const void* original, const OpenCopy* open) {
  for (; open; open = open->outer)
    if (open->original == original) return true;
  return false;
}

Value evaluate(const Value& value, const RecordPtr& token, bool deep, const OpenCopy* open) {
  Value v = value;
  if (auto data = v.objectAs<TaskData>()) v = data->getValue(token);
  if (!deep) return v;

  // Elements are read by index: evaluating one may call a function that changes the original.
  if (v.isList()) {
    const ListPtr& src = v.asList();
    if (copyInProgress(src.get(), open)) return v;
    auto out = std::make_shared<List>();
    out->reserve(src->size());
    const OpenCopy frame{src.get(), open};
    for (std::size_t i = 0; i < src->size(); ++i) {
      Value element = (*src)[i];
      out->push_back(evaluate(element, token, true, &frame));
    }
    return Value(out);
  }
  if (v.isRecord()) {
    const RecordPtr& src = v.asRecord();
    if (copyInProgress(src.get(), open)) return v;
    auto out = Record::make();
    const OpenCopy frame{src.get(), open};
    for (std::size_t i = 0; i < src->size(); ++i) {
      Record::Field field = *(src->begin() + static_cast<std::ptrdiff_t>(i));
      out->set(field.first, evaluate(field.second, token, true, &frame));
    }
    return Value(out);
  }
  return v;
}

}  // namespace

Value TaskData::getValueFrom(const Value& value, const RecordPtr& token, bool deep) {
  return evaluate(value, token, deep, nullptr);
}

Value TaskData::getValue(const RecordPtr& /*token*/) const { return Value::none(); }

Value TaskData::nonExistingValue(std::string_view what) {
  if (Task::strictAccessMode) throw Error("ERROR: Failed to access " + std::string(what));
  return Value::none();
}

Value TaskData::TOKEN() { return Value(WholeToken::INSTANCE()); }

Value TaskData::objectField(Value host, Value path) {
  return Value(ObjectField::create(std::move(host), std::move(path)));
}

Value TaskData::tokenField(Value path) { return Value(TokenField::create(std::move(path))); }

Value TaskData::FUNC_RESULT(Value func, Value args) {
  return Value(TaskFunctionResult::create(std::move(func), std::move(args)));
}

Value TaskData::EXP(Value exp, const Value& args) {
  return Value(TaskDataExpression::create(std::move(exp), args));
}

}  // namespace zz
