// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event handler with an identity, so that adding the same handler twice keeps one
// registration and removing it finds it. A handler made from an object and a member function
// is identified by that pair; any other handler gets a fresh token that the caller keeps.
// Copying a listener never allocates: sources and their owners copy them on every add.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>

#include "core/Event.hpp"

namespace zz {

class Listener {
 public:
  using Fn = std::function<void(const Event&)>;

  // A handler calling obj->fn(event); equal to every other listener made from the same pair.
  // The member may take a derived kind of event; it must then only listen to events of it.
  template <class C, class E>
  requires std::is_base_of_v<Event, E>
  static Listener member(C* obj, void (C::*fn)(const E&)) {
    using Method = void (C::*)(const E&);
    static_assert(sizeof(Method) <= sizeof(_methodBytes), "member pointer too large");
    Listener l(+[](const Listener& self, const Event& e) {
      Method m;
      std::memcpy(&m, self._methodBytes.data(), sizeof(m));
      (static_cast<C*>(const_cast<void*>(self._object))->*m)(static_cast<const E&>(e));
    });
    l._object = obj;
    l._method = typeid(fn);
    std::memcpy(l._methodBytes.data(), &fn, sizeof(fn));
    return l;
  }

  // A handler with a fresh identity; keep the listener to remove it later.
  static Listener of(Fn fn) {
    Listener l(+[](const Listener& self, const Event& e) { (*self._fn)(e); });
    l._fn = std::make_shared<const Fn>(std::move(fn));
    l._token = ++_lastToken;
    return l;
  }

  void operator()(const Event& e) const { _call(*this, e); }
  bool operator==(const Listener& o) const {
    // The type of the member last: comparing it may compare names.
    return _token == o._token && _object == o._object && _methodBytes == o._methodBytes &&
           _method == o._method;
  }

 private:
  using Call = void (*)(const Listener&, const Event&);
  explicit Listener(Call call) : _call(call) {}

  Call _call;
  std::shared_ptr<const Fn> _fn;  // shared by copies, so a copy costs no allocation
  std::uint64_t _token = 0;
  const void* _object = nullptr;
  std::type_index _method = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> _methodBytes{};
  static inline std::uint64_t _lastToken = 0;
};

}  // namespace zz
