// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the child is learning, kept on the device and never sent: for every colour and treat,
// how often it was asked, fed right, fed wrong, and what was given instead. A request counts as
// asked each time the child answers it (right or wrong) and each time its food flies away
// unfed, so asked ≥ right + wrong. The counts are kept over all play and per day of the
// device's clock (UTC days), the days older than the last `RECENT_DAYS` dropped as they pass;
// all of it lives under the store's "learning" key, and forgetting the player removes it.
//
// An answer comes in the middle of a frame, which must neither allocate nor wait for the disk:
// it is counted in fixed tables in memory, and `save` adds what was counted to the store (the
// manager calls it at the end of every round and at every pause; reading a report saves first).
//
// The stored text has one line per period and item:
//   <"all" or the day number> <item> <asked> <right> <wrong>[ <given>=<times>...]
// A line that cannot be read is traced and left out; the rest stays.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "constants/pz.hpp"

namespace zz {

class pzLearning {
 public:
  static constexpr std::string_view KEY = "learning";
  static constexpr int RECENT_DAYS = 7;
  static constexpr std::size_t ITEM_NUM = pz::BUBBLE_COLORS.size() + pz::BUBBLE_OBJECTS.size();

  struct Counts {
    int asked = 0;
    int right = 0;
    int wrong = 0;
    std::map<std::string, int, std::less<>> instead;  // what was given, by how often
    // What was given instead most often (the first by name on a tie); empty when nothing was.
    std::string mostInstead() const;
    void add(const Counts& other);
  };
  struct Item {
    std::string_view name;
    Counts counts;
  };
  // The colours then the treats, in the game's order.
  using Report = std::array<Item, ITEM_NUM>;
  static const std::array<std::string_view, ITEM_NUM>& items();

  // What is fed that is not food ("dummy", things that are not food) when it is given instead.
  static constexpr std::string_view NOT_FOOD = "dummy";

  // The answers, counted in memory until the next save. A request that is not a colour or
  // treat, or something given that is neither nor NOT_FOOD, is traced and not counted.
  static void right(std::string_view asked);
  static void wrong(std::string_view asked, std::string_view given);
  static void missed(std::string_view asked);

  // Over all play, and over the last RECENT_DAYS days up to today by the device's clock.
  static Report allPlay();
  static Report recent();
  // Adds the answers counted since the last save to the store, dated today.
  static void save();
  // Removes everything kept, and the answers not saved yet.
  static void forget();

  // One line per item: "learning,<item>,<asked>,<right>,<wrong>,<most often given instead>".
  static std::vector<std::string> lines(const Report& report);

  // ---- The stored form ----
  // By period ("all" or a day number), each item's counts.
  using Periods = std::map<std::string, std::map<std::string, Counts, std::less<>>, std::less<>>;
  static Periods parse(std::string_view text);
  static std::string format(const Periods& periods);
  // Today's day number by the device's clock.
  static std::int64_t today();
};

}  // namespace zz
