// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of the process's global state (where trace lines go, what opens web pages, ...) set
// for one scope. `Swap(key..., value)` puts a value in place and gives back the one it replaced;
// the guard gives that one back when it ends, however the scope is left (an early return, an
// exception), so guards nest and end in reverse order. `Key...` says which piece, for a setter
// that keeps several (a URL scheme's transport).
//
//   ScopedTraceSink quiet([](std::string_view) {});

#include <tuple>
#include <utility>

namespace zz {

template <class T, auto Swap, class... Key>
class ScopedGlobal {
 public:
  // A keyed guard reads as a pair, so that a table of them can be written in braces.
  explicit(sizeof...(Key) == 0) ScopedGlobal(Key... key, T value)
      : _key(std::forward<Key>(key)...), _previous(swap(std::move(value))) {}
  ~ScopedGlobal() { swap(std::move(_previous)); }
  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;

 private:
  T swap(T value) {
    return std::apply([&](const Key&... key) { return Swap(key..., std::move(value)); }, _key);
  }

  std::tuple<Key...> _key;
  T _previous;
};

}  // namespace zz
