// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/InputScript.hpp"

#include <algorithm>
#include <cmath>

#include "core/NumberChars.hpp"
#include "core/ShownText.hpp"

namespace zz::sim {

namespace {

// The form drives the parsing: its length is the number of words expected after the verb, and each
// letter picks the check for the word at its place.
struct Verb {
  std::string_view name;
  InputEvent::Kind kind;
  // The arguments after the verb: n coordinate, i touch id, s seconds, k a key's name.
  std::string_view form;
};

// The keys a script may press: the ones the game listens for.
constexpr std::string_view KEYS[] = {"space", "enter", "tab", "escape"};

// The bounds of a sane script, checked before any value is converted or scheduled.
constexpr double MAX_TIME = 1e9;  // seconds from the start
constexpr double MAX_TOUCH_ID = 1000;
constexpr double MAX_COORDINATE = 1e5;    // either way from the stage's corner
constexpr double MAX_DRAG_SECONDS = 600;  // a drag moves every 40 ms
// The most of a word an error quotes: longer than any sane value, short enough for one line.
constexpr std::size_t MAX_QUOTED_BYTES = 40;

// A word of the script as an error quotes it: control bytes escaped, a long word cut.
std::string quoted(std::string_view word) { return "'" + shownText(word, MAX_QUOTED_BYTES) + "'"; }

// The order of letters in a form fixes where each number lands in the parser's list of values, so
// a changed form needs the matching case in parseInputScript changed too.
constexpr Verb VERBS[] = {
    {"tap", InputEvent::Kind::Tap, "nn"},         {"drag", InputEvent::Kind::Drag, "nnnns"},
    {"down", InputEvent::Kind::Down, "inn"},      {"move", InputEvent::Kind::Move, "inn"},
    {"up", InputEvent::Kind::Up, "inn"},          {"deactivate", InputEvent::Kind::Deactivate, ""},
    {"activate", InputEvent::Kind::Activate, ""}, {"close", InputEvent::Kind::Close, ""},
    {"escape", InputEvent::Kind::Escape, ""},     {"key", InputEvent::Kind::Key, "k"},
    {"click", InputEvent::Kind::Click, "nn"},
};

// The words are views into the line, not copies, so they hold only while the script's text does. A
// carriage return counts as a blank, so lines ending in CRLF read the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of a line leave start at the line's size, and no empty word is added.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be a finite number: for "1.5x" the reading stops before the x, so the result
// is empty rather than 1.5.
std::optional<double> number(std::string_view w) {
  double d = 0;
  auto [end, ec] = readDouble(w.data(), w.data() + w.size(), d);
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

// Stops at the first faulty line and drops the events gathered so far, so a caller gets the whole
// script or an error.
InputScriptResult parseInputScript(std::string_view text) {
  std::vector<InputEvent> events;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    return InputScriptResult{std::nullopt, "line " + std::to_string(lineNo) + ": " + why};
  };
  while (!text.empty()) {
    ++lineNo;
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack a newline; npos + 1 would wrap to 0 and read the same text for ever.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    auto w = words(line);
    // The emptiness test must come first, since w[0] needs a word. A '#' later in a line starts no
    // comment but counts as a word.
    if (w.empty() || w[0].front() == '#') continue;

    auto at = number(w[0]);
    if (!at || *at < 0 || *at > MAX_TIME) {
      return fail(quoted(w[0]) + " is not a time in seconds from 0 to " +
                  std::to_string(int(MAX_TIME)));
    }
    if (w.size() < 2) return fail("an event is missing after the time");
    const Verb* verb = nullptr;
    for (const Verb& v : VERBS)
      if (v.name == w[1]) verb = &v;
    if (!verb) return fail("unknown event " + quoted(w[1]));
    // Time and verb make the 2: "3 tap 10 20" has 4 words, as "nn" asks. Past this check w[2 + k]
    // is in range for every letter of the form.
    if (w.size() != 2 + verb->form.size())
      return fail(std::string(verb->name) + " takes " + std::to_string(verb->form.size()) +
                  " values, not " + std::to_string(w.size() - 2));

    InputEvent e;
    std::vector<double> values;
    for (std::size_t k = 0; k < verb->form.size(); ++k) {
      // A key's name goes straight into the event and adds nothing to values, so the number of
      // values can be less than the form's length.
      if (verb->form[k] == 'k') {
        if (std::find(std::begin(KEYS), std::end(KEYS), w[2 + k]) == std::end(KEYS))
          return fail("unknown key '" + std::string(w[2 + k]) + "' (space, enter, tab or escape)");
        e.key = std::string(w[2 + k]);
        continue;
      }
      auto v = number(w[2 + k]);
      if (!v) return fail(quoted(w[2 + k]) + " is not a number");
      const std::string word = quoted(w[2 + k]);
      switch (verb->form[k]) {
        case 'i':
          // Whole and within bounds, the id converts to int below without loss.
          if (*v != std::floor(*v) || *v < 1 || *v > MAX_TOUCH_ID)
            return fail("touch id " + word + " is not a whole number from 1 to " +
                        std::to_string(int(MAX_TOUCH_ID)));
          break;
        case 's':
          if (!(*v > 0 && *v <= MAX_DRAG_SECONDS))
            return fail("a drag lasts more than 0 and at most " +
                        std::to_string(int(MAX_DRAG_SECONDS)) + " seconds");
          break;
        default:
          if (std::abs(*v) > MAX_COORDINATE)
            return fail("coordinate " + word + " is beyond " + std::to_string(int(MAX_COORDINATE)) +
                        " either way");
      }
      values.push_back(*v);
    }
    e.seconds = *at;
    e.kind = verb->kind;
    e.line = lineNo;
    // The indexes need no check here: the word count matched the form, and each number in it was
    // added in order.
    switch (e.kind) {
      case InputEvent::Kind::Tap:
      case InputEvent::Kind::Click:
        e.x = values[0], e.y = values[1];
        break;
      case InputEvent::Kind::Drag:
        e.x = values[0], e.y = values[1], e.x2 = values[2], e.y2 = values[3];
        e.duration = values[4];
        break;
      case InputEvent::Kind::Down:
      case InputEvent::Kind::Move:
      case InputEvent::Kind::Up:
        e.id = static_cast<int>(values[0]), e.x = values[1], e.y = values[2];
        break;
      default:
        break;
    }
    events.push_back(e);
  }
  // The sort must be stable, so that a down and an up written for the same second keep their
  // order. Lines at 2, 1 and 1 seconds come out as second, third, first.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.seconds < b.seconds; });
  // A script of blank lines and comments gives an empty list, which is still a success; only an
  // error leaves events unset.
  return {std::move(events), {}};
}

}  // namespace zz::sim
