// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimOptions.hpp"

#include <charconv>
#include <cmath>

#include "core/NumberChars.hpp"
#include "game/pzPlayTime.hpp"
#include "lib/utils/Words.hpp"

namespace zz::sim {

namespace {

// Turns the command line into a SimOptions or a message, and prints the usage and help. One table
// of options serves both: the parser looks names up in it to tell whether a value must follow, and
// the two text functions walk it in order. Setting the fields is left to the branches in the
// parser, so the table alone does not make an option work. Text values are turned into enumerators
// or numbers by small helpers that return an empty optional on bad input.
template <class E>
struct Choice {
  std::string_view name;
  E value;
};

// Names are compared exactly, so "Good" is refused. The choices shown in the help are written out
// separately in OPTIONS and must be kept in step.
constexpr Choice<Bot> BOTS[] = {{"none", Bot::None},       {"idle", Bot::Idle},
                                {"good", Bot::Good},       {"sloppy", Bot::Sloppy},
                                {"monkey", Bot::Monkey},   {"tapper", Bot::Tapper},
                                {"toddler", Bot::Toddler}, {"switch", Bot::Switch}};
constexpr Choice<AfterGame> AFTER_GAME[] = {{"retry", AfterGame::Retry}, {"menu", AfterGame::Menu}};
// Every option, as --help and the README's table describe it; `value` is empty for a switch.
struct OptionHelp {
  // An empty `fallback` leaves the default out of the help.
  std::string_view name, value, meaning, fallback;
};
// The fallbacks here are only printed; the defaults in force are the initial values in SimOptions,
// so a change to one needs the other. A new row that takes a value also needs its own branch in
// parseSimOptions before the last else, or its value would end up in `analytics`.
constexpr OptionHelp OPTIONS[] = {
    {"--seed", "N", "the seed of the game's one source of chance", "0"},
    {"--seconds", "S", "virtual seconds to run", "60"},
    {"--mode", "classic|time|baby",
     "the mode the player picks (\"time\", which has no button, is set directly)", "classic"},
    {"--creature", "yellow|pink|blue", "the creature the player picks", "yellow"},
    {"--lang", "en|fr|de|es|it|pt|nl|sv|da|nb|pl|fi", "the language the game speaks and shows",
     "the one chosen in the store, else en"},
    {"--bot", "none|idle|good|sloppy|monkey|tapper|toddler|switch", "who plays (see the README)",
     "good"},
    {"--after-game", "retry|menu", "the button the bot presses on the game-over dialog", "retry"},
    {"--input", "FILE", "scripted input, besides the bot's", "none"},
    {"--screenshot", "SECONDS:FILE", "a PNG of the screen at that virtual time; repeatable",
     "none"},
    {"--store", "DIR", "the local store's folder, created when missing and kept",
     "a fresh temporary one"},
    {"--analytics", "URL",
     "send the usage reports to https://host[:port], or http:// to a loopback address",
     "the build's server"},
    {"--timestamps", "", "start each line with the virtual time in seconds", "off"},
    {"--parent", "", "the pilot answers the grown-ups' gate rightly", "off"},
    {"--reports", "", "the run's store has the usage reports turned on, as a parent turns them on",
     "off"},
    {"--play-minutes", "N",
     "the run's store gets the play-time limit of N whole minutes (0: none), as a parent sets it",
     "the store's"},
    {"--print-report", "", "after the log, the learning report: one line per colour and treat",
     "off"},
    {"--no-help", "",
     "the game gives small and unsteady fingers no help: no two-tap feeding, no grown areas, "
     "guided flicks or rolling drops",
     "the help on"},
    {"--help", "", "print this help; -h the same", ""},
};

// The pointer refers to the constant table, so it stays valid for the whole run.
const OptionHelp* option(std::string_view name) {
  for (const auto& o : OPTIONS)
    if (o.name == name) return &o;
  return nullptr;
}

template <class E, std::size_t N>
std::optional<E> pick(const Choice<E> (&choices)[N], std::string_view v) {
  for (const auto& c : choices)
    if (c.name == v) return c.value;
  return std::nullopt;
}

// The number must fill the whole text: "12.5" gives 12.5, while "12s" is refused because reading
// stops before the end. Infinity, NaN and negative numbers are refused too; zero passes.
std::optional<double> seconds(std::string_view v) {
  double d = 0;
  auto [end, ec] = readDouble(v.data(), v.data() + v.size(), d);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d) || d < 0)
    return std::nullopt;
  return d;
}

}  // namespace

