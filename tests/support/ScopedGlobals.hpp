// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards for the global state that tests set: each puts a value in place while it lives and
// the one before back when it ends, so a failed ASSERT leaves nothing set for the next test.
// They nest, ending in reverse order. The platform's own guards sit beside their setters
// (ScopedTraceSink, ScopedProcessMemoryReader, ScopedURLTransport, Browser::ScopedOpener); the
// store's, the words' and the sound groups' have headers of their own beside this one.
//
//   test::ScopedValue<bool> strict(Task::strictAccessMode, true);  // any plain variable
//   test::ScopedEnv home("HOME", "/proc/none");                    // std::nullopt: unset
//   test::ScopedPackageFolder package(folder);
//   test::ScopedPackageLanguage language("fr");

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/ScopedGlobal.hpp"

namespace zz::test {

template <class T>
T exchangeValue(T& variable, T value) {
  return std::exchange(variable, std::move(value));
}
template <class T>
using ScopedValue = ScopedGlobal<T, &exchangeValue<T>, T&>;

inline std::optional<std::string> exchangeEnv(const std::string& name,
                                              std::optional<std::string> value) {
  const char* was = getenv(name.c_str());
  std::optional<std::string> previous = was ? std::optional<std::string>(was) : std::nullopt;
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
  return previous;
}
using ScopedEnv = ScopedGlobal<std::optional<std::string>, &exchangeEnv, std::string>;

// For a setter with a getter beside it.
template <auto Get, auto Set>
std::decay_t<decltype(Get())> exchangeVia(std::decay_t<decltype(Get())> value) {
  std::decay_t<decltype(Get())> previous = Get();
  Set(std::move(value));
  return previous;
}
using ScopedPackageFolder =
    ScopedGlobal<std::filesystem::path,
                 &exchangeVia<&PackagedFiles::folder, &PackagedFiles::setFolder>>;
using ScopedPackageLanguage =
    ScopedGlobal<std::string, &exchangeVia<&PackagedFiles::language, &PackagedFiles::setLanguage>>;

// For a setter whose module does not tell what is set: the previous value is the one the
// guards last set, from the module's own default (none).
template <class T, auto Set>
T exchangeTracked(T value) {
  static T current{};
  Set(value);
  return std::exchange(current, std::move(value));
}

}  // namespace zz::test
