// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters of one round as the parameters file gives them (one `round` element). Shares
// are as written, not yet cumulative; integers are truncated towards zero; `foodCount` is
// already capped at FOOD_NUM.

#include <string>
#include <vector>

namespace zz {

struct pzRoundParams {
  std::string id;               // label, unused by the game
  double estimatedTime = 0;     // seconds expected to pass the round
  int foodCount = 0;            // most food items on screen at once
  int bubbleType = 0;           // bit 1: colours may be requested, bit 2: objects
  int meter_pointsForFood = 0;  // a right food: meter percent ...
  int game_pointsForFood = 0;   // ... and points
  int meter_errorPrice = 0;     // a mistake: meter percent taken ...
  int game_errorPrice = 0;      // ... and points taken
  int pointsForSwipe = 0;       // a wrong item swiped away
  int foodLife = 0;             // seconds a landed item stays
  int framesForTimeTick = 0;    // frames per meter percent, at least 1
  double changeColorProb = 0;   // chance per live frame of a request change
  int driftFactor = 0;          // strength and speed of the food's drift
  double swapProb = 0;          // chance per frame of a swap jump
  double goodProb = 0;          // share of right food
  double dummyProb = 0;         // share of things that are not food
  double bonusProb = 0;         // share of bonuses
  // Read only when bonusProb is not 0 (a round without bonuses keeps the previous ones):
  double bonusTime = 0;                   // seconds a timed bonus lasts
  std::vector<std::string> bonusOptions;  // bonus numbers 1-9 as text, never empty
};

}  // namespace zz
