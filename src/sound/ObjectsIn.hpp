#pragma once
// The configuration keeps its sounds and sequences as lists of values, as read. Walking them in
// place, rather than gathering them into a new vector first, keeps a volume fade, which sets
// every level on each of its frames, free of heap allocation.

#include "core/Value.hpp"

namespace zz {

// Calls fn(const std::shared_ptr<T>&) for each value of `list` that holds a T, in order; a
// missing list has none.
template <class T, class F>
void forEachObjectIn(const ListPtr& list, F&& fn) {
  if (!list) return;
  for (const Value& v : *list) {
    if (auto object = v.objectAs<T>()) fn(object);
  }
}

}  // namespace zz
