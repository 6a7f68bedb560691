// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks and shows, chosen once at start: its packaged files (pictures
// with words, spoken clips) come from lang/<code>/, and the words the game sets with its font
// from that language's table, "words.txt" (one line each: the English, a tab, the words shown;
// lines starting with '#' are comments).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

class Words {
 public:
  Words() = delete;

  // The languages the game speaks, by their codes.
  static constexpr std::array<std::string_view, 12> LANGUAGES = {
      "en", "fr", "de", "es", "it", "pt", "nl", "sv", "da", "nb", "pl", "fi"};

  // Each language's name in itself, in the order of LANGUAGES: what a parent looks for.
  static constexpr std::array<std::string_view, 12> NAMES = {
      "English",    "Français", "Deutsch", "Español",      "Italiano", "Português",
      "Nederlands", "Svenska",  "Dansk",   "Norsk bokmål", "Polski",   "Suomi"};

  static bool speaks(std::string_view code);
  // The name of `code` in itself ("Français"); the code itself when the game does not speak it.
  static std::string_view nameOf(std::string_view code);
  // The language after `code` in LANGUAGES, round to the first again.
  static std::string_view after(std::string_view code);
  // The language to use: `stored` when the game speaks it (a choice made before), else the
  // first of `preferred` (the system's languages, best first, such as "pt-BR" or "de") whose
  // language the game speaks, else English.
  static std::string choose(std::string_view stored, const std::vector<std::string>& preferred);

  // Speaks `code` (one of LANGUAGES) from now on: sets the packaged-file lookup, reads the
  // language's table and traces "Language: <code>". A missing or unreadable table leaves the
  // English words, with a trace line.
  static void use(std::string_view code);
  static const std::string& language();
  // Back to English and the files at the package's root, without a trace line (the end of a
  // run that the same process may follow with another).
  static void reset();

  // The words shown for `english` in the language in use; `english` itself when the table
  // has none. A key may start with a context that tells two uses of one English word apart
  // ("learned|red", the colour as a sentence names it): English shows what follows the '|'.
  static std::string of(std::string_view english);
  // `text` (words of the table) with its `slot` ("{points}") replaced by `with`: each
  // translation puts the slot where its own word order wants it.
  static std::string filled(std::string text, std::string_view slot, const std::string& with);
};

}  // namespace zz
