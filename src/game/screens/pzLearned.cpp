// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzLearned.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "gfx/SpriteSheet.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

// The chart's place in learnedMC: ten columns along the baseline, the bars growing up.
constexpr double CHART_X = 152;
// Column i starts at 152 + 72 × i, so the ten columns run from 152 to 872. A bar of 40 leaves 16
// free on either side of it.
constexpr double COLUMN = 72;
constexpr double BAR_WIDTH = 40;
constexpr double BASELINE = 420;
// The tallest bar reaches from the baseline at 420 up to 210; the others are scaled against it.
constexpr double BAR_MAX = 210;
constexpr double REQUEST_SCALE = 0.25;  // the bubble under a bar, 72 × 30
constexpr double INSTEAD_SCALE = 0.2;   // the bubble over it
constexpr double WRONG_ALPHA = 0.35;
constexpr std::size_t SENTENCE_LINES = 2;
constexpr std::size_t SENTENCE_WIDTH = 74;

// Each item's colour on the chart, in the order of pzLearning::items().
constexpr std::array<std::uint32_t, pzLearning::ITEM_NUM> BAR_COLORS{
    0xE53935, 0x1E88E5, 0x8D6E63, 0xFDD835, 0xFB8C00,
    0x43A047, 0x8E44AD, 0xEC407A, 0x26C6DA, 0xD7A86E};

// The item as the sentence names it.
std::string named(std::string_view item) { return Words::of("learned|" + std::string(item)); }

// "a", "a and b", "a, b and c" in the language in use.
std::string listOf(const std::vector<std::string_view>& items) {
  // The joining word goes before the last item only when there is one before it, so a single item
  // stands alone and an empty list gives an empty text.
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " " + Words::of("learned|and") + " " : ", ";
    out += named(items[i]);
  }
  return out;
}

void setText(const MovieClip& mc, const std::string& name, const std::string& text) {
  if (auto field = std::dynamic_pointer_cast<TextField>(mc.getChildByName(name)))
    field->setText(text);
}

}  // namespace

pzLearned::pzLearned(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("learnedMC"), &game.display),
      _buttons(
          game, *mc, {"_back", "_all", "_recent"}, [this](const std::string& name) { onTap(name); },
          pzButtons::Scan::GrownUpsScreen),
      _chart(std::make_shared<Sprite>()) {
  _chart->setMouseEnabled(false);
  mc->addChild(_chart);
}

// One pass over the report gathers the well-known items and the single strongest mix-up, and the
// choice of sentence then depends on which of the two were found. `known` and `mixed` point into
// `report`.
std::string pzLearned::sentence(const pzLearning::Report& report) {
  std::vector<const pzLearning::Item*> known;
  const pzLearning::Item* mixed = nullptr;
  std::string given;
  // Starts one below the threshold because the test is a strict "more than": with MIX_UP at 2 the
  // first mix-up needs 2 times. Of equal ones the first met stays.
  int mixes = MIX_UP - 1;
  bool played = false;
  for (const pzLearning::Item& item : report) {
    const pzLearning::Counts& c = item.counts;
    played = played || c.asked > 0;
    // With 2 wrong feeds it takes 8 right ones: 8 and 2 counts as known, 7 and 2 does not. With
    // none wrong, 3 right are enough.
    if (c.right >= KNOWN_RIGHT && c.right >= 4 * c.wrong) known.push_back(&item);
    for (const auto& [instead, times] : c.instead) {
      // Only a colour or treat is a mix-up; things that are not food are just a game.
      const auto& items = pzLearning::items();
      if (times > mixes && std::find(items.begin(), items.end(), instead) != items.end()) {
        mixed = &item;
        given = instead;
        mixes = times;
      }
    }
  }
  // The best known first, at most three.
  std::stable_sort(known.begin(), known.end(),
                   [](const auto* a, const auto* b) { return a->counts.right > b->counts.right; });
  // The sort is stable, so items with the same number of right feeds keep the report's order, also
  // where the cut at three falls between them.
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < std::min<std::size_t>(known.size(), 3); ++i)
    names.push_back(known[i]->name);

  std::string text;
  if (!names.empty() && mixed) {
    text = Words::of("Knows {known} well; often gives {given} for {asked}.");
  } else if (!names.empty()) {
    text = Words::of("Knows {known} well.");
  } else if (mixed) {
    text = Words::of("Often gives {given} for {asked}.");
  } else {
    // These two sentences have no placeholders, so they return before the filling below. `played`
    // tells a child who was asked but has no clear result yet from one who was never asked.
    return Words::of(played ? "Still learning every colour and treat."
                            : "Nothing to show yet: play a few rounds first.");
  }
  text = Words::filled(text, "{known}", listOf(names));
  if (mixed) {
    // `given` is what was fed by mistake and `mixed` the item that had been asked for; swapping
    // them would turn the sentence round.
    text = Words::filled(text, "{given}", named(given));
    text = Words::filled(text, "{asked}", named(mixed->name));
  }
  return text;
}

