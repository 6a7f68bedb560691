// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/Words.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "lib/utils/TextUtils.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

// Holds the language in use and its table of words in one process-wide state that use() fills,
// of() looks up and reset() empties. use() reads the packaged table, checks that it is text and
// parses it into the map; any failure leaves the map empty, so lookups fall back to the English
// key. choose() only picks a code and changes nothing, so its result has to be passed to use().
struct Table {
  std::string language = "en";
  std::map<std::string, std::string, std::less<>> words;
};

Table& table() {
  static Table t;
  return t;
}

std::map<std::string, std::string, std::less<>> parse(std::string_view text) {
  std::map<std::string, std::string, std::less<>> words;
  while (!text.empty()) {
    // A last line without a newline ends at the end of the text; the next min keeps the removal
    // within it.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Lines ending in CR LF would otherwise carry the carriage return into the shown words.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    // emplace keeps the first entry when a key comes twice. Only the first tab splits, so later
    // ones stay in the shown words.
    words.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return words;
}

// Why bytes are no table of words: empty, or not text (a zero byte, or not UTF-8).
std::string unreadable(std::string_view bytes) {
  if (bytes.empty()) return "the file is empty";
  if (bytes.find('\0') != std::string_view::npos || !TextUtils::validUtf8(bytes))
    return "not text (binary or not UTF-8)";
  return {};
}

}  // namespace

bool Words::speaks(std::string_view code) {
  return std::find(LANGUAGES.begin(), LANGUAGES.end(), code) != LANGUAGES.end();
}

std::string_view Words::nameOf(std::string_view code) {
  const auto at = std::find(LANGUAGES.begin(), LANGUAGES.end(), code);
  return at == LANGUAGES.end() ? code : NAMES[static_cast<std::size_t>(at - LANGUAGES.begin())];
}

std::string_view Words::after(std::string_view code) {
  const auto at = std::find(LANGUAGES.begin(), LANGUAGES.end(), code);
  // The last code and an unknown one both lead to the first language, so at + 1 is read only where
  // it exists.
  return at == LANGUAGES.end() || at + 1 == LANGUAGES.end() ? LANGUAGES.front() : *(at + 1);
}

std::string Words::choose(std::string_view stored, const std::vector<std::string>& preferred) {
  if (speaks(stored)) return std::string(stored);
  for (const std::string& locale : preferred) {
    // "pt-BR" is cut to "pt"; without a separator find_first_of gives npos and the whole locale
    // stays.
    std::string code = locale.substr(0, locale.find_first_of("-_"));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (speaks(code)) return code;
  }
  return "en";
}

void Words::use(std::string_view code) {
  Table& t = table();
  t.language = speaks(code) ? std::string(code) : "en";
  // Emptied before the read, so a failed one shows English and not the previous language's words.
  // The language itself stays the chosen one even then.
  t.words.clear();
  PackagedFiles::setLanguage(t.language);
  trace("Language: " + t.language);
  // The language's own table, never the English one beside it in its place.
  const std::string path = t.language == "en" ? "words.txt" : "lang/" + t.language + "/words.txt";
  PackagedFiles::Content file = PackagedFiles::read(path);
  // Each check runs only while the file is still good, so the trace gives the first reason found.
  if (file.ok()) file.failure = unreadable(file.bytes);
  if (file.ok()) t.words = parse(file.bytes);
  if (file.ok() && t.words.empty()) file.failure = "no line of words in it";
  if (!file.ok()) trace("ERROR - " + path + ": " + file.failure + "; the words stay English");
}

const std::string& Words::language() { return table().language; }

void Words::reset() {
  table() = Table{};
  PackagedFiles::setLanguage({});
}

std::string Words::filled(std::string text, std::string_view slot, const std::string& with) {
  // Only the first occurrence of the slot is replaced; a text without it comes back unchanged.
  if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), with);
  return text;
}

// Without a '|', find gives npos, and npos + 1 wraps to 0, so the whole key is returned;
// "learned|red" starts at 8 and gives "red".
std::string Words::of(std::string_view english) {
  const auto& words = table().words;
  auto found = words.find(english);
  if (found != words.end()) return found->second;
  // Without its context, as English shows it.
  return std::string(english.substr(english.find('|') + 1));
}

}  // namespace zz