// Stops at the first bad argument and drops what was read before it. A repeated option overwrites
// its earlier value, except --screenshot, which adds to the list. --help only sets a flag, so a
// bad option after it still gives an error.
SimOptionsResult parseSimOptions(std::span<const std::string_view> args) {
  SimOptions o;
  auto fail = [](std::string message) {
    return SimOptionsResult{std::nullopt, std::move(message)};
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name == "--help" || name == "-h") {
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
    if (name == "--print-report") {
      o.printReport = true;
      continue;
    }
    if (name == "--no-help") {
      o.fingerHelp = false;
      continue;
    }
    // The switches have been dealt with above, so a name that gets this far must be in the table
    // with a value; a switch added to the table without its own branch would be reported as
    // unknown.
    const OptionHelp* known = option(name);
    if (!known || known->value.empty()) return fail(std::string(name) + ": unknown option");
    if (i + 1 >= args.size()) return fail(std::string(name) + ": needs a value");
    // Steps past the value, so the loop goes on with the next option. The value is taken even when
    // it looks like an option: "--seed --help" fails with "'--help' is not a whole number".
    const std::string_view value = args[++i];
    auto bad = [&](std::string_view expected) {
      return fail(std::string(name) + ": '" + std::string(value) + "' is not " +
                  std::string(expected));
    };
    if (name == "--seed") {
      std::uint64_t seed = 0;
      // Reading into an unsigned type refuses a minus sign, and a number beyond 64 bits comes back
      // as an error instead of wrapping. The check on `end` catches trailing text such as "42x".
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
      if (!b) return bad("none, idle, good, sloppy, monkey or switch");
      o.bot = *b;
    } else if (name == "--after-game") {
      auto a = pick(AFTER_GAME, value);
      if (!a) return bad("retry or menu");
      o.afterGame = *a;
    } else if (name == "--input") {
      o.inputFile = value;
    } else if (name == "--screenshot") {
      // The first colon splits the value, so the file name may hold more of them: "2.5:a:b.png"
      // gives 2.5 seconds and the file "a:b.png".
      auto colon = value.find(':');
      auto at = colon == std::string_view::npos ? std::nullopt : seconds(value.substr(0, colon));
      // `at` must be tested first: without a colon it is empty, and `colon + 1` would wrap round
      // to 0. "5:" fails the second test, as its colon is at 1 and its size is 2.
      if (!at || colon + 1 >= value.size()) return bad("SECONDS:FILE");
      o.screenshots.push_back({*at, std::string(value.substr(colon + 1))});
    } else if (name == "--lang") {
      if (!Words::speaks(value)) return bad("en, fr, de, es, it, pt, nl, sv, da, nb, pl or fi");
      o.language = value;
    } else if (name == "--store") {
      o.storeDir = value;
    } else if (name == "--play-minutes") {
      int minutes = -1;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), minutes);
      if (ec != std::errc() || end != value.data() + value.size() || minutes < 0 ||
          minutes > pzPlayTime::LONGEST_MINUTES)
        return bad("a whole number of minutes up to a day");
      // Zero is stored as a value of its own, distinct from the empty optional that means the
      // option was not given.
      o.playMinutes = minutes;
    } else {
      // Only --analytics is left here, and its text is stored without a check of its form.
      o.analytics = value;
    }
  }
  return {std::move(o), {}};
}

std::string simUsage() {
  std::string usage = "usage: zibzib-sim";
  std::size_t lineStart = 0;
  for (const auto& o : OPTIONS) {
    std::string item = " [" + std::string(o.name);
    if (!o.value.empty()) item += " " + std::string(o.value);
    item += o.name == "--screenshot" ? "]..." : "]";
    // Wraps between options, never inside one. The first line is 69 characters long when the 30 of
    // --creature come up; 99 is over 96, so that option starts the second line.
    if (usage.size() - lineStart + item.size() > 96) {
      // Taken before the newline is added: the newline goes at the present size, so the new line
      // starts one further on.
      lineStart = usage.size() + 1;
      usage += "\n                 ";
    }
    usage += item;
  }
  return usage + "\n";
}

std::string simHelp() {
  std::string help = simUsage() +
                     "\nThe game headless, on virtual time, at full speed; its debug log goes to "
                     "standard output.\n\n";
  for (const auto& o : OPTIONS) {
    std::string head = "  " + std::string(o.name);
    if (!o.value.empty()) head += " " + std::string(o.value);
    help += head + "\n      " + std::string(o.meaning);
    if (!o.fallback.empty()) help += " (default: " + std::string(o.fallback) + ")";
    help += "\n";
  }
  return help +
         "\nExit codes: 0 the run ended, 1 an error, 2 a bad option or input script, 130 and 143 "
         "stopped\nby SIGINT or SIGTERM; a crash ends the process by its signal.\n";
}

}  // namespace zz::sim
