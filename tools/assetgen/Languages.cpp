// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>

#include "Language.hpp"

namespace assetgen {

std::string Language::text(const std::string& english) const {
  // English shows the key itself, without the context a key may start with ("learned|red").
  if (this->english()) return english.substr(english.find('|') + 1);
  auto found = written.find(english);
  if (found == written.end())
    throw std::runtime_error("no " + code + " words for \"" + english + "\"");
  return found->second;
}

namespace {

std::vector<Language> checked() {
  std::vector<Language> all = {englishTable(), frenchTable(),  germanTable(),
                               spanishTable(), italianTable(), portugueseTable()};
  const Language& en = all.front();
  for (const Language& language : all)
    for (const auto& [group, lines] : en.spoken) {
      auto found = language.spoken.find(group);
      if (found == language.spoken.end() || found->second.size() != lines.size())
        throw std::runtime_error(language.code + " table: the group \"" + group + "\" needs " +
                                 std::to_string(lines.size()) + " lines");
    }
  return all;
}

}  // namespace

const std::vector<Language>& languages() {
  static const std::vector<Language> all = checked();
  return all;
}

const Language& englishLanguage() { return languages().front(); }

}  // namespace assetgen
