// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A variable of the token at a key or path: an object field whose host is whatever token it is
// evaluated against. `var("stopGame")` in a script is one.

#include <memory>

#include "lib/task/data/WritableTaskData.hpp"

namespace zz {

class TokenField : public WritableTaskData {
 public:
  static std::shared_ptr<TokenField> create(Value field);

  Value getValue(const RecordPtr& token) const override;
  void setValue(const RecordPtr& token, const Value& value) const override;

 protected:
  explicit TokenField(Value field) : _field(std::move(field)) {}

 private:
  Value _field;
};

}  // namespace zz
