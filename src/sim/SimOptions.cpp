// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimOptions.hpp"

#include <charconv>
#include <cmath>

#include "core/NumberChars.hpp"
#include "game/pzPlayTime.hpp"
#include "lib/utils/Words.hpp"

namespace zz::sim {

namespace {

template <class E>
struct Choice {
  std::string_view name;
  E value;
};

constexpr Choice<Bot> BOTS[] = {{"none", Bot::None},
                                {"idle", Bot::Idle},
                                {"good", Bot::Good},
                                {"sloppy", Bot::Sloppy},
                                {"monkey", Bot::Monkey}};
constexpr Choice<AfterGame> AFTER_GAME[] = {{"retry", AfterGame::Retry}, {"menu", AfterGame::Menu}};
constexpr std::string_view VALUED_OPTIONS[] = {
    "--seed",  "--seconds",    "--mode",  "--creature",  "--bot",  "--after-game",
    "--input", "--screenshot", "--store", "--analytics", "--lang", "--play-minutes"};

template <class E, std::size_t N>
std::optional<E> pick(const Choice<E> (&choices)[N], std::string_view v) {
  for (const auto& c : choices)
    if (c.name == v) return c.value;
  return std::nullopt;
}

template <std::size_t N>
bool oneOf(const std::string_view (&names)[N], std::string_view v) {
  for (auto n : names)
    if (n == v) return true;
  return false;
}

std::optional<double> seconds(std::string_view v) {
  double d = 0;
  auto [end, ec] = readDouble(v.data(), v.data() + v.size(), d);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d) || d < 0)
    return std::nullopt;
  return d;
}

}  // namespace

SimOptionsResult parseSimOptions(std::span<const std::string_view> args) {
  SimOptions o;
  auto fail = [](std::string message) {
    return SimOptionsResult{std::nullopt, std::move(message)};
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name == "--help") {
      o.help = true;
      continue;
    }
    if (name == "--timestamps") {
      o.timestamps = true;
      continue;
    }
    if (name == "--parent") {
      o.parent = true;
      continue;
    }
    if (name == "--reports") {
      o.reports = true;
      continue;
    }
    if (!oneOf(VALUED_OPTIONS, name)) return fail(std::string(name) + ": unknown option");
    if (i + 1 >= args.size()) return fail(std::string(name) + ": needs a value");
    const std::string_view value = args[++i];
    auto bad = [&](std::string_view expected) {
      return fail(std::string(name) + ": '" + std::string(value) + "' is not " +
                  std::string(expected));
    };
    if (name == "--seed") {
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size() || value.empty())
        return bad("a whole number");
      o.seed = seed;
    } else if (name == "--seconds") {
      auto s = seconds(value);
      if (!s) return bad("a number of seconds");
      o.seconds = *s;
    } else if (name == "--mode") {
      const std::optional<pzMode> mode = pz::named<pzMode>(value);
      if (!mode) return bad("classic, time or baby");
      o.mode = *mode;
    } else if (name == "--creature") {
      const std::optional<pzZibColor> creature = pz::named<pzZibColor>(value);
      if (!creature) return bad("yellow, pink or blue");
      o.creature = *creature;
    } else if (name == "--bot") {
      auto b = pick(BOTS, value);
      if (!b) return bad("none, idle, good, sloppy or monkey");
      o.bot = *b;
    } else if (name == "--after-game") {
      auto a = pick(AFTER_GAME, value);
      if (!a) return bad("retry or menu");
      o.afterGame = *a;
    } else if (name == "--input") {
      o.inputFile = value;
    } else if (name == "--screenshot") {
      auto colon = value.find(':');
      auto at = colon == std::string_view::npos ? std::nullopt : seconds(value.substr(0, colon));
      if (!at || colon + 1 >= value.size()) return bad("SECONDS:FILE");
      o.screenshots.push_back({*at, std::string(value.substr(colon + 1))});
    } else if (name == "--lang") {
      if (!Words::speaks(value)) return bad("en, fr, de, es, it or pt");
      o.language = value;
    } else if (name == "--store") {
      o.storeDir = value;
    } else if (name == "--play-minutes") {
      int minutes = -1;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), minutes);
      if (ec != std::errc() || end != value.data() + value.size() || minutes < 0 ||
          minutes > pzPlayTime::LONGEST_MINUTES)
        return bad("a whole number of minutes up to a day");
      o.playMinutes = minutes;
    } else {
      o.analytics = value;
    }
  }
  return {std::move(o), {}};
}

std::string simUsage() {
  return "usage: zibzib-sim [--seed N] [--seconds S] [--mode classic|time|baby]\n"
         "                  [--creature yellow|pink|blue] [--bot none|idle|good|sloppy|monkey]\n"
         "                  [--lang en|fr|de|es|it|pt]\n"
         "                  [--after-game retry|menu] [--input FILE] [--screenshot "
         "SECONDS:FILE]...\n"
         "                  [--store DIR] [--analytics URL] [--timestamps] [--parent]\n"
         "                  [--reports] [--play-minutes N]\n";
}

}  // namespace zz::sim
