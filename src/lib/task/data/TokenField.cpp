// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/TokenField.hpp"

#include "lib/task/data/ObjectField.hpp"

namespace zz {

// Both directions go through ObjectField with the token itself as host. The field, and a value
// being written, are first evaluated against that same token, so either may be deferred.
std::shared_ptr<TokenField> TokenField::create(Value field) {
  return std::shared_ptr<TokenField>(new TokenField(std::move(field)));
}

Value TokenField::getValue(const RecordPtr& token) const {
  return ObjectField::readField(Value(token), getValueFrom(_field, token, true), token);
}

void TokenField::setValue(const RecordPtr& token, const Value& value) const {
  ObjectField::writeField(Value(token), getValueFrom(_field, token, true),
                          getValueFrom(value, token, true), token);
}

}  // namespace zz
