// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "Language.hpp"
#include "SoundRecipes.hpp"

namespace assetgen {

namespace {

// A clip's group and number: "level19" is ("level", 19).
std::pair<std::string, int> split(std::string_view clip) {
  std::size_t digits = clip.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(clip[digits - 1]))) --digits;
  int number = digits < clip.size() ? std::stoi(std::string(clip.substr(digits))) : 0;
  return {std::string(clip.substr(0, digits)), number};
}

// The first file number of each request group, where a group does not start at 1.
int firstNumber(const std::string& group) { return group == "orange" ? 2 : 1; }

}  // namespace

std::optional<SpokenLine> spokenLineFor(std::string_view clip, const Language& language) {
  auto [group, number] = split(clip);
  auto lines = language.spoken.find(group);
  if (lines == language.spoken.end() || number < 1) return std::nullopt;

  static const std::array<std::string_view, 10> REQUESTS = {
      "red", "blue", "brown", "yellow", "orange", "green", "juice", "candy", "popsicle", "cake"};
  if (std::ranges::find(REQUESTS, group) != REQUESTS.end()) {
    // green has the files 1 and 3: the second is still its second way of asking
    int turn = group == "green" ? (number == 1 ? 0 : 2) : number - firstNumber(group);
    return SpokenLine{lines->second[static_cast<std::size_t>(turn) % lines->second.size()], 0.75};
  }
  if (number > static_cast<int>(lines->second.size())) return std::nullopt;
  // Getting sleepy and saying goodnight are said softly.
  const bool calm = group == "sleepy" || group == "goodnight";
  double excitement = calm ? 0.2 : group == "no" ? 0.4 : 0.85;
  return SpokenLine{lines->second[static_cast<std::size_t>(number - 1)], excitement};
}

}  // namespace assetgen
