#pragma once
// The XML reader's error: a message, a numeric id and a level that steers what the reader does
// with it. CRITICAL (the instructions are wrong, or the input is not XML) always reaches the
// caller of XMLish::parse; ERROR (a value could not be read) is raised or swallowed by
// strictness; EMPTY (no value was produced) lets the caller fall back to a default.

#include <exception>
#include <string>
#include <string_view>

#include "core/Error.hpp"

namespace zz {

class XMLishError : public Error {
 public:
  static constexpr std::string_view CRITICAL = "CRITICAL";
  static constexpr std::string_view ERROR = "ERROR";
  static constexpr std::string_view EMPTY = "EMPTY";

  explicit XMLishError(std::string_view level, const std::string& message = "", int id = 0);

  const std::string& level() const { return _level; }
  bool isCritical() const { return _level == CRITICAL; }
  bool isError() const { return _level == ERROR; }
  bool isEmpty() const { return _level == EMPTY; }

  // Any error as a reader error: an XMLishError unchanged (level and message are then ignored);
  // any other error at the given level, with the given message when it is not empty, else the
  // error's own, and the error's code when it is a zz::Error.
  static XMLishError convert(const std::exception& error, std::string_view level = ERROR,
                             std::string_view message = {});

 private:
  std::string _level;
};

}  // namespace zz
