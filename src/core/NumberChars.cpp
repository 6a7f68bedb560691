// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberChars.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zz {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether [p, last) starts with `word`, in any case.
bool startsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word) {
    if (p == last || lower(*p) != *word) return false;
  }
  return true;
}

// The end of the decimal number at `p`, or `p` when there is none.
const char* scanDecimal(const char* p, const char* last) {
  const char* q = p;
  bool digits = false;
  while (q != last && isDigit(*q)) ++q, digits = true;
  if (q != last && *q == '.') {
    ++q;
    while (q != last && isDigit(*q)) ++q, digits = true;
  }
  if (!digits) return p;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && isDigit(*e)) {
      while (e != last && isDigit(*e)) ++e;
      q = e;
    }
  }
  return q;
}

}  // namespace

DoubleRead readDouble(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (startsWithWord(p, last, "inf")) {
    p += startsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return {p, std::errc()};
  }
  if (startsWithWord(p, last, "nan")) {
    p += 3;
    // An optional "(chars)" of letters, digits and underscores belongs to the word.
    const char* q = p;
    if (q != last && *q == '(') {
      ++q;
      while (q != last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN()
                     : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc()};
  }
  const char* end = scanDecimal(p, last);
  if (end == p) return {first, std::errc::invalid_argument};
  // strtod reads exactly what was scanned: a copy ends it there, and the C locale the game
  // runs in keeps '.' the decimal point.
  const std::string text(first, end);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(read) || read == 0))
    return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

std::string shortestScientific(double value) {
  char buf[40];
  // printf rounds correctly at each precision, so the first one that reads back is the shortest
  // and the closest at that length; 17 significant digits always read back.
  for (int precision = 0; precision < 17; ++precision) {
    const int n = std::snprintf(buf, sizeof buf, "%.*e", precision, value);
    if (std::strtod(buf, nullptr) == value) return std::string(buf, static_cast<std::size_t>(n));
  }
  const int n = std::snprintf(buf, sizeof buf, "%.16e", value);
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace zz
