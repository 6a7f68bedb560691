// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's constants and tables: identity, screen and timing, files, links, event names,
// the request names and the tiles that show them, animation ranges, tips, the meter, and the
// layout of every in-game element. Positions are logical pixels of the 1024 x 600 screen,
// origin top left, y downwards; tile and frame numbers count from 1. Where a size comes from a
// division, the integer kept is the truncated one.
//
// Nothing here changes while the game runs.

#include <algorithm>
#include <array>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

#include "platform/display/ColorTransform.hpp"

namespace zz {

class DisplayObject;

// The three ways to play: rounds of rising difficulty, a round that adapts to the player, and
// an endless round for the youngest.
enum class pzMode { Classic, Time, Baby };
// The three creatures, in the order they are made and fall onto the choice screen.
enum class pzZibColor { Yellow, Blue, Pink };

namespace pz {

// ---- Names of the closed sets -----------------------------------------------------------------

// The names the modes and the creatures have outside the code (the parameters file, the clips'
// frame labels and child names, the store's keys, the reports, the simulator's options), in the
// order of their enumeration.
template <class E>
struct Names;
template <>
struct Names<pzMode> {
  static constexpr std::array<std::string_view, 3> LIST{"classic", "time", "baby"};
};
template <>
struct Names<pzZibColor> {
  static constexpr std::array<std::string_view, 3> LIST{"yellow", "blue", "pink"};
};

template <class E>
constexpr std::string_view nameOf(E value) {
  return Names<E>::LIST[static_cast<std::size_t>(value)];
}
// The value called `name`; none for any other name.
template <class E>
constexpr std::optional<E> named(std::string_view name) {
  for (std::size_t i = 0; i < Names<E>::LIST.size(); ++i) {
    if (Names<E>::LIST[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}
// Every value, in order.
template <class E>
constexpr std::array<E, Names<E>::LIST.size()> all() {
  std::array<E, Names<E>::LIST.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

// ---- Identity and build ----------------------------------------------------------------------

inline constexpr std::string_view APP_ID = "zibzib";
inline constexpr std::string_view PLATFORM = "android";
inline constexpr std::string_view VERSION = "android new 1.0";
// The pass string the usage reports mix into their digest; a build setting, never logged.
extern const std::string_view LOG_PASS;
// True shows diagnostics on screen (`printf`).
inline constexpr bool DEBUG = false;
inline constexpr std::string_view PARAMS_FILE = "pzParams.xml";

// ---- Screen and timing -----------------------------------------------------------------------

inline constexpr int WIDTH = 1024;
inline constexpr int HEIGHT = 600;
inline constexpr int BG_WIDTH = WIDTH / 2;  // background tiles are shown scaled by 2
inline constexpr int BG_HEIGHT = HEIGHT / 2;
inline constexpr int FRAME_RATE = 25;
inline constexpr int DOUBLE_CLICK_TIME = 300;  // ms between the taps of a double tap
inline constexpr int COMBO_MOVE_TIME = 300;    // ms between the scoring moves of a combo
inline constexpr double RAD_TO_DEG = 180 / std::numbers::pi;

// ---- Files -----------------------------------------------------------------------------------

inline constexpr std::string_view IMAGES_FOLDER = "images_android/";  // "images_" + PLATFORM
// Image files and sheet descriptions, all inside IMAGES_FOLDER.
inline constexpr std::string_view FOOD_FILE = "foodSpriteSheet.png";
inline constexpr std::string_view BG_FILE = "bgSpriteSheet512.jpg";
inline constexpr std::string_view BUBBLES_FILE = "bubblesSpriteSheet.png";
inline constexpr std::string_view TIPS_FILE = "tipsSpriteSheet.png";
inline constexpr std::string_view FALL_FILE = "fallSpriteSheet.png";
inline constexpr std::string_view YELLOW_FILE_XML = "yellowZibSpriteSheet.xml";
inline constexpr std::string_view PINK_FILE_XML = "pinkZibSpriteSheet.xml";
inline constexpr std::string_view BLUE_FILE_XML = "blueZibSpriteSheet.xml";
inline constexpr std::string_view FALL_FILE_XML = "fallSpriteSheet.xml";

// ---- Name-keyed tables -----------------------------------------------------------------------

// The entry named `name` of a table of entries with a `name` field, or null when there is
// none. The entry is mutable exactly when the table is.
template <typename Table>
auto* lookup(Table& table, std::string_view name) {
  auto found = std::find_if(std::begin(table), std::end(table),
                            [name](const auto& e) { return e.name == name; });
  return found == std::end(table) ? nullptr : &*found;
}

// ---- Links -----------------------------------------------------------------------------------

struct Link {
  std::string_view name;
  std::string_view url;
};
// "_site1" .. "_site5" (the makers' web sites), "_rate" (the review page, through the maker's
// site) and "_analytics" (the usage reports' endpoint). The hosts are build settings.
extern const std::array<Link, 7> LINKS;

// ---- Event names (each equal to its constant's name) -----------------------------------------

inline constexpr std::string_view MENU_SELECTION = "MENU_SELECTION";
inline constexpr std::string_view MODE_SELECTED = "MODE_SELECTED";
inline constexpr std::string_view ZIB_SELECTED = "ZIB_SELECTED";
inline constexpr std::string_view METER_END = "METER_END";
inline constexpr std::string_view BITMAP_LOADED = "BITMAP_LOADED";
inline constexpr std::string_view ZIB_READY = "ZIB_READY";
inline constexpr std::string_view ALL_ZIB_READY = "ALL_ZIB_READY";
inline constexpr std::string_view ALL_FOOD_READY = "ALL_FOOD_READY";
inline constexpr std::string_view ALL_BG_READY = "ALL_BG_READY";
inline constexpr std::string_view ALL_BUBBLES_READY = "ALL_BUBBLES_READY";
inline constexpr std::string_view ALL_TIPS_READY = "ALL_TIPS_READY";
inline constexpr std::string_view SOUND_READY = "SOUND_READY";
inline constexpr std::string_view GAME_READY = "GAME_READY";
inline constexpr std::string_view LEVEL_UP_SELECTION = "LEVEL_UP_SELECTION";
inline constexpr std::string_view GAME_OVER_SELECTION = "GAME_OVER_SELECTION";
inline constexpr std::string_view RATE_SELECTION = "RATE_SELECTION";

// ---- Counters of use -------------------------------------------------------------------------

// Finished games after which the rate screen is offered.
inline constexpr std::array<int, 5> RATE_SESSIONS{5, 30, 100, 500, 1000};
// Tips are shown while fewer tip series than this have been completed.
inline constexpr int TIP_SHOW_SESSIONS = 3;

// ---- Requests --------------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 6> BUBBLE_COLORS{"red",    "blue",   "brown",
                                                               "yellow", "orange", "green"};
inline constexpr int COLOR_NUM = static_cast<int>(BUBBLE_COLORS.size());
inline constexpr std::array<std::string_view, 4> BUBBLE_OBJECTS{"juice", "candy", "popsicle",
                                                                "cake"};
// Food items, and the most food on screen at once.
inline constexpr int FOOD_NUM = 7;

// ---- Bubble tiles ----------------------------------------------------------------------------

// The bubble sheet's tile for a request (or "rainbow") with the creature facing right
// (unmirrored) and left. The rainbow is animated over its tile and the two after it.
struct BubbleFrames {
  std::string_view name;
  int right;
  int left;
};
inline constexpr std::array<BubbleFrames, 11> BUBBLE_FRAMES{{{"red", 1, 14},
                                                             {"blue", 2, 15},
                                                             {"brown", 3, 16},
                                                             {"yellow", 4, 17},
                                                             {"orange", 5, 18},
                                                             {"green", 6, 19},
                                                             {"juice", 7, 20},
                                                             {"candy", 8, 21},
                                                             {"popsicle", 9, 22},
                                                             {"cake", 10, 23},
                                                             {"rainbow", 11, 24}}};

// ---- Food tiles ------------------------------------------------------------------------------

// The food-sheet tiles of a food kind: the range from..to, or, for the objects, a list picked
// out of the coloured food (so a tile can be both "red" and "juice").
struct FoodFrames {
  std::string_view name;
  int from = 0;
  int to = 0;
  std::span<const int> list{};

  bool isList() const { return !list.empty(); }
  // True when `tile` is one of this kind's tiles.
  bool contains(int tile) const {
    return isList() ? std::find(list.begin(), list.end(), tile) != list.end()
                    : from <= tile && tile <= to;
  }
};

inline constexpr std::array<int, 5> JUICE_TILES{21, 27, 38, 46, 49};
inline constexpr std::array<int, 4> CANDY_TILES{23, 41, 43, 53};
inline constexpr std::array<int, 4> POPSICLE_TILES{22, 29, 40, 52};
inline constexpr std::array<int, 4> CAKE_TILES{20, 28, 39, 51};

inline constexpr std::array<FoodFrames, 21> FOOD_FRAMES{{
    {"dummy", 1, 17},  // things that are not food
    {"brown", 18, 23},
    {"green", 24, 29},
    {"yellow", 30, 35},
    {"orange", 36, 41},
    {"red", 42, 47},
    {"blue", 48, 53},
    {"bonus1", 54, 59},
    {"bonus5", 60, 62},
    {"bonus8", 63, 68},
    {"bonus2", 69, 74},
    {"bonus3", 75, 80},
    {"bonus4", 81, 86},
    {"bonus7", 87, 92},
    {"bonus6", 93, 98},
    {"bonus9", 99, 104},
    {"juice", 0, 0, JUICE_TILES},
    {"candy", 0, 0, CANDY_TILES},
    {"popsicle", 0, 0, POPSICLE_TILES},
    {"cake", 0, 0, CAKE_TILES},
    {"allfood", 18, 53},  // every coloured food
}};

// The picture on each food tile, at index tile - 1; it chooses the food's sound. Bonus tiles
// (54 and up) have no name.
inline constexpr std::array<std::string_view, 53> FOOD_NAMES{
    // 1-17: not food
    "ball", "baseball", "crown", "balloon", "yellowflower", "cube", "umbrella", "chefhat", "book",
    "phone", "wheel", "bucket", "blueflower", "football", "shoe", "ladyshoe", "glasses",
    // 18-23: brown
    "chicken", "coffee", "cake", "juice", "popsicle", "candy",
    // 24-29: green
    "apple", "kiwi", "pepper", "juice", "cake", "popsicle",
    // 30-35: yellow
    "chips", "beer", "ananas", "banana", "chips", "lollypop",
    // 36-41: orange
    "carrot", "orange", "juice", "cake", "popsicle", "candy",
    // 42-47: red
    "tomato", "candy", "strawberry", "watermelon", "juice", "pepper",
    // 48-53: blue
    "milk", "juice", "grapes", "cake", "popsicle", "candy"};

// The name of the picture on `tile`; empty for tiles without one (bonus tiles, out of range).
constexpr std::string_view foodName(int tile) {
  return tile >= 1 && tile <= static_cast<int>(FOOD_NAMES.size()) ? FOOD_NAMES[tile - 1]
                                                                  : std::string_view{};
}

// ---- Creature animations ---------------------------------------------------------------------

struct FrameRange {
  std::string_view name;
  int from;
  int to;
};
// "idle" to "spit" on the creature's own packed sheet; "fall_<colour>" on the shared fall sheet.
inline constexpr std::array<FrameRange, 9> ZIB_FRAMES{{{"idle", 1, 16},
                                                       {"jump", 17, 39},
                                                       {"no", 40, 51},
                                                       {"eat", 52, 73},
                                                       {"faint", 74, 90},
                                                       {"spit", 91, 105},
                                                       {"fall_blue", 1, 13},
                                                       {"fall_pink", 14, 26},
                                                       {"fall_yellow", 27, 39}}};

// ---- Tips ------------------------------------------------------------------------------------

// A tip's tile in the tips sheet and how often it is to be completed in a game. Rows are in the
// order the tips are offered.
struct TipFrame {
  std::string_view name;
  int frame;
  int maxCount;
};
inline constexpr std::array<TipFrame, 5> TIP_FRAMES{
    {{"eat", 1, 2}, {"swipe", 5, 2}, {"bonus", 3, 3}, {"combo", 4, 1}, {"double", 2, 1}}};
// Frames of one travel cycle of a tip arrow.
inline constexpr int ARROW_ANIM_FRAMES = 12;

// ---- Meter -----------------------------------------------------------------------------------

// Meter percentage at the start of each round, by mode (in the order of pzMode).
inline constexpr std::array<int, 3> METER_START_VALUE{30, 0, 0};
// True: time drains the meter and right food fills it; false: time fills it.
inline constexpr std::array<bool, 3> METER_POINTS_MODE{true, false, false};
// The entry of a table by mode.
template <class T>
constexpr T byMode(const std::array<T, 3>& table, pzMode mode) {
  return table[static_cast<std::size_t>(mode)];
}
// The alarm sounds while the meter shows this frame or a lower one.
inline constexpr int METER_ALARM_FRAME = 20;
inline constexpr int METER_WIDTH = 95;
inline constexpr int METER_IN_X = 0;
inline constexpr int METER_IN_Y = 0;
inline constexpr int METER_OUT_X = -95;
inline constexpr int METER_OUT_Y = 0;
// Vertical place of the fill in the time face and in the classic (smile) face.
inline constexpr double METER_FILL_Y_TIME = 155;
inline constexpr double METER_FILL_Y_SMILE = 109;

// ---- Levels and backgrounds ------------------------------------------------------------------

// Background frames of the rounds (frame 1 is the menu art).
inline constexpr int LEVEL_FRAME_MIN = 2;
inline constexpr int LEVEL_FRAME_MAX = 16;
// Outside "classic" the background moves on one frame per this many points of shown score.
inline constexpr int EASY_CHANGE_BG_POINTS = 25;

// ---- Food motion and input -------------------------------------------------------------------

inline constexpr int FOOD_FRAME_WIDTH = 158;  // items are drawn centred on their position
inline constexpr int FOOD_FRAME_HEIGHT = 143;
inline constexpr int FOOD_START_Y = 255;
// Spread of landing and return places: an offset in [-10.5, 10.5) on each axis.
inline constexpr int FOOD_START_RANDOM_RANGE = 21;
inline constexpr int CHAOS_DRIFT_FACTOR = 13;
inline constexpr int DRIFT_RANDOM_MULTIPLIER = 90;
// The drift bounds keep a whole item on screen and clear of the meter.
inline constexpr int FOOD_DRIFT_MIN_X = static_cast<int>(METER_WIDTH + FOOD_FRAME_WIDTH / 2.0);
inline constexpr int FOOD_DRIFT_MIN_Y = static_cast<int>(FOOD_FRAME_HEIGHT / 2.0);
inline constexpr int FOOD_DRIFT_MAX_X = static_cast<int>(WIDTH - FOOD_FRAME_WIDTH / 2.0);
inline constexpr int FOOD_DRIFT_MAX_Y = static_cast<int>(HEIGHT - FOOD_FRAME_HEIGHT / 2.0);
// Squared distances: a release closer than 40 px to its start is no move; one within 180 px
// of the mouth feeds.
inline constexpr int DRAG_MIN_DIST = 40 * 40;
inline constexpr int DRAG_TOUCH_MOUTH = 180 * 180;
// The mouth, relative to the creature's origin (x mirrors with the creature).
inline constexpr int MOUTH_OFFSET_X = 170;
inline constexpr int MOUTH_OFFSET_Y = 273;

// ---- Creature placement ----------------------------------------------------------------------

inline constexpr int ZIB_FRAME_WIDTH = 360;
inline constexpr int ZIB_FRAME_HEIGHT = 382;
inline constexpr int ZIB_YELLOW_UP_X = 0;  // places on the choice screen
inline constexpr int ZIB_BLUE_UP_X = 320;
inline constexpr int ZIB_PINK_UP_X = 628;
inline constexpr int ZIB_PLAYING_X = 628;
inline constexpr int ZIB_PLAYING_Y = 215;
inline constexpr int ZIB_SWAPPED_X = 487;  // playing place when mirrored
inline constexpr int ZIB_INTRO_X = 608;
inline constexpr int ZIB_INTRO_Y = 150;
inline constexpr int ZIB_TOUCH_X = 49;  // the creature's touch area
inline constexpr int ZIB_TOUCH_Y = 75;
inline constexpr ColorTransform TINT_NONE{};
// The creature's red flush during a swap jump.
inline constexpr ColorTransform TINT_ZIB_RED{.redMultiplier = 1,
                                             .greenMultiplier = 0.4,
                                             .blueMultiplier = 0.2,
                                             .alphaMultiplier = 1,
                                             .redOffset = 255};

// ---- Bubble ----------------------------------------------------------------------------------

inline constexpr int BUBBLE_X = 415;
inline constexpr int BUBBLE_Y = 406;
inline constexpr int BUBBLE_WIDTH = 288;
inline constexpr int BUBBLE_HEIGHT = 120;
inline constexpr int BUBBLE_MASK_X = 62;  // the touch ellipse is inset by this on each side
inline constexpr int BUBBLE_GLOW_X = 0;
inline constexpr int BUBBLE_GLOW_Y = -51;
// Frames a request must have been shown before it may change in the middle of a round.
inline constexpr int BUBBLE_MIN_FRAME_AGE = 50;

// Where spat food flies: below the middle of the bubble, out of the screen.
inline constexpr int SPIT_DEST_X = BUBBLE_X + BUBBLE_WIDTH / 2;
inline constexpr int SPIT_DEST_Y = HEIGHT + FOOD_FRAME_HEIGHT;

// ---- Other in-game layout (top-left corners) -------------------------------------------------

inline constexpr int CHOOSE_X = 182;
inline constexpr int CHOOSE_Y = 122;
inline constexpr int SIDE_PANEL_GAME_Y = 440;
inline constexpr int SCORE_X = 105;
inline constexpr int SCORE_Y = 12;
inline constexpr int FAINT_STARS_OFFSET_X = 225;  // relative to the creature
inline constexpr int FAINT_STARS_OFFSET_Y = 200;
// Popups land at their place plus a random offset below the *_RAND spread.
inline constexpr int SCORE_POPUP_X = 415;
inline constexpr int SCORE_POPUP_Y = 300;
inline constexpr int SCORE_POPUP_X_RAND = 170;
inline constexpr int SCORE_POPUP_Y_RAND = 100;
inline constexpr int COMBO_POPUP_X = 415;
inline constexpr int COMBO_POPUP_Y = 535;
inline constexpr int COMBO_POPUP_X_RAND = 170;
inline constexpr int COMBO_POPUP_Y_RAND = 30;
inline constexpr int NEW_HIGHSCORE_X = 420;
inline constexpr int NEW_HIGHSCORE_Y = 100;
inline constexpr int TIP_X = 300;
inline constexpr int TIP_Y = 525;
inline constexpr int TIP_WIDTH = 525;
inline constexpr int TIP_HEIGHT = 75;

// ---- Utilities -------------------------------------------------------------------------------

// The squared distance of (x1, y1) and (x2, y2); the game compares distances squared.
constexpr double dist2(double x1, double y1, double x2, double y2) {
  return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// A rendering hint for an object that seldom changes, also under scaling and rotation: marks
// it for bitmap caching on the platform that wants it ("android"); changes nothing drawn.
void cacheIt(DisplayObject& object);

}  // namespace pz
}  // namespace zz
