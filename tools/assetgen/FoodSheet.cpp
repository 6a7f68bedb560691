// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "FoodArt.hpp"
#include "GridSheet.hpp"
#include "SheetWriters.hpp"

namespace assetgen {

namespace {

// What each food tile shows, tile 1 first, and the colour of the range that holds it.
constexpr std::array<std::string_view, 53> FOOD_NAMES = {
    "ball",     "baseball",   "crown",      "balloon", "yellowflower", "cube",       "umbrella",
    "chefhat",  "book",       "phone",      "wheel",   "bucket",       "blueflower", "football",
    "shoe",     "ladyshoe",   "glasses",    "chicken", "coffee",       "cake",       "juice",
    "popsicle", "candy",      "apple",      "kiwi",    "pepper",       "juice",      "cake",
    "popsicle", "chips",      "beer",       "ananas",  "banana",       "chips",      "lollypop",
    "carrot",   "orange",     "juice",      "cake",    "popsicle",     "candy",      "tomato",
    "candy",    "strawberry", "watermelon", "juice",   "pepper",       "milk",       "juice",
    "grapes",   "cake",       "popsicle",   "candy"};
// Indexed by position within the foods: tiles 18-23 are brown, 24-29 green, and so on. Six colours
// of six tiles make up exactly the 36 names from tile 18 to 53.
constexpr std::array<std::string_view, 6> RANGE_COLOURS = {"brown",  "green", "yellow",
                                                           "orange", "red",   "blue"};
constexpr int FIRST_FOOD_TILE = 18, TILES_PER_COLOUR = 6;

// The bonus ranges in sheet order, with the bonus number each animates.
struct BonusRange {
  // Both ends are 1-based tile numbers and belong to the range.
  int bonus, from, to;
};
// The ranges must follow each other without gaps from tile 54, since a tile in no range would stay
// blank. The last entry must end the sheet, because writeFoodSheet takes the tile count from it.
constexpr std::array<BonusRange, 9> BONUS_RANGES = {{{1, 54, 59},
                                                     {5, 60, 62},
                                                     {8, 63, 68},
                                                     {2, 69, 74},
                                                     {3, 75, 80},
                                                     {4, 81, 86},
                                                     {7, 87, 92},
                                                     {6, 93, 98},
                                                     {9, 99, 104}}};

// Takes a 1-based tile number, hence the tile - 1 in each name lookup. A listed name that no
// drawing accepts throws, so a misspelt entry stops the run instead of leaving an empty tile.
Canvas drawTile(int tile) {
  Canvas canvas(static_cast<int>(food::TILE_WIDTH), static_cast<int>(food::TILE_HEIGHT));
  cairo_t* cr = canvas.cr();
  if (tile < FIRST_FOOD_TILE) {
    if (!food::drawThing(cr, FOOD_NAMES[tile - 1]))
      throw std::runtime_error("no picture for " + std::string(FOOD_NAMES[tile - 1]));
    return canvas;
  }
  if (tile <= static_cast<int>(FOOD_NAMES.size())) {
    std::string_view name = FOOD_NAMES[tile - 1];
    std::string_view colour = RANGE_COLOURS[(tile - FIRST_FOOD_TILE) / TILES_PER_COLOUR];
    int variant = 0;  // counts earlier tiles of the same name and colour
    // Starts at the first tile of the same colour: for tile 34 that is 18 + 16 / 6 * 6 = 30. Tile
    // 30 is also "chips", so 34 gets variant 1.
    for (int t = FIRST_FOOD_TILE + (tile - FIRST_FOOD_TILE) / TILES_PER_COLOUR * TILES_PER_COLOUR;
         t < tile; ++t)
      if (FOOD_NAMES[t - 1] == name) ++variant;
    // Treats are tried first; drawFood runs only if the name is not a treat.
    if (!food::drawTreat(cr, name, colour) && !food::drawFood(cr, name, colour, variant))
      throw std::runtime_error("no picture for " + std::string(name));
    return canvas;
  }
  for (const BonusRange& range : BONUS_RANGES)
    if (tile >= range.from && tile <= range.to)
      food::drawBonus(cr, range.bonus, tile - range.from, range.to - range.from + 1);
  return canvas;
}

}  // namespace

void writeFoodSheet(const Output& out) {
  std::vector<Canvas> tiles;
  for (int tile = 1; tile <= BONUS_RANGES.back().to; ++tile) tiles.push_back(drawTile(tile));
  // 104 tiles in 13 columns fill 8 rows exactly.
  writeGridSheet(tiles, 13, out.images() / "foodSpriteSheet.png", out.review,
                 "food: 1-17 not food, 18-53 brown green yellow orange red blue, 54-104 bonuses");
}

}  // namespace assetgen
