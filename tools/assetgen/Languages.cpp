// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <set>
#include <stdexcept>

#include "Language.hpp"
#include "PoFile.hpp"

namespace assetgen {

namespace fs = std::filesystem;

// For English, "learned|red" has its bar at 7 and gives "red". A key without a bar gives npos, and
// npos + 1 wraps to 0, so the whole key is returned.
std::string Language::text(const std::string& english) const {
  // English shows the key itself, without the context a key may start with ("learned|red").
  if (this->english()) return english.substr(english.find('|') + 1);
  auto found = written.find(english);
  if (found == written.end())
    throw std::runtime_error("no " + code + " words for \"" + english + "\"");
  return found->second;
}

namespace {

// A spoken line's context: "spoken: red 2", the second line of the group "red".
constexpr std::string_view SPOKEN = "spoken: ";
// A written message whose context is one of these is looked up by the game under
// "<context>|<English>": the same English, used apart ("learned|red", the colour as the
// sentence under the chart names it). Every other context only says where the words show.
const std::set<std::string, std::less<>> KEY_CONTEXTS = {"learned"};

std::string where(const PoFile& file, const PoMessage& message) {
  return file.path.filename().string() + ":" + std::to_string(message.line) + ": ";
}

// Files the message under `language`: a spoken line in its group's place, else a written word.
void file(Language& language, const PoFile& from, const PoMessage& message,
          const std::string& words) {
  // Splits at the last space, so a group name may itself hold spaces: "red 2" gives group "red"
  // and number 2. With no space, or no digits after it, the number stays 0 and is refused below.
  if (message.context.starts_with(SPOKEN)) {
    const std::string_view rest = std::string_view(message.context).substr(SPOKEN.size());
    const std::size_t space = rest.rfind(' ');
    int number = 0;
    if (space != std::string_view::npos)
      number = std::atoi(std::string(rest.substr(space + 1)).c_str());
    if (number < 1)
      throw std::runtime_error(where(from, message) +
                               "a spoken line's context is \"spoken: GROUP N\"");
    std::vector<std::string>& lines = language.spoken[std::string(rest.substr(0, space))];
    if (lines.size() < static_cast<std::size_t>(number)) lines.resize(number);
    lines[number - 1] = words;
    return;
  }
  const std::string key =
      KEY_CONTEXTS.contains(message.context) ? message.context + "|" + message.id : message.id;
  // Contexts outside KEY_CONTEXTS are not part of the key, so the same English under two such
  // contexts collides and throws here.
  if (!language.written.emplace(key, words).second)
    throw std::runtime_error(where(from, message) + "\"" + key + "\" is written twice");
}

// Each template message is filed with its own id as its words. text() does not read these written
// entries for English, but filing them still catches keys that clash in the template.
Language english(const PoFile& pot) {
  Language language{"en", pot.header.contains("X-Voice") ? pot.header.at("X-Voice") : "", {}, {}};
  for (const PoMessage& message : pot.messages) file(language, pot, message, message.id);
  for (const auto& [group, lines] : language.spoken)
    if (std::ranges::any_of(lines, [](const std::string& l) { return l.empty(); }))
      throw std::runtime_error(pot.path.filename().string() + ": the group \"" + group +
                               "\" misses a line");
  return language;
}

// The slots of `text` that the game fills ("{points}", "{known}"), each once.
std::set<std::string> slotsOf(std::string_view text) {
  std::set<std::string> slots;
  // Searching on from just after each opening brace finds every slot, and an unclosed brace ends
  // the search. As a set, the result ignores order and repeats, so a translation may move a slot
  // within its sentence.
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    slots.emplace(text.substr(open, close - open + 1));
  }
  return slots;
}

// First checks every message of the translation by itself, then walks the template to pair the
// two, so that both missing and surplus messages are found.
Language translation(const PoFile& po, const PoFile& pot) {
  auto header = [&po](const char* field) {
    auto found = po.header.find(field);
    if (found == po.header.end() || found->second.empty())
      throw std::runtime_error(po.path.filename().string() + ": the header has no " + field);
    return found->second;
  };
  Language language{header("Language"), header("X-Voice"), {}, {}};
  // The file name must agree with the header, fr.po with "fr", because the code also names the
  // output folder.
  if (po.path.stem() != language.code)
    throw std::runtime_error(po.path.filename().string() + ": its Language is " + language.code);
  // Holds pointers into po.messages, which stays unchanged for the whole call. The key includes
  // the context, so equal English in two places needs two translations.
  std::map<std::pair<std::string, std::string>, const PoMessage*> translated;
  for (const PoMessage& message : po.messages) {
    if (message.fuzzy)
      throw std::runtime_error(where(po, message) + "\"" + message.id +
                               "\" is fuzzy: a translator must confirm it");
    if (message.str.empty())
      throw std::runtime_error(where(po, message) + "\"" + message.id + "\" is not translated");
    if (slotsOf(message.str) != slotsOf(message.id))
      throw std::runtime_error(where(po, message) + "\"" + message.str +
                               "\" must keep the slots of \"" + message.id + "\" as they are");
    translated[{message.context, message.id}] = &message;
  }
  for (const PoMessage& message : pot.messages) {
    auto found = translated.find({message.context, message.id});
    if (found == translated.end())
      throw std::runtime_error(po.path.filename().string() + ": no translation of \"" + message.id +
                               "\" (" + message.context + ")");
    file(language, po, *found->second, found->second->str);
    // Matched messages leave the map, so whatever remains after the loop has no counterpart in the
    // template.
    translated.erase(found);
  }
  if (!translated.empty()) {
    const PoMessage& extra = *translated.begin()->second;
    throw std::runtime_error(where(po, extra) + "\"" + extra.id + "\" is not in the template");
  }
  return language;
}

// The one list that loadLanguages fills and languages() hands out.
std::vector<Language>& loaded() {
  static std::vector<Language> all;
  return all;
}

}  // namespace

void loadLanguages(const fs::path& folder) {
  const PoFile pot = readPoFile(folder / "zibzib.pot");
  std::vector<Language> all = {english(pot)};
  std::vector<fs::path> translations;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".po") translations.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes the order of languages the same on
  // every run.
  std::ranges::sort(translations);
  for (const fs::path& path : translations) all.push_back(translation(readPoFile(path), pot));
  // Replaced only after every file has passed its checks, so a throw above leaves the earlier list
  // as it was. Replacing it invalidates references that languages() gave out before.
  loaded() = std::move(all);
}

const std::vector<Language>& languages() {
  // Empty can only mean not loaded, since a successful load holds at least English.
  if (loaded().empty()) throw std::logic_error("the languages are read before they are used");
  return loaded();
}

// Relies on loadLanguages putting English at the front, ahead of the sorted translations.
const Language& englishLanguage() { return languages().front(); }

}  // namespace assetgen
