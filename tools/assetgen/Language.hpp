// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Every word the game shows or says, in one language. English is the key of everything: the
// pictures are drawn with `text("Play on")`, the spoken clips look up their group ("red",
// "level", "banana") in `spoken`. The words come from gettext's files under po/: the template
// zibzib.pot holds the English, and <code>.po each translation (see po/README.md). English
// itself has no written table (its words are the keys) and is the only language whose files
// sit at the package's root; every other language's files go under lang/<code>/, with the
// same names.
struct Language {
  std::string code;   // "fr": the folder lang/fr/ and what the game is told
  std::string voice;  // the speech engine's voice, with the same child variant as English
                      // (the file header's X-Voice)
  std::map<std::string, std::string, std::less<>> written;
  // By clip group, the lines that the group's files take in turn: each colour and treat has
  // its five ways of asking (the bare word, "I want", "please", "something"/"yummy", "give
  // me"), the other groups one line per file.
  std::map<std::string, std::vector<std::string>, std::less<>> spoken;

  bool english() const { return code == "en"; }
  // The words for `english` in this language; throws std::runtime_error when the table lacks
  // them, so that no picture is drawn with English words in another language.
  std::string text(const std::string& english) const;
};

// Reads the template and every translation in `folder` once, before languages() is used.
// Throws std::runtime_error naming the file and message when a translation lacks a message of
// the template, leaves one untranslated or fuzzy, loses or renames one of its slots
// ("{points}"), or has one the template does not: no picture
// or clip is made from words nobody has confirmed.
void loadLanguages(const std::filesystem::path& folder);

const Language& englishLanguage();
// English first, then every translation, by code.
const std::vector<Language>& languages();

}  // namespace assetgen
