// SPDX-License-Identifier: GPL-3.0-or-later
// English: the words every other table translates. Its written words are the keys, so it has
// no written table.
#include "Language.hpp"

namespace assetgen {

Language englishTable() {
  // The written map can stay empty because Language::text answers for code "en" before it looks
  // there. The spoken map sorts by key, so the order of the groups below has no effect, but each
  // group name may appear just once. The same line may stand in several groups, as "Super!" does.
  return {
      "en",
      "en-us+f4",
      {},
      {
          {"red", {"Red!", "I want red!", "Red, please!", "Something red!", "Give me red!"}},
          {"blue", {"Blue!", "I want blue!", "Blue, please!", "Something blue!", "Give me blue!"}},
          {"brown",
           {"Brown!", "I want brown!", "Brown, please!", "Something brown!", "Give me brown!"}},
          {"yellow",
           {"Yellow!", "I want yellow!", "Yellow, please!", "Something yellow!",
            "Give me yellow!"}},
          {"orange",
           {"Orange!", "I want orange!", "Orange, please!", "Something orange!",
            "Give me orange!"}},
          {"green",
           {"Green!", "I want green!", "Green, please!", "Something green!", "Give me green!"}},
          {"juice",
           {"Juice!", "I want juice!", "Juice, please!", "Yummy juice!", "Give me juice!"}},
          {"candy",
           {"Candy!", "I want candy!", "Candy, please!", "Yummy candy!", "Give me candy!"}},
          {"popsicle",
           {"Popsicle!", "I want a popsicle!", "Popsicle, please!", "Yummy popsicle!",
            "Give me a popsicle!"}},
          {"cake", {"Cake!", "I want cake!", "Cake, please!", "Yummy cake!", "Give me cake!"}},
          {"happy", {"Yay!", "Yippee!", "Hooray!", "Woo hoo!"}},
          {"no", {"No!", "Nope!", "Uh uh!", "Yuck!"}},
          {"level", {"Great!",          "Super!",     "Well done!", "Awesome!",   "Fantastic!",
                     "Yummy!",          "Wonderful!", "Amazing!",   "Brilliant!", "Hooray!",
                     "You did it!",     "Excellent!", "Cool!",      "Perfect!",   "Wow!",
                     "So good!",        "Terrific!",  "Bravo!",     "Good job!",  "Marvellous!",
                     "Yay! Next level!"}},
          {"combo",
           {"Combo!", "Double!", "Triple!", "Super!", "Wow!", "Mega combo!", "Awesome combo!",
            "Crazy!", "Amazing!", "Ultra combo!"}},
          {"ananas", {"Pineapple!", "Yummy pineapple!", "Yum, pineapple!"}},
          {"banana", {"Banana!", "Yummy banana!"}},
          {"baseball", {"A baseball?"}},
          {"chips", {"Crunchy chips!"}},
          {"coffee", {"Coffee? Really?"}},
          {"kiwi", {"Kiwi!"}},
          {"lollypop", {"Lollipop!", "Sweet lollipop!"}},
          {"tomato", {"Tomato!", "Juicy tomato!"}},
          {"grapes", {"Grapes!"}},
          {"pepper", {"Pepper!", "Crunchy pepper!", "Spicy pepper!"}},
          {"strawberry", {"Strawberry!", "Yummy strawberry!", "Yum, strawberry!"}},
          {"watermelon", {"Watermelon!", "Juicy watermelon!", "Yum, watermelon!"}},
          {"carrot", {"Carrot!", "Crunchy carrot!", "Yummy carrot!"}},
          {"askGrownUp", {"Ask a grown-up to help!"}},
          {"sleepy", {"I'm getting sleepy... yawn!"}},
          {"goodnight", {"Goodnight! Sleep tight!"}},
      }};
}

}  // namespace assetgen
