// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round parameters file (pzParams.xml, ISO-8859-1): root `data`, `mode` elements named
// "classic", "time" or "baby", each with its `round` elements in playing order. A later mode
// of the same name replaces an earlier one; comments and processing instructions are ignored.
//
// Bad data never stops the game: a text that is not XML (or has another root) leaves the table
// empty, and a round with an attribute that does not have its form (a number, an integer, "m,g"
// or a single number, a list of bonus numbers 1-9), or that the game could not play (a tick
// period below one frame, no request allowed, no colours in a mode's first round, bonuses
// without `bonusOptions`), is kept in its
// place but unusable. Each such case writes an "ERROR - pzParams.xml" trace line, and the rounds
// that cannot be found take the fallback values (pzRoundRules).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pzRoundParams.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzParamsFile {
 public:
  // An empty table: every round is missing.
  pzParamsFile() = default;

  // Reads the file's text (bytes in ISO-8859-1; texts come out in UTF-8).
  static pzParamsFile parse(std::string_view text);

  // Starts reading PARAMS_FILE from the package; `onRead` gets the table once the text has
  // arrived, through the loop. A file that cannot be read writes "ERROR - pzParams.xml: cannot
  // be read (<reason>)" and `onRead` is not called, so rounds go on taking the fallback values.
  // Cancelling the returned call drops the read.
  static DelayedCall load(std::function<void(pzParamsFile)> onRead);

  // Round `round` of `mode`, or the mode's last round when it has fewer; null when the round
  // number is not positive, the mode has no usable data, or that round is unusable.
  const pzRoundParams* find(std::string_view mode, int round) const;

  // The number of `round` elements of `mode` (usable or not).
  int roundCount(std::string_view mode) const;

 private:
  // Unusable rounds keep their place, so later rounds keep their numbers.
  using Rounds = std::vector<std::optional<pzRoundParams>>;
  std::map<std::string, Rounds, std::less<>> _modes;
};

}  // namespace zz
