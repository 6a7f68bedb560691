// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XMLishError.hpp"

namespace zz {

// Adds a level to the base error and wraps other exceptions in it.
XMLishError::XMLishError(Level level, const std::string& message, int id)
    : Error(message, id), _level(level) {}

XMLishError XMLishError::convert(const std::exception& error, Level level,
                                 const std::string& message) {
  // Must precede the cast to Error, which also matches an XMLishError and would lead to a new
  // level.
  if (auto* own = dynamic_cast<const XMLishError*>(&error)) return *own;
  auto* coded = dynamic_cast<const Error*>(&error);
  return XMLishError(level, message.empty() ? std::string(error.what()) : message,
                     coded ? coded->code() : 0);
}

}  // namespace zz
