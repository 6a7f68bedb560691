// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Describes a class for the registry in one readable table:
//
//   ClassBuilder<pzSingleSound>("sound.pzSingleSound")
//       .parent<pzSoundBase>()
//       .field("id", &pzSingleSound::id)
//       .property("volume", &pzSingleSound::volume, &pzSingleSound::setVolume)
//       .statics("XMLish_STRICT", true)
//       .method("XMLish_AFTER_PARSE", [](pzSingleSound& s, Function::Args a) { ... })
//       .add();
//
// Declared types come from the C++ types of the members (see ValueCast.hpp).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/ClassRegistry.hpp"
#include "core/ValueCast.hpp"

namespace zz {

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string qualifiedName)
      : _info(std::make_unique<ClassInfo>(std::move(qualifiedName))) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      _info->_factory = []() -> ObjectPtr { return std::make_shared<T>(); };
    }
  }

  template <class P>
  requires std::is_base_of_v<P, T> ClassBuilder& parent() {
    _info->_parentType = std::type_index(typeid(P));
    return *this;
  }

  // A plain public field.
  template <class M>
  requires PropertyType<M> ClassBuilder& field(std::string name, M T::*member) {
    _info->_properties.push_back(
        {std::move(name), ValueCast<M>::typeRef(), false,
         [member](const Object& o) { return ValueCast<M>::to(static_cast<const T&>(o).*member); },
         [member](Object& o, const Value& v) -> std::optional<std::string> {
           auto c = ValueCast<M>::from(v);
           if (!c) return c.why;
           static_cast<T&>(o).*member = std::move(*c.value);
           return std::nullopt;
         }});
    return *this;
  }

  // A get/set property through member functions; the declared type is the getter's.
  template <class G, class S>
  ClassBuilder& property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
    using M = std::remove_cvref_t<G>;
    static_assert(PropertyType<M>, "unsupported property type");
    _info->_properties.push_back(
        {std::move(name), ValueCast<M>::typeRef(), true,
         [getter](const Object& o) {
           return ValueCast<M>::to((static_cast<const T&>(o).*getter)());
         },
         [setter](Object& o, const Value& v) -> std::optional<std::string> {
           auto c = ValueCast<M>::from(v);
           if (!c) return c.why;
           (static_cast<T&>(o).*setter)(std::move(*c.value));
           return std::nullopt;
         }});
    return *this;
  }

  // The name of a public instance constant (only its name is ever needed).
  ClassBuilder& constant(std::string name) {
    _info->_constants.push_back(std::move(name));
    return *this;
  }

  // A static declaration of this class (not inherited).
  ClassBuilder& statics(std::string_view name, Value value) {
    _info->_statics.set(name, std::move(value));
    return *this;
  }

  // A method callable by name.
  template <class F>
  ClassBuilder& method(std::string name, F body) {
    _info->_methods.emplace_back(std::move(name), [body](Object& o, Function::Args args) -> Value {
      if constexpr (std::is_void_v<std::invoke_result_t<F, T&, Function::Args>>) {
        body(static_cast<T&>(o), args);
        return {};
      } else {
        return body(static_cast<T&>(o), args);
      }
    });
    return *this;
  }

  // Registers the description; the builder is spent afterwards.
  const ClassInfo& add(ClassRegistry& registry = ClassRegistry::global()) {
    return registry.add(std::move(_info), std::type_index(typeid(T)));
  }

 private:
  std::unique_ptr<ClassInfo> _info;
};

}  // namespace zz
