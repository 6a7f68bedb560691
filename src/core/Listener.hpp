#pragma once
// An event handler with an identity, so that adding the same handler twice keeps one
// registration and removing it finds it. A handler made from an object and a member function
// is identified by that pair; any other handler gets a fresh token that the caller keeps.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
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
    Listener l([obj, fn](const Event& e) { (obj->*fn)(static_cast<const E&>(e)); });
    l._object = obj;
    l._method = typeid(fn);
    static_assert(sizeof(fn) <= sizeof(l._methodBytes), "member pointer too large");
    std::memcpy(l._methodBytes.data(), &fn, sizeof(fn));
    return l;
  }

  // A handler with a fresh identity; keep the listener to remove it later.
  static Listener of(Fn fn) {
    Listener l(std::move(fn));
    l._token = ++_lastToken;
    return l;
  }

  void operator()(const Event& e) const { _fn(e); }
  bool operator==(const Listener& o) const {
    return _token == o._token && _object == o._object && _method == o._method &&
           _methodBytes == o._methodBytes;
  }

 private:
  explicit Listener(Fn fn) : _fn(std::move(fn)) {}

  Fn _fn;
  std::uint64_t _token = 0;
  const void* _object = nullptr;
  std::type_index _method = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> _methodBytes{};
  static inline std::uint64_t _lastToken = 0;
};

}  // namespace zz
