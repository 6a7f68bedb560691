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
  using Body = Value (*)(std::string_view text, const Params& params);

  TextConverter(Body body, const Params& params) : _body(body), _params(params) {}

  // The converter that calling f with params after the text amounts to; nothing when f is not
  // one of the built-ins above.
  static std::optional<TextConverter> of(const Function& f, Function::Args params);

  // As the built-in gives it, throwing the same errors.
  Value operator()(std::string_view text) const { return _body(text, _params); }

 private:
  Body _body;
  Params _params;
};

}  // namespace zz::detail
