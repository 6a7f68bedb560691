// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzAbout.hpp"

#include "platform/display/TextField.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
// The clip's lines for the names, and the characters each holds at its size.
constexpr std::size_t PART_LINES = 4;
constexpr std::size_t LINE_WIDTH = 52;

// A child that is missing, or is no TextField, is skipped without a trace, so the clip may lack a
// field and the rest still fills.
void setText(const MovieClip& mc, const std::string& name, const std::string& text) {
  if (auto field = std::dynamic_pointer_cast<TextField>(mc.getChildByName(name)))
    field->setText(text);
}
}  // namespace

pzAbout::pzAbout(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("aboutMC"), &game.display),
      _buttons(
          game, *mc, {"_back"}, [this](const std::string& name) { onTap(name); },
          pzButtons::Scan::GrownUpsScreen) {}

// Reads the text line by line and keeps the headings. "== Foo Lib (foo 1.2) ==" loses its three
// characters at both ends, and "Foo Lib (foo 1.2)" is then cut at the first " (", which leaves
// "Foo Lib".
std::vector<std::string> pzAbout::partsOf(std::string_view notices) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < notices.size()) {
    std::size_t end = notices.find('\n', at);
    // A last line with no newline still counts: it ends at the end of the text, and the next `at`
    // lies past it and stops the loop.
    if (end == std::string_view::npos) end = notices.size();
    const std::string_view line = notices.substr(at, end - at);
    at = end + 1;
    if (!line.starts_with("== ") || !line.ends_with(" ==")) continue;
    const std::string_view head = line.substr(3, line.size() - 6);
    const std::size_t open = head.find(" (");
    // A heading without a bracketed package, or with nothing before the bracket, names no part and
    // is passed over.
    if (open == std::string_view::npos || open == 0 || !head.ends_with(')')) continue;
    names.emplace_back(head.substr(0, open));
  }
  return names;
}

// Fills a line until the next name would overrun it. With A, BB and CCC, width 6 and one line:
// "A," takes "BB," (2 + 1 + 3 = 6), "CCC" does not fit, and the result is "A, BB …".
std::vector<std::string> pzAbout::layOut(const std::vector<std::string>& names, std::size_t width,
                                         std::size_t lines) {
  std::vector<std::string> out;
  if (lines == 0) return out;
  out.emplace_back();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    // The comma belongs to the piece, so it is counted in the width and stays at the end of the
    // line when the next name moves down.
    const std::string piece = names[i] + (last ? "" : ",");
    std::string& line = out.back();
    // An empty line takes its name whatever the length: a name is never split, so one longer than
    // `width` stands whole on a line of its own.
    if (line.empty() || line.size() + 1 + piece.size() <= width) {
      line += (line.empty() ? "" : " ") + piece;
      continue;
    }
    if (out.size() == lines) {
      // No room left: the names that remain are in the file.
      if (line.back() == ',') line.pop_back();
      line += " …";
      return out;
    }
    out.push_back(piece);
  }
  return out;
}

void pzAbout::fill() {
  setText(*mc, "version", "Zibzib " ZZ_VERSION);
  const PackagedFiles::Content notices = PackagedFiles::read(NOTICES);
  std::vector<std::string> lines;
  // When the file cannot be read `lines` stays empty, and the loop at the end then blanks the part
  // fields.
  if (notices.ok()) {
    lines = layOut(partsOf(notices.bytes), LINE_WIDTH, PART_LINES);
    // Where a parent finds the file on this device.
    const auto path = PackagedFiles::packagePath(NOTICES);
    setText(*mc, "where", path ? path->lexically_normal().string() : "");
  } else {
    trace("ERROR - About: " + std::string(NOTICES) + ": " + notices.failure);
  }
  // Goes over all the fields, not just the lines laid out, so that a shorter list leaves no old
  // text behind.
  for (std::size_t i = 0; i < PART_LINES; ++i)
    setText(*mc, "parts" + std::to_string(i + 1), i < lines.size() ? lines[i] : "");
}

void pzAbout::show() {
  fill();
  add();
  _buttons.listen(true);
  trace("About.");
}

void pzAbout::hide() {
  _buttons.listen(false);
  remove();
}

void pzAbout::onTap(const std::string& name) {
  pzButtons::click(_game);
  if (name == "_back") hide();
}

}  // namespace zz
