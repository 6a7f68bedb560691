#pragma once
// The loading steps of the start-up sequence, run at once and waited for: the creatures, the
// background and bubble sheets, the tips, the food and the sounds. For tests and benchmarks
// that play the whole game before its flow scripts exist. True once everything is loaded.

#include "app/pzManager.hpp"
#include "game/food/pzFood.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz::test {

inline bool runStartUpSteps(HeadlessPlatform& platform, pzManager& manager) {
  manager.zibs->init();
  manager.initBG();
  manager.initBubbles();
  manager.tip->load();
  manager.food->init();
  manager.soundsManager->init();
  return platform.runtime().runUntil(
      [&manager] { return manager.soundsManager->ready() && manager.bgSheet && manager.bubblesSheet; },
      20000);
}

}  // namespace zz::test
