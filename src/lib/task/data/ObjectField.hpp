// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of an object at a key or a path of keys. The host may be a record (fields by
// name), a list (elements by index) or an object of a described class (its named properties,
// through the class registry). Host, key and path elements may themselves be deferred.

#include <memory>
#include <span>

#include "lib/task/data/WritableTaskData.hpp"

namespace zz {

class ObjectField : public WritableTaskData {
 public:
  // field: a key, or a list of keys (a path; lists nested in it count as their elements).
  static std::shared_ptr<ObjectField> create(Value host, Value field);

  Value getValue(const RecordPtr& token) const override;
  void setValue(const RecordPtr& token, const Value& value) const override;

  // The field read of an evaluated host h at an evaluated key or path k: the member,
  // deep-evaluated; unset for a key h lacks; a failed access for a false-like host, a null key
  // or an empty path.
  static Value readField(const Value& h, const Value& k, const RecordPtr& token);
  // The field write of v at k in h. Creates a missing last field of a record or list; never
  // creates the steps before it (a missing one is a failed access).
  static void writeField(const Value& h, const Value& k, const Value& v, const RecordPtr& token);

 protected:
  ObjectField(Value host, Value field) : _host(std::move(host)), _field(std::move(field)) {}

 private:
  static Value readPath(const Value& h, std::span<const Value> path, const RecordPtr& token);
  static void writePath(const Value& h, std::span<const Value> path, const Value& v,
                        const RecordPtr& token);

  Value _host;
  Value _field;
};

}  // namespace zz
