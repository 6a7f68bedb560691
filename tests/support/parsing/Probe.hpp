// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A described class with one property of every declared type the reader maps, stamped out
// once per test (Probe<N>) so that each test registers its own reading instructions.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "lib/parsing/XmlNode.hpp"

namespace zz::testing {

template <int N>
struct Probe : Object {
  std::string name;
  double number = -1;
  std::int32_t count = 0;
  std::uint32_t mask = 0;
  bool flag = false;
  ListPtr items;
  Value any;
  FunctionPtr callback;
  std::shared_ptr<XmlNode> node;
  std::shared_ptr<Probe> child;
};

// The table of Probe<N>, ready for its statics, methods and add().
template <int N>
ClassBuilder<Probe<N>> probe(std::string qualifiedName) {
  using P = Probe<N>;
  ClassBuilder<P> b(std::move(qualifiedName));
  b.field("name", &P::name)
      .field("number", &P::number)
      .field("count", &P::count)
      .field("mask", &P::mask)
      .field("flag", &P::flag)
      .field("items", &P::items)
      .field("any", &P::any)
      .field("callback", &P::callback)
      .field("node", &P::node)
      .field("child", &P::child);
  return b;
}

template <int N>
std::shared_ptr<Probe<N>> as(const Value& v) {
  return v.objectAs<Probe<N>>();
}

// The error a parse fails with; a failed expectation when it does not fail.
inline XMLishError parseError(const Value& input, const Value& instructions) {
  try {
    Value v = XMLish::parse(input, instructions);
    ADD_FAILURE() << "the parse should fail, gave " << v.toString();
  } catch (const XMLishError& e) {
    return e;
  }
  return XMLishError(XMLishError::Level::Empty, "the parse did not fail");
}

inline Value record(std::initializer_list<std::pair<std::string, Value>> fields) {
  return Value::record(fields);
}

}  // namespace zz::testing
