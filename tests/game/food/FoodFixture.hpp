// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The food on the headless platform: virtual time, seeded chance, injected touches (or a mouse),
// and a game context holding only what food talks to: the round, the bonuses, the bubble, the
// creature standing unmirrored at its playing place (mouth at 798, 488), an unloaded sound
// manager (it plays nothing) and the spawner with its seven items. A live round asks for red.
// The food benchmark builds on it too.

#include <memory>

#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "sound/pzSoundManager.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/game/TestGame.hpp"

namespace zz::test {

class FoodFixture {
 public:
  static constexpr Point MOUTH{pz::ZIB_PLAYING_X + pz::MOUTH_OFFSET_X,
                               pz::ZIB_PLAYING_Y + pz::MOUTH_OFFSET_Y};

  explicit FoodFixture(bool touch = true, std::uint64_t seed = 7)
      : platform(seed, touch), test(platform.stage()) {
    game.sounds = &sounds;
    bonuses = test.make<pzBonuses>(game.bonuses);
    round = test.make<pzRound>(game.round);
    game.rules = round.get();
    bubble = test.make<pzBubble>(game.bubble);
    zibs = test.make<pzAllZibs>(game.zibs);
    zib = std::make_shared<pzZib>(game, pzZibColor::Yellow, std::make_shared<Sprite>(), nullptr);
    zib->setX(pz::ZIB_PLAYING_X);
    zib->setY(pz::ZIB_PLAYING_Y);
    game.layers.zibsHolder->addChild(zib);
    zibs->myZib = zib.get();
    spawner = test.make<pzFood>(game.food);
    food = spawner.get();

    pzRound& r = *round;
    platform.advance(0);  // the parameters file arrives
    r.setRound(1);
    r.meter->reset();  // at its start value, far from either end
    r.foodCount = pz::FOOD_NUM;
    r.foodLife = 100;   // nothing leaves of old age in a test
    r.driftFactor = 0;  // landed food stays put
    r.goodProb = 0.3;
    r.dummyProb = 0.5;
    r.bonusProbReal = 0.5;
    game.state.mode = pzMode::Classic;
    game.state.myColor = "red";
    game.state.ready = true;
  }

  ~FoodFixture() { food->allFoodLeave(pzFoodLeave::Remove); }

  pzFoodItem& item(int index) { return *food->foodItems.at(static_cast<std::size_t>(index - 1)); }

  // Throws item `index` in as `kind` and lets it land.
  pzFoodItem& landed(int index, std::string_view kind, int bonus = -1) {
    pzFoodItem& it = item(index);
    it.createAndThrow(kind, 10000, bonus);
    platform.advance(500);
    return it;
  }

  int onScreen() const {
    int n = 0;
    for (const auto& it : food->foodItems) n += it->inside ? 1 : 0;
    return n;
  }

  HeadlessPlatform platform;

 private:
  ScopedPackageFolder _package{ZZ_TEST_PACKAGE_DIR};

 public:
  TestGame test;
  pzGameContext& game = test.context;
  pzSoundManager sounds;
  std::shared_ptr<pzBonuses> bonuses;
  std::shared_ptr<pzRound> round;
  std::shared_ptr<pzBubble> bubble;
  std::shared_ptr<pzAllZibs> zibs;
  std::shared_ptr<pzZib> zib;
  std::shared_ptr<pzFood> spawner;
  pzFood* food = nullptr;
};

}  // namespace zz::test
