// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzParamsFile.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "constants/pz.hpp"
#include "core/NumberChars.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "lib/parsing/XmlNode.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Turns the text of the round parameters into a table of rounds per mode and answers lookups in
// it. `load` hands the text that arrives to `parse`, which walks the mode and round elements and
// has readRound build each round through a RoundReader. The text helpers answer bad input with an
// empty optional, the reader turns that into a trace and a cleared flag, and readRound turns the
// flag into an empty slot, for which `find` gives null.
constexpr std::string_view ERROR_PREFIX = "ERROR - pzParams.xml: ";
constexpr int BONUS_MIN = 1;
constexpr int BONUS_MAX = 9;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  // The result is a view into `text`, so it must not outlive the caller's bytes.
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A file's text quoted for the one-line log: control characters become '?', long texts are cut.
std::string quoted(std::string_view text) {
  constexpr std::size_t MAX_SHOWN = 40;
  std::size_t shown = std::min(text.size(), MAX_SHOWN);
  // Never cut a UTF-8 sequence in two.
  while (shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  std::string out = "\"";
  // Without the cast, a byte of a UTF-8 sequence could be negative as a plain char, compare below
  // 0x20 and come out as '?'.
  for (char c : text.substr(0, shown))
    out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return out + (shown < text.size() ? "...\"" : "\"");
}

// A whole decimal number, blanks around it allowed; none for anything else, infinities and
// NaN included.
std::optional<double> decimal(std::string_view text) {
  text = trimmed(text);
  // A leading '+' is allowed once, and not ahead of a sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = readDouble(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12x" stops at the x and is no number.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A decimal number truncated towards zero, when it fits an int.
std::optional<int> integer(std::string_view text) {
  const std::optional<double> value = decimal(text);
  if (!value) return std::nullopt;
  const double whole = std::trunc(*value);
  // Checked before the cast, because converting a double outside the int range is undefined.
  // Truncating first lets 2147483647.9 pass with a 32-bit int.
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(whole);
}

// The result always holds at least one part, so callers may use front() and back(): "" gives one
// empty part, and "4,,9" gives "4", "" and "9".
std::vector<std::string_view> splitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // For the last part `comma` is npos; the length is then larger than what is left, and substr
    // stops at the end of the text.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Reads the attributes of one `round` element, each in its form. A missing or blank attribute
// reads as 0 (or empty). Every attribute that fails is traced; `usable` tells whether all read.
class RoundReader {
 public:
  RoundReader(const XmlNode& round, std::string_view mode, int number)
      : _round(round),
        _where(std::string(ERROR_PREFIX) + "mode " + quoted(mode) + " round " +
               std::to_string(number) + ": ") {}

  bool usable() const { return _usable; }

  std::string text(const char* name) const { return std::string(_round.attribute(name)); }

  // A failed attribute also comes back as 0, so the value alone does not tell; ask usable() before
  // relying on it.
  double number(const char* name) { return read(name, decimal, "a number").value_or(0); }

  int whole(const char* name) { return read(name, integer, "a number").value_or(0); }

  // "m,g", or one number standing for both.
  std::pair<int, int> pair(const char* name) {
    const auto both = read(
        name,
        [](std::string_view t) -> std::optional<std::pair<int, int>> {
          const auto parts = splitAtCommas(t);
          // With one part, front() and back() are the same element: "10" gives {10, 10}, while
          // "10,100" gives {10, 100}, the meter's value first.
          if (parts.size() > 2) return std::nullopt;
          const auto first = integer(parts.front());
          const auto second = integer(parts.back());
          if (!first || !second) return std::nullopt;
          return std::pair{*first, *second};
        },
        "\"m,g\" or a single number");
    return both.value_or(std::pair{0, 0});
  }

  std::vector<std::string> bonusNumbers(const char* name) {
    const auto list = read(
        name,
        [](std::string_view t) -> std::optional<std::vector<std::string>> {
          std::vector<std::string> numbers;
          for (std::string_view part : splitAtCommas(t)) {
            // Read as a decimal and not with integer(), which would truncate 2.5 to 2 instead of
            // refusing it. "3.0" passes and is stored as "3"; one bad entry refuses the whole
            // list.
            const auto bonus = decimal(part);
            if (!bonus || *bonus != std::trunc(*bonus) || *bonus < BONUS_MIN || *bonus > BONUS_MAX)
              return std::nullopt;
            numbers.push_back(std::to_string(static_cast<int>(*bonus)));
          }
          return numbers;
        },
        "a list of bonus numbers 1-9 joined by commas");
    return list.value_or(std::vector<std::string>{});
  }

  // A round whose values the game could not play with.
  void refuse(std::string_view reason) {
    // Nothing is thrown, so reading goes on and one pass reports every bad attribute of the round.
    trace(_where + std::string(reason));
    _usable = false;
  }

 private:
  template <class Parse>
  auto read(const char* name, Parse parse, std::string_view form)
      -> decltype(parse(std::string_view{})) {
    const std::string_view value = _round.attribute(name);
    // Blank and failed attributes both return an empty optional, but only a failed one goes
    // through refuse() and makes the round unusable.
    if (trimmed(value).empty()) return std::nullopt;
    auto parsed = parse(value);
    if (!parsed) refuse(std::string(name) + "=" + quoted(value) + " is not " + std::string(form));
    return parsed;
  }

  // Held by reference: the node must outlive the reader.
  const XmlNode& _round;
  std::string _where;
  bool _usable = true;
};

std::optional<pzRoundParams> readRound(const XmlNode& element, std::string_view mode, int number) {
  RoundReader in(element, mode, number);
  pzRoundParams p;
  p.id = in.text("id");
  p.estimatedTime = in.number("estimatedTime");
  // A count above FOOD_NUM is lowered without a trace and does not refuse the round.
  p.foodCount = std::min(in.whole("foodCount"), pz::FOOD_NUM);
  p.bubbleType = in.whole("bubbleType");
  std::tie(p.meter_pointsForFood, p.game_pointsForFood) = in.pair("pointsForFood");
  std::tie(p.meter_errorPrice, p.game_errorPrice) = in.pair("errorPrice");
  p.pointsForSwipe = in.whole("pointsForSwipe");
  p.foodLife = in.whole("foodLife");
  p.framesForTimeTick = in.whole("framesForTimeTick");
  p.changeColorProb = in.number("changeColorProb");
  p.driftFactor = in.whole("driftFactor");
  p.swapProb = in.number("swapProb");
  p.goodProb = in.number("goodProb");
  p.dummyProb = in.number("dummyProb");
  p.bonusProb = in.number("bonusProb");
  // When the share is 0 the two bonus attributes are not even parsed, so bad text in them does not
  // cost the round its place in play.
  if (p.bonusProb != 0) {
    p.bonusTime = in.number("bonusTime");
    p.bonusOptions = in.bonusNumbers("bonusOptions");
  }
  // Stops before the value checks: a failed framesForTimeTick reads as 0 and would otherwise be
  // reported a second time as too small.
  if (!in.usable()) return std::nullopt;

  // Values of the right form that the game still could not play with.
  if (p.framesForTimeTick < 1) in.refuse("framesForTimeTick must be at least 1 frame");
  // Only the two low bits count. A type of 2 is accepted in round 2 but refused in round 1, and 4
  // is refused everywhere.
  if ((p.bubbleType & 3) == 0) {
    in.refuse("bubbleType allows neither colours (1) nor objects (2)");
  } else if (number == 1 && (p.bubbleType & 1) == 0) {
    // A game opens on a colour, never an object, and round 1 always opens a game.
    in.refuse("bubbleType must allow colours (1) in the round that opens a game");
  }
  // A missing bonusOptions reads as an empty list without complaint, so it has to be caught here.
  if (p.bonusProb != 0 && p.bonusOptions.empty())
    in.refuse("bonusProb is set but bonusOptions is empty");
  if (!in.usable()) return std::nullopt;
  return p;
}

}  // namespace

pzParamsFile pzParamsFile::parse(std::string_view text) {
  pzParamsFile file;
  std::shared_ptr<XmlNode> root;
  try {
    root = XmlNode::parse(text);
  } catch (const XMLishError& e) {
    trace(std::string(ERROR_PREFIX) + "not XML with one root element: " + e.what());
    return file;
  }
  if (root->name() != "data") {
    trace(std::string(ERROR_PREFIX) + "the root element is " + quoted(root->name()) +
          ", not \"data\"");
    return file;
  }
  for (const auto& mode : root->elements("mode")) {
    const std::string name(mode->attribute("name"));
    // Each element takes a slot, empty when unusable, so size() + 1 is the number of the round
    // read next.
    Rounds rounds;
    for (const auto& round : mode->elements("round"))
      rounds.push_back(readRound(*round, name, static_cast<int>(rounds.size()) + 1));
    file._modes.insert_or_assign(name, std::move(rounds));
  }
  return file;
}

DelayedCall pzParamsFile::load(std::function<void(pzParamsFile)> onRead) {
  // A text that arrives but is not valid XML still reaches `onRead`, as an empty table; only a
  // failed read leaves it uncalled.
  return PackagedFiles::loadText(
      std::string(pz::PARAMS_FILE),
      [onRead = std::move(onRead)](const std::string& text) { onRead(parse(text)); },
      [](const std::string&, const std::string& reason) {
        trace(std::string(ERROR_PREFIX) + "cannot be read (" + reason + ")");
      });
}

const pzRoundParams* pzParamsFile::find(std::string_view mode, int round) const {
  const auto found = _modes.find(mode);
  // The empty check also protects the index below, where a size of 0 minus 1 would wrap around.
  if (round <= 0 || found == _modes.end() || found->second.empty()) return nullptr;
  const Rounds& rounds = found->second;
  // With 5 rounds, round 1 takes index 0 and round 7 is held to index 4. If that last slot is
  // unusable the answer is null, with no step back to an earlier round.
  const auto& slot =
      rounds[std::min<std::size_t>(static_cast<std::size_t>(round), rounds.size()) - 1];
  // Points into this table, so it is valid only while the table lives.
  return slot ? &*slot : nullptr;
}

int pzParamsFile::roundCount(std::string_view mode) const {
  const auto found = _modes.find(mode);
  return found == _modes.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace zz
