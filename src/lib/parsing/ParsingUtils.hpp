// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readings of numbers, colours and durations from configuration texts, behind the XML reader's
// converters. On failure each gives not-a-number (parseDuration: its error value) or, with the
// raise flag, throws a zz::Error with an empty message.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zz::ParsingUtils {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The decimal number at the start of text: leading white space skipped, then an optional sign
// and either the word Infinity or digits with an optional point and fraction (one digit at
// least) and an optional exponent. What follows is ignored ("12px" is 12, "0x1F" is 0); NaN when
// the text does not start so.
double decimalAtStart(std::string_view text);

// The whole number at the start of text in radix: an optional sign, then the longest run of
// digits of that radix (0-9, then a-z in either case). NaN without a digit. Radix 0 means 10;
// 1, or above 36, gives NaN. Leading zeros do not change the radix ("08" is eight).
double wholeAtStart(std::string_view text, double radix = 10);

// A whole number written alone: the text is trimmed (one white-space character at each end)
// and lower-cased, then must be an optional sign followed only by 0-9 and, above radix 10, the
// letters of the radix; the value is the whole number at the start ("19" in radix 8 is 1).
// Fails for a radix above 36, an empty text, any other character, or no digit of the radix.
double toInt(std::string_view text, double radix = 10, bool raise = false);
// toInt, failing also for a negative result (minus zero reads as zero).
double toUInt(std::string_view text, double radix = 10, bool raise = false);

// "#" and hexadecimal digits, white space anywhere ignored, up to FFFFFF; the value as written
// ("#fff" is 4095, not white).
double parseColor(std::string_view text, bool raise = false);

// Seconds from "[[[[days:]hours:]minutes:]seconds][.fraction]" (fields not range-checked: "1:75"
// is 135). Fails for more than five fields with the fraction, more than one fraction separator,
// or a character other than 0-9 in a field. When both separators are the same, the last field
// is the fraction ("1:30" is then 1.3).
double parseDuration(std::string_view text, std::string_view separator = ":",
                     std::string_view fractionSeparator = ".", double errorValue = NOT_A_NUMBER,
                     bool raise = false);

// text cut at every separator, empty pieces kept; an empty separator cuts between characters.
// Never empty: an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace zz::ParsingUtils
