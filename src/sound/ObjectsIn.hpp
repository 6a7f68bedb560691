// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration keeps its sounds and sequences as lists of values, as read. Each container
// takes the objects of its class out of its list once, when it has been read, and walks those
// from then on: no cast and no shared copy per value at each walk, and a volume fade, which sets
// every level on each of its frames, allocates nothing.

#include <memory>
#include <vector>

#include "core/Value.hpp"

namespace zz {

// Appends to `out` each value of `list` that holds a T, in order; a missing list has none.
template <class T>
void appendObjectsIn(const ListPtr& list, std::vector<std::shared_ptr<T>>& out) {
  if (!list) return;
  for (const Value& v : *list) {
    if (!v.isObject()) continue;
    const ObjectPtr& object = v.asObject();
    if (auto* t = dynamic_cast<T*>(object.get())) out.emplace_back(object, t);
  }
}

}  // namespace zz
