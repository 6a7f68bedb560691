// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/pzLearning.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {
namespace {

// Answers are counted by item index in one static set of tables and merged into stored text later.
// right(), wrong() and missed() raise the counters; save() parses the stored text, drops old days,
// adds the counters under "all" and under today, clears them and writes the text back. allPlay()
// and recent() save first and then add up the stored periods into a Report. parse() and format()
// mirror each other, so a change to the line layout must be made in both.
constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;
constexpr std::string_view ALL = "all";

std::array<std::string_view, pzLearning::ITEM_NUM> makeItems() {
  std::array<std::string_view, pzLearning::ITEM_NUM> all{};
  // The treats are copied in from where the colours ended. ITEM_NUM is the sum of both sizes, so
  // the array is filled exactly.
  auto end = std::copy(pz::BUBBLE_COLORS.begin(), pz::BUBBLE_COLORS.end(), all.begin());
  std::copy(pz::BUBBLE_OBJECTS.begin(), pz::BUBBLE_OBJECTS.end(), end);
  return all;
}

// ITEM_NUM itself is the index of NOT_FOOD, so NONE is one beyond it, and a single test against
// ITEM_NUM tells real items from both.
constexpr std::size_t NONE = pzLearning::ITEM_NUM + 1;

// The item's place in items(), NONE when it is none; NOT_FOOD comes after the items.
std::size_t indexOf(std::string_view name) {
  const auto& all = pzLearning::items();
  const auto at = std::find(all.begin(), all.end(), name);
  if (at != all.end()) return static_cast<std::size_t>(at - all.begin());
  return name == pzLearning::NOT_FOOD ? pzLearning::ITEM_NUM : NONE;
}

bool isItem(std::string_view name) { return indexOf(name) < pzLearning::ITEM_NUM; }

// The answers since the last save, in fixed tables: counting allocates nothing.
struct Unsaved {
  std::array<int, pzLearning::ITEM_NUM> asked{}, right{}, wrong{};
  // One row per item asked, with one column more than there are items: the last one counts
  // NOT_FOOD.
  std::array<std::array<int, pzLearning::ITEM_NUM + 1>, pzLearning::ITEM_NUM> instead{};
  bool any = false;
};

Unsaved& unsaved() {
  static Unsaved u;
  return u;
}

// The item asked, or NONE with a trace line.
std::size_t askedIndex(std::string_view asked) {
  const std::size_t i = indexOf(asked);
  // NOT_FOOD fails this test too, since it can be given but not asked for.
  if (i < pzLearning::ITEM_NUM) return i;
  trace("pzLearning: \"" + std::string(asked) + "\" is not a colour or treat; not counted");
  return NONE;
}

bool readCount(std::string_view word, int& into) {
  const auto* end = word.data() + word.size();
  auto [at, ec] = std::from_chars(word.data(), end, into);
  // The whole word must be a number: "12x" stops before the end, an empty word or one too large
  // for int sets ec, and "-1" is refused by the last test.
  return ec == std::errc() && at == end && into >= 0;
}

// Accepts only whole words that fit 64 bits, so the std::stoll calls on period keys from parsed
// text cannot throw.
bool isDay(std::string_view word) {
  std::int64_t day = 0;
  const auto* end = word.data() + word.size();
  auto [at, ec] = std::from_chars(word.data(), end, day);
  return ec == std::errc() && at == end;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < line.size()) {
    // At the last word find() gives npos, which min() turns into the line's length. Doubled spaces
    // give an empty stretch, which is skipped.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// One stored line into `periods`; false when it is not one.
bool parseLine(std::string_view line, pzLearning::Periods& periods) {
  const auto w = words(line);
  if (w.size() < 5 || (w[0] != ALL && !isDay(w[0])) || !isItem(w[1])) return false;
  pzLearning::Counts counts;
  if (!readCount(w[2], counts.asked) || !readCount(w[3], counts.right) ||
      !readCount(w[4], counts.wrong))
    return false;
  for (std::size_t i = 5; i < w.size(); ++i) {
    const std::size_t eq = w[i].find('=');
    int times = 0;
    if (eq == 0 || eq == std::string_view::npos || !readCount(w[i].substr(eq + 1), times))
      return false;
    // The given name is not checked against the items, and a name repeated in one line has its
    // times summed.
    counts.instead[std::string(w[i].substr(0, eq))] += times;
  }
  // Reached only when the entire line was read, so a bad line leaves periods untouched. Adding
  // instead of assigning lets two lines for the same period and item sum up.
  periods[std::string(w[0])][std::string(w[1])].add(counts);
  return true;
}

pzLearning::Periods stored() { return pzLearning::parse(pzSO::getText(pzLearning::KEY)); }

pzLearning::Report reportOf(const pzLearning::Periods& periods, bool recent) {
  pzLearning::Report report{};
  const auto& names = pzLearning::items();
  for (std::size_t i = 0; i < names.size(); ++i) report[i].name = names[i];
  const std::int64_t today = recent ? pzLearning::today() : 0;
  for (const auto& [period, items] : periods) {
    // Skips "all" when recent days are wanted, and everything except "all" otherwise.
    if (recent == (period == ALL)) continue;
    if (recent) {
      const std::int64_t day = std::stoll(period);
      // The window includes today: with today 100 and 7 days, 94 to 100 count, while 93 and 101
      // are left out.
      if (day > today || day <= today - pzLearning::RECENT_DAYS) continue;
    }
    for (pzLearning::Item& item : report) {
      if (auto found = items.find(item.name); found != items.end()) item.counts.add(found->second);
    }
  }
  return report;
}

}  // namespace

const std::array<std::string_view, pzLearning::ITEM_NUM>& pzLearning::items() {
  static const auto all = makeItems();
  return all;
}

std::string pzLearning::Counts::mostInstead() const {
  std::string most;
  int times = 0;
  for (const auto& [given, n] : instead) {
    if (n > times) {
      most = given;
      times = n;
    }
  }
  return most;
}

void pzLearning::Counts::add(const Counts& other) {
  asked += other.asked;
  right += other.right;
  wrong += other.wrong;
  for (const auto& [given, n] : other.instead) instead[given] += n;
}

std::int64_t pzLearning::today() {
  // Rounds down to whole days: 86,399,999 ms is still day 0 and 86,400,000 ms is day 1.
  return static_cast<std::int64_t>(std::floor(Runtime::current().clock().wallTime() / DAY_MS));
}

void pzLearning::right(std::string_view asked) {
  const std::size_t i = askedIndex(asked);
  if (i == NONE) return;
  Unsaved& u = unsaved();
  ++u.asked[i];
  ++u.right[i];
  u.any = true;
}

void pzLearning::wrong(std::string_view asked, std::string_view given) {
  const std::size_t i = askedIndex(asked);
  const std::size_t g = indexOf(given);
  // Both names are checked before any counter moves, so a refused answer leaves no half-counted
  // entry.
  if (i == NONE) return;
  if (g == NONE) {
    trace("pzLearning: \"" + std::string(given) +
          "\" is not a colour, treat or thing; not counted");
    return;
  }
  Unsaved& u = unsaved();
  ++u.asked[i];
  ++u.wrong[i];
  ++u.instead[i][g];
  u.any = true;
}

void pzLearning::missed(std::string_view asked) {
  const std::size_t i = askedIndex(asked);
  if (i == NONE) return;
  // Neither right nor wrong rises, which is how asked can exceed their sum.
  ++unsaved().asked[i];
  unsaved().any = true;
}

void pzLearning::save() {
  Unsaved& u = unsaved();
  if (!u.any) return;
  Periods periods = stored();
  const std::int64_t day = today();
  for (auto it = periods.begin(); it != periods.end();) {
    // Days that left the window are in "all" already.
    const bool old = it->first != ALL && std::stoll(it->first) <= day - RECENT_DAYS;
    // erase() returns the entry after the removed one, so the loop header must not advance the
    // iterator itself. On day 100, days up to 93 go, the same bound as in reportOf().
    it = old ? periods.erase(it) : std::next(it);
  }
  for (std::size_t i = 0; i < ITEM_NUM; ++i) {
    // Every kind of answer raises asked, so zero here means the item has nothing to add.
    if (u.asked[i] == 0) continue;
    Counts answers{u.asked[i], u.right[i], u.wrong[i], {}};
    for (std::size_t g = 0; g <= ITEM_NUM; ++g) {
      if (u.instead[i][g] > 0)
        answers.instead[std::string(g < ITEM_NUM ? items()[g] : NOT_FOOD)] = u.instead[i][g];
    }
    for (const std::string& period : {std::string(ALL), std::to_string(day)})
      periods[period][std::string(items()[i])].add(answers);
  }
  u = Unsaved{};
  pzSO::setText(KEY, format(periods));
}

pzLearning::Report pzLearning::allPlay() {
  save();
  return reportOf(stored(), false);
}

pzLearning::Report pzLearning::recent() {
  save();
  return reportOf(stored(), true);
}

void pzLearning::forget() {
  // The counters in memory go too; otherwise the next save would write them back to the store.
  unsaved() = Unsaved{};
  pzSO::removeKey(KEY);
}

std::vector<std::string> pzLearning::lines(const Report& report) {
  std::vector<std::string> out;
  for (const Item& item : report) {
    const Counts& c = item.counts;
    out.push_back("learning," + std::string(item.name) + "," + std::to_string(c.asked) + "," +
                  std::to_string(c.right) + "," + std::to_string(c.wrong) + "," + c.mostInstead());
  }
  return out;
}

pzLearning::Periods pzLearning::parse(std::string_view text) {
  Periods periods;
  std::size_t at = 0;
  while (at < text.size()) {
    // A last line without a newline ends at the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && !parseLine(line, periods))
      trace("pzLearning: a stored line is not counts and is left out: " + std::string(line));
  }
  return periods;
}

std::string pzLearning::format(const Periods& periods) {
  std::ostringstream out;
  // Periods come out in string order, so "10" precedes "9" and day numbers precede "all"; parse()
  // does not depend on the order.
  for (const auto& [period, items] : periods) {
    for (const auto& [name, c] : items) {
      out << period << ' ' << name << ' ' << c.asked << ' ' << c.right << ' ' << c.wrong;
      for (const auto& [given, n] : c.instead) out << ' ' << given << '=' << n;
      out << '\n';
    }
  }
  return out.str();
}

}  // namespace zz
