// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The XML reader's error: a message, a numeric id and a level that steers what the reader does
// with it. Critical (the instructions are wrong, or the input is not XML) always reaches the
// caller of XMLish::parse; Error (a value could not be read) is raised or swallowed by
// strictness; Empty (no value was produced) lets the caller fall back to a default.

#include <exception>
#include <string>

#include "core/Error.hpp"

namespace zz {

class XMLishError : public Error {
 public:
  enum class Level { Critical, Error, Empty };

  explicit XMLishError(Level level, const std::string& message = "", int id = 0);

  Level level() const { return _level; }
  bool isCritical() const { return _level == Level::Critical; }
  bool isError() const { return _level == Level::Error; }
  bool isEmpty() const { return _level == Level::Empty; }

  // Any error as a reader error: an XMLishError unchanged (level and message are then ignored);
  // any other error at the given level, with the given message when it is not empty, else the
  // error's own, and the error's code when it is a zz::Error.
  static XMLishError convert(const std::exception& error, Level level = Level::Error,
                             const std::string& message = {});

 private:
  Level _level;
};

}  // namespace zz
