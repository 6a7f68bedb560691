// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error the libraries raise for bad data or failed operations: a message and a numeric
// code. Errors with fixed prefixes or levels (script errors, XML reader errors) derive from it.

#include <stdexcept>
#include <string>

namespace zz {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, int code = 0)
      : std::runtime_error(message), _code(code) {}
  int code() const { return _code; }

 private:
  int _code;
};

}  // namespace zz
