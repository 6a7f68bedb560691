// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game sets with its font at run time: every text of the clip libraries and
// the few the game writes itself, in a plain table the game reads at start.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>

#include "Language.hpp"
#include "SheetWriters.hpp"
#include "Text.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Words the game puts together itself: "Combo: +40", the gate's digits ("four, nine, two"),
// the sentence under the learning chart and the names it puts in it, the corner's play time
// ("15 min", "No limit") and its scan pace ("1.5 s").
const char* const GAME_WORDS[] = {"Combo: +{points}",
                                  "zero",
                                  "one",
                                  "two",
                                  "three",
                                  "four",
                                  "five",
                                  "six",
                                  "seven",
                                  "eight",
                                  "nine",
                                  "No limit",
                                  "min",
                                  "1 s",
                                  "1.5 s",
                                  "2 s",
                                  "3 s",
                                  "Knows {known} well.",
                                  "Often gives {given} for {asked}.",
                                  "Knows {known} well; often gives {given} for {asked}.",
                                  "Still learning every colour and treat.",
                                  "Nothing to show yet: play a few rounds first.",
                                  "learned|and",
                                  "learned|red",
                                  "learned|blue",
                                  "learned|brown",
                                  "learned|yellow",
                                  "learned|orange",
                                  "learned|green",
                                  "learned|juice",
                                  "learned|candy",
                                  "learned|popsicle",
                                  "learned|cake"};

bool hasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

void collectTexts(const pugi::xml_node& node, std::set<std::string>& into) {
  for (const pugi::xml_node& child : node.children()) {
    if (std::string(child.name()) == "text" && hasLetter(child.attribute("text").value()))
      into.insert(child.attribute("text").value());
    collectTexts(child, into);
  }
}

}  // namespace

void writeRuntimeWords(const Output& out, const Language& language) {
  std::set<std::string> words(std::begin(GAME_WORDS), std::end(GAME_WORDS));
  fs::path clips = out.sources / "clips";
  for (const fs::directory_entry& entry : fs::directory_iterator(clips)) {
    if (entry.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    if (!doc.load_file(entry.path().c_str()))
      throw std::runtime_error(entry.path().string() + ": not readable XML");
    collectTexts(doc, words);
  }
  fs::path file =
      (language.english() ? out.package : out.inLanguage(language.code).package) / "words.txt";
  fs::create_directories(file.parent_path());
  std::ofstream table(file, std::ios::binary);
  table << "# The game's own words in " << language.code
        << ": the English, a tab, the words shown\n";
  for (const std::string& english : words) {
    const std::string shown = language.text(english);
    Text::requireLetters(shown);  // the game sets them in the same face
    table << english << '\t' << shown << '\n';
  }
  if (!table.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
