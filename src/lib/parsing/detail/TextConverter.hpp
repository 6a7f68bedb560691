#pragma once
// Private to lib/parsing: a built-in converter (NUMBER, INT, UINT, COLOR, BOOLEAN) with its
// params read once, applied to a text seen where the parser keeps it. The reader calls these
// for most fields, so it makes no value of the text or of the params for each.

#include <array>
#include <optional>
#include <string_view>

#include "core/Function.hpp"
#include "core/Value.hpp"

namespace zz::detail {

class TextConverter {
 public:
  static constexpr std::size_t MAX_PARAMS = 3;
  using Params = std::array<double, MAX_PARAMS>;
  // Every built-in gives a number; BOOLEAN's is 1 or 0, and its value is the Boolean.
  using Body = double (*)(std::string_view text, const Params& params);

  TextConverter(Body body, const Params& params, bool boolean)
      : _body(body), _params(params), _boolean(boolean) {}

  // The converter that calling f with params after the text amounts to; nothing when f is not
  // one of the built-ins above.
  static std::optional<TextConverter> of(const Function& f, Function::Args params);

  // As the built-in gives it, throwing the same errors.
  Value operator()(std::string_view text) const {
    const double n = _body(text, _params);
    return _boolean ? Value(n != 0) : Value(n);
  }
  // The same without a value: the number, or for a Boolean 1 or 0.
  double number(std::string_view text) const { return _body(text, _params); }
  bool givesBoolean() const { return _boolean; }

 private:
  Body _body;
  Params _params;
  bool _boolean;
};

}  // namespace zz::detail
