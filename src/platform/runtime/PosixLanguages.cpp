// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/PosixLanguages.hpp"

#include <algorithm>
#include <string_view>

namespace zz {

namespace {

// "pt_BR.UTF-8@euro" as "pt-BR"; "C.UTF-8" and "POSIX" as "en"; empty as empty.
std::string codeOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return "en";
  std::string code(locale);
  if (const auto bar = code.find('_'); bar != std::string::npos) code[bar] = '-';
  return code;
}

}  // namespace

std::vector<std::string> posixLanguages(const std::function<const char*(const char*)>& variable) {
  auto value = [&variable](const char* name) {
    const char* set = variable(name);
    return std::string_view(set ? set : "");
  };
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = value(name);
    if (!locale.empty()) break;
  }
  const std::string localeCode = codeOf(locale);
  std::vector<std::string> languages;
  // Under the C locale the system's programs speak English, whatever the list asks.
  if (localeCode != "en") {
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
      const std::size_t end = std::min(list.find(':'), list.size());
      if (std::string code = codeOf(list.substr(0, end)); !code.empty())
        languages.push_back(std::move(code));
      list.remove_prefix(std::min(end + 1, list.size()));
    }
  }
  if (!localeCode.empty()) languages.push_back(localeCode);
  return languages;
}

}  // namespace zz