// Words go onto the current line while they fit. "Sait ceci ; oui" at width 9 gives "Sait ceci ;"
// and "oui": the mark may run past the width by its space and itself. An empty text gives one
// empty line.
std::vector<std::string> pzLearned::lines(const std::string& text, std::size_t width) {
  std::vector<std::string> out{""};
  std::size_t at = 0;
  while (at < text.size()) {
    // With no space left `find` gives npos, and the minimum turns that into the end of the text,
    // so the last word is taken too.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    std::string& line = out.back();
    // A mark set apart by a space (French " ;") stays with the word before it.
    const bool mark =
        word.size() == 1 && std::string_view(";:!?").find(word[0]) != std::string_view::npos;
    if (!line.empty() && !mark && line.size() + 1 + word.size() > width) {
      out.push_back(word);
    } else {
      line += (line.empty() ? "" : " ") + word;
    }
  }
  return out;
}

void pzLearned::show() {
  // Each opening starts with all play, whatever range was chosen the last time; `draw` must come
  // after this.
  _recent = false;
  draw();
  remove();
  add();
  _buttons.listen(true);
  trace("What we learned.");
}

void pzLearned::hide() {
  _buttons.listen(false);
  remove();
}

void pzLearned::onTap(const std::string& name) {
  pzButtons::click(_game);
  if (name == "_back") {
    hide();
    return;
  }
  // Besides back there are only the two range buttons, so anything but "_recent" means all play.
  // The whole chart is then drawn anew.
  _recent = name == "_recent";
  draw();
}

void pzLearned::addBubble(std::string_view item, double scale, double x, double y) {
  const auto* frames = pz::lookup(pz::BUBBLE_FRAMES, item);
  SpriteSheet* sheet = _game.bubblesSheet.get();
  // An item without an entry in the bubble table gets no picture, just as when the sheet is not
  // there; its bar is drawn all the same.
  if (!frames || !sheet) return;
  auto image = Image::make(pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT);
  sheet->drawTileOutSide(frames->right - 1, *image);
  auto bubble = std::make_shared<Bitmap>(image, true);
  bubble->setScaleX(scale);
  bubble->setScaleY(scale);
  bubble->setX(x);
  bubble->setY(y);
  _chart->addChild(bubble);
}

void pzLearned::draw() {
  const pzLearning::Report report = _recent ? pzLearning::recent() : pzLearning::allPlay();
  // Takes away the bars and bubbles of the last drawing, which would otherwise show under the new
  // ones.
  _chart->removeChildren();
  // Starts at 1, not 0, because the heights are divided by it: a report in which nothing was asked
  // gives bars of height 0.
  int most = 1;
  for (const pzLearning::Item& item : report) most = std::max(most, item.counts.asked);
  auto bars = std::make_shared<Shape>();
  // The bars go in before the bubbles, so that the bubbles lie above them.
  _chart->addChild(bars);
  for (std::size_t i = 0; i < report.size(); ++i) {
    const pzLearning::Counts& c = report[i].counts;
    // For the third item (i = 2) the column starts at 152 + 144 = 296 and the bar at 296 + 16 =
    // 312.
    const double column = CHART_X + COLUMN * static_cast<double>(i);
    const double x = column + (COLUMN - BAR_WIDTH) / 2;
    // With `most` 10 and an item asked 10 times, 6 right and 2 wrong, the heights are 126, 42 and
    // 210. BAR_MAX is a double and comes first, so the counts are not divided as integers.
    const double right = BAR_MAX * c.right / most;
    const double wrong = BAR_MAX * c.wrong / most;
    const double asked = BAR_MAX * c.asked / most;
    // The whole bar is how often it was asked; the rest of it, food that went unfed.
    bars->drawRect(x, BASELINE - asked, BAR_WIDTH, asked, 0xFFFFFF, 1);
    // Drawn over the white bar and on top of the right feeds. In that example right covers 420 up
    // to 294, wrong 294 up to 252, and white stays from 252 up to 210. The colour goes by
    // position, so the report must keep the order of `items()`.
    bars->drawRect(x, BASELINE - right - wrong, BAR_WIDTH, wrong, BAR_COLORS[i], WRONG_ALPHA);
    bars->drawRect(x, BASELINE - right, BAR_WIDTH, right, BAR_COLORS[i], 1);
    addBubble(report[i].name, REQUEST_SCALE, column, BASELINE + 6);
    // At 0.2 the bubble is 57.6 × 24, so 7 about centres it in the column of 72, and 30 above the
    // bar's top leaves a gap of 6. With no wrong feed to name, nothing is drawn.
    if (const std::string instead = c.mostInstead(); !instead.empty())
      addBubble(instead, INSTEAD_SCALE, column + 7, BASELINE - asked - 30);
  }
  // The range in use stands at full strength and the other one is dimmed, so this must follow
  // every change of `_recent`.
  for (auto [name, on] : {std::pair{"_all", !_recent}, std::pair{"_recent", _recent}}) {
    if (auto button = _buttons.get(name)) button->setAlpha(on ? 1 : 0.5);
  }
  const auto shown = lines(sentence(report), SENTENCE_WIDTH);
  for (std::size_t i = 0; i < SENTENCE_LINES; ++i)
    setText(*mc, "sentence" + std::to_string(i + 1), i < shown.size() ? shown[i] : "");
  // Lines past the second have no field and are not shown; the trace tells that a translation or a
  // long list needs shortening.
  if (shown.size() > SENTENCE_LINES) trace("ERROR - What we learned: the sentence is too long");
}

}  // namespace zz
