#include <array>
#include <cctype>
#include <map>
#include <vector>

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

std::string capitalised(std::string word) {
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

// The ways a creature asks for a colour or a treat; a group's files take them in turn.
std::string request(const std::string& name, int turn) {
  static const std::map<std::string, std::string> WITH_ARTICLE = {{"popsicle", "a popsicle"}};
  bool treat = name == "juice" || name == "candy" || name == "popsicle" || name == "cake";
  std::string some = WITH_ARTICLE.count(name) ? WITH_ARTICLE.at(name) : name;
  switch (turn % 5) {
    case 0: return capitalised(name) + "!";
    case 1: return "I want " + some + "!";
    case 2: return capitalised(name) + ", please!";
    case 3: return (treat ? "Yummy " : "Something ") + name + "!";
    default: return "Give me " + some + "!";
  }
}

// The first file number of each request group, where a group does not start at 1.
int firstNumber(const std::string& group) { return group == "orange" ? 2 : 1; }

}  // namespace

std::optional<SpokenLine> spokenLineFor(std::string_view clip) {
  auto [group, number] = split(clip);

  static const std::array<std::string, 10> REQUESTS = {
      "red", "blue", "brown", "yellow", "orange", "green", "juice", "candy", "popsicle", "cake"};
  for (const std::string& name : REQUESTS)
    if (group == name && number > 0) {
      // green has the files 1 and 3: the second is still its second way of asking
      int turn = group == "green" ? (number == 1 ? 0 : 2) : number - firstNumber(group);
      return SpokenLine{request(name, turn), 0.75};
    }

  static const std::map<std::string, std::vector<std::string>> LINES = {
      {"happy", {"Yay!", "Yippee!", "Hooray!", "Woo hoo!"}},
      {"no", {"No!", "Nope!", "Uh uh!", "Yuck!"}},
      {"level", {"Great!", "Super!", "Well done!", "Awesome!", "Fantastic!", "Yummy!",
                 "Wonderful!", "Amazing!", "Brilliant!", "Hooray!", "You did it!", "Excellent!",
                 "Cool!", "Perfect!", "Wow!", "So good!", "Terrific!", "Bravo!", "Good job!",
                 "Marvellous!", "Yay! Next level!"}},
      {"combo", {"Combo!", "Double!", "Triple!", "Super!", "Wow!", "Mega combo!",
                 "Awesome combo!", "Crazy!", "Amazing!", "Ultra combo!"}},
      {"ananas", {"Pineapple!", "Yummy pineapple!", "Mmm, pineapple!"}},
      {"banana", {"Banana!", "Yummy banana!"}},
      {"baseball", {"A baseball?"}},
      {"chips", {"Crunchy chips!"}},
      {"coffee", {"Coffee? Hmm!"}},
      {"kiwi", {"Kiwi!"}},
      {"lollypop", {"Lollipop!", "Sweet lollipop!"}},
      {"tomato", {"Tomato!", "Juicy tomato!"}},
      {"grapes", {"Grapes!"}},
      {"pepper", {"Pepper!", "Crunchy pepper!", "Spicy pepper!"}},
      {"strawberry", {"Strawberry!", "Yummy strawberry!", "Mmm, strawberry!"}},
      {"watermelon", {"Watermelon!", "Juicy watermelon!", "Mmm, watermelon!"}},
      {"carrot", {"Carrot!", "Crunchy carrot!", "Yummy carrot!"}},
      {"askGrownUp", {"Ask a grown-up to help!"}},
  };
  auto found = LINES.find(group);
  if (found == LINES.end() || number < 1 || number > static_cast<int>(found->second.size()))
    return std::nullopt;
  double excitement = group == "no" ? 0.4 : 0.85;
  return SpokenLine{found->second[number - 1], excitement};
}

}  // namespace assetgen
