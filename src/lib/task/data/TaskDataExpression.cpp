// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/TaskDataExpression.hpp"

#include <string>

#include "lib/utils/ASUtils.hpp"

namespace zz {

std::shared_ptr<TaskDataExpression> TaskDataExpression::create(Value exp, const Value& args) {
  // The list is copied so that later changes to the caller's list do not reach this value.
  ListPtr copy = args.isList()   ? std::make_shared<List>(*args.asList())
                 : args.isNull() ? std::make_shared<List>()
                                 : std::make_shared<List>(List{args});
  return std::shared_ptr<TaskDataExpression>(new TaskDataExpression(std::move(exp), copy));
}

Value TaskDataExpression::getValue(const RecordPtr& token) const {
  Value e = getValueFrom(_exp, token, false);
  std::string text = e.isNull() ? std::string() : e.toString();
  Value evaluated = getValueFrom(Value(_args), token, true);
  ListPtr args = ASUtils::mergeToArray(std::span<const Value>(*evaluated.asList()));

  // Placeholders count from 1, list indexes from 0: "${1}-${2}" with "a" and none becomes "a-".
  for (std::size_t n = 1; n <= args->size(); ++n) {
    const Value& arg = (*args)[n - 1];
    const std::string placeholder = "${" + std::to_string(n) + "}";
    const std::string replacement = arg.isNull() ? std::string() : arg.toString();
    // The search resumes behind the inserted text, so an argument that contains its own
    // placeholder cannot loop for ever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
      text.replace(at, placeholder.size(), replacement);
    }
  }
  return text;
}

}  // namespace zz
