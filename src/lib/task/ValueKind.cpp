// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/ValueKind.hpp"

#include "core/ClassRegistry.hpp"

namespace zz {

bool ValueKind::matches(const Value& v) const {
  if (_member) return (v.*_member)();
  if (_test) return _test(v);
  const ClassInfo* cls = ClassRegistry::global().classOf(v);
  return cls && _class && cls->isA(*_class);
}

}  // namespace zz
