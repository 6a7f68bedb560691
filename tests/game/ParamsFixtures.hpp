// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parameters files for the round tests: the shipped one, read through the package as the game
// reads it, and small inline ones built from a valid round with some attributes changed.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "game/pzParamsFile.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz::test {

// The shipped pzParams.xml, from the package folder of this build.
inline pzParamsFile shippedParams() {
  HeadlessRuntime runtime;
  ScopedPackageFolder package(ZZ_TEST_PACKAGE_DIR);
  std::optional<pzParamsFile> read;
  pzParamsFile::load([&](pzParamsFile file) { read = std::move(file); });
  runtime.advance(0);
  EXPECT_TRUE(read.has_value()) << "the package must hold pzParams.xml";
  return read.value_or(pzParamsFile{});
}

// A playable round's attributes; a test changes some of them, and none removes one.
inline std::string roundXml(const std::map<std::string, std::optional<std::string>>& changes = {}) {
  std::map<std::string, std::string> attributes{
      {"estimatedTime", "20"},   {"foodCount", "4"},          {"bubbleType", "3"},
      {"pointsForFood", "6,50"}, {"errorPrice", "10,25"},     {"pointsForSwipe", "10"},
      {"foodLife", "10"},        {"framesForTimeTick", "25"}, {"changeColorProb", "0.01"},
      {"driftFactor", "3"},      {"swapProb", "0.001"},       {"goodProb", "0.2"},
      {"dummyProb", "0.4"},      {"bonusProb", "0.02"},       {"bonusTime", "4"},
      {"bonusOptions", "7,4,1"}};
  for (const auto& [name, value] : changes) {
    if (value)
      attributes[name] = *value;
    else
      attributes.erase(name);
  }
  std::string xml = "<round";
  for (const auto& [name, value] : attributes) xml += " " + name + "=\"" + value + "\"";
  return xml + "/>";
}

inline std::string modeXml(const std::string& name, const std::string& rounds) {
  return "<mode name=\"" + name + "\">" + rounds + "</mode>";
}

inline std::string dataXml(const std::string& modes) { return "<data>" + modes + "</data>"; }

}  // namespace zz::test
