// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/PosixLanguages.hpp"

namespace {

using zz::posixLanguages;

// Feeds posixLanguages small environments through a lookup function and compares the tags it
// returns, in order of preference. The colon-separated LANGUAGE list comes first, skipping empty
// entries, then the first non-empty one of LC_ALL, LC_MESSAGES and LANG. Endings such as .UTF-8
// and @euro are dropped and _ becomes -, so pt_BR gives pt-BR. A C locale gives en alone, even
// with LANGUAGE set.
TEST(PosixLanguages, FollowTheListThenTheFirstLocaleSetAndTakeCAsEnglish) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
  };
  const Case CASES[] = {
      {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "en_US.UTF-8"}}, {"pt-BR", "en", "en-US"}},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, {"es-ES"}},
      {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"it-IT"}},
      {{{"LC_ALL", "fr_FR@euro"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"fr-FR"}},
      // An empty variable is one not set.
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
      {{{"LANGUAGE", "de::fr"}}, {"de", "fr"}},
      {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {"en"}},
      {{{"LANG", "POSIX"}}, {"en"}},
      {{}, {}},
  };
  for (const Case& c : CASES) {
    // Answers like getenv, with null for a variable that is not set. The returned pointer stays
    // valid because the map in c is not changed.
    const auto variable = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(posixLanguages(variable), c.languages) << described;
  }
}

}  // namespace
