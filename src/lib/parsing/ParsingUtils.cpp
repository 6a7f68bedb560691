// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/ParsingUtils.hpp"

#include <cmath>

#include "core/NumberChars.hpp"
#include "lib/utils/ASUtils.hpp"
#include "lib/utils/TextUtils.hpp"

namespace zz::ParsingUtils {
namespace {

// Reads numbers, colours and durations character by character, with doubles as results so that
// not-a-number can mark a failure. toInt checks the whole text and leaves the value to
// wholeAtStart; toUInt and parseColor each narrow the result of the reader before them, calling it
// with raise off so that a failure is reported once, through fail. parseDuration cuts its text
// with split and reads the fraction with decimalAtStart.
constexpr double INF = std::numeric_limits<double>::infinity();

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of one character as a digit of any radix up to 36, or 36 when it is none.
int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 36;
}

double fail(double errorValue, bool raise) {
  return ASUtils::errorValue(errorValue, raise).asNumber();
}

// Digits 0-9 only, as one decimal whole number (a field of a duration).
double decimalDigits(std::string_view digits) {
  // The caller must have checked that the text holds digits alone, as parseDuration does.
  double v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

double decimalAtStart(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i < n && text[i] == 'I' && text.substr(i).starts_with("Infinity"))
    return negative ? -INF : INF;

  // Scan the longest number, noting where its first significant digit stands so that a
  // reading out of the range of reals can tell an overflow from an underflow.
  const std::size_t start = i;
  bool anyDigit = false;
  long magnitude = 0;  // decimal position of the first significant digit
  bool significant = false;
  while (i < n && isDigit(text[i])) {
    anyDigit = true;
    if (text[i] != '0') significant = true;
    if (significant) ++magnitude;
    ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) {
      anyDigit = true;
      if (!significant && text[i] != '0') significant = true;
      // Each leading zero of the fraction lowers the position: "0.001" ends at -2.
      if (!significant) --magnitude;
      ++i;
    }
  }
  if (!anyDigit) return NOT_A_NUMBER;
  std::size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent counts only if it has a digit: in "5em" the end stays after the 5.
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    if (j < n && isDigit(text[j])) {
      long exponent = 0;
      while (j < n && isDigit(text[j])) {
        // The cap keeps a long run of exponent digits from overflowing, and lies far beyond the
        // range of doubles.
        exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
        ++j;
      }
      magnitude += negativeExponent ? -exponent : exponent;
      end = j;
    }
  }
  double value = 0;
  auto [ptr, ec] = readDouble(text.data() + start, text.data() + end, value);
  // "1e400" has position 401 and gives infinity; "1e-400" has -399 and gives zero.
  if (ec == std::errc::result_out_of_range) value = magnitude > 0 ? INF : 0.0;
  return negative ? -value : value;
}

double wholeAtStart(std::string_view text, double radix) {
  // A radix that is not a number counts as 0 and so as 10; 16.9 counts as 16.
  double r = std::isnan(radix) ? 0 : std::trunc(radix);
  if (r == 0) r = 10;
  if (r < 2 || r > 36) return NOT_A_NUMBER;
  const int base = static_cast<int>(r);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  bool anyDigit = false;
  for (; i < text.size(); ++i) {
    int d = digitValue(text[i]);
    // digitValue gives 36 for any other character, which is never below the base, so that ends the
    // run too.
    if (d >= base) break;
    // "ff" in base 16 goes to 15, then 15 * 16 + 15 = 255. Very long runs lose precision instead
    // of overflowing an integer.
    value = value * base + d;
    anyDigit = true;
  }
  if (!anyDigit) return NOT_A_NUMBER;
  return negative ? -value : value;
}

double toInt(std::string_view text, double radix, bool raise) {
  if (radix > 36) return fail(NOT_A_NUMBER, raise);
  std::string t = TextUtils::trim(text);
  if (t.empty()) return fail(NOT_A_NUMBER, raise);
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Every character must be a digit the radix can write, letters only above radix 10; a digit
  // too large for a small radix ends the number rather than failing it.
  const int highestLetter = radix > 10 ? static_cast<int>(radix) - 11 : -1;
  std::size_t from = t[0] == '+' || t[0] == '-' ? 1 : 0;
  for (std::size_t i = from; i < t.size(); ++i) {
    char c = t[i];
    // For radix 16 highestLetter is 5, so a to f pass; at -1 no letter does.
    bool letter = c >= 'a' && c - 'a' <= highestLetter;
    if (!isDigit(c) && !letter) return fail(NOT_A_NUMBER, raise);
  }
  double v = wholeAtStart(t, radix);
  // A sign alone, or "9" in radix 8, passes the character check but has no digit to read.
  return std::isnan(v) ? fail(NOT_A_NUMBER, raise) : v;
}

double toUInt(std::string_view text, double radix, bool raise) {
  double v = toInt(text, radix, false);
  if (std::isnan(v) || v < 0) return fail(NOT_A_NUMBER, raise);
  return v + 0.0;  // minus zero reads as zero
}

double parseColor(std::string_view text, bool raise) {
  std::string compact;
  for (char c : text)
    if (!isSpace(c)) compact += c;
  if (compact.size() < 2 || compact[0] != '#') return fail(NOT_A_NUMBER, raise);
  double v = toUInt(std::string_view(compact).substr(1), 16, false);
  if (std::isnan(v) || v > 0xFFFFFF) return fail(NOT_A_NUMBER, raise);
  return v;
}

double parseDuration(std::string_view text, std::string_view separator,
                     std::string_view fractionSeparator, double errorValue, bool raise) {
  std::vector<std::string> fields = split(text, separator);
  if (separator != fractionSeparator) {
    // split never returns an empty list, so back() and last[0] exist.
    std::vector<std::string> last = split(fields.back(), fractionSeparator);
    if (last.size() > 2) return fail(errorValue, raise);
    fields.back() = last[0];
    fields.push_back(last.size() == 2 ? last[1] : "0");
  }
  // Four weights and the fraction make five fields, so this limit also keeps the index into
  // WEIGHTS in range.
  if (fields.size() > 5) return fail(errorValue, raise);
  for (std::string& f : fields) {
    f = TextUtils::trim(f);
    // An empty field counts as zero: ":30" is 30 seconds.
    if (f.empty()) f = "0";
    for (char c : f)
      if (!isDigit(c)) return fail(errorValue, raise);
  }
  static constexpr double WEIGHTS[] = {1, 60, 3600, 86400};
  // The fraction stays text so that its leading zeros count: "5.05" adds 0.05.
  std::string fraction = "0.";
  fraction += fields.back();
  double seconds = decimalAtStart(fraction);
  // Whole fields are taken from the right: "1:02:03.5" gives 0.5 + 3 + 2 * 60 + 1 * 3600 = 3723.5.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i)
    seconds += decimalDigits(fields[fields.size() - 2 - i]) * WEIGHTS[i];
  return seconds;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty() && !text.empty()) {
    for (char c : text) pieces.emplace_back(1, c);
    return pieces;
  }
  if (separator.empty()) return {std::string()};
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos;
       from = at + separator.size())
    pieces.emplace_back(text.substr(from, at - from));
  // The rest is a piece even when empty: "a:" cut at ":" gives "a" and "".
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace zz::ParsingUtils
