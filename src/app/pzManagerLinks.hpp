// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the backgrounds and the usage reports need of the manager, kept out of its interface.
// Private to the manager's sources.

#include <string>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/hud/pzScore.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/pzBackground.hpp"
#include "store/pzReportSource.hpp"

namespace zz {

class pzManager::Links final : public pzBackground::Host, public pzReportSource {
 public:
  explicit Links(pzManager& m) : _m(m) {}

  DisplayObjectContainer& backgroundLayer() override { return *_m.context().layers.bgHolder; }
  DisplayObjectPtr menuArt() override {
    // Once shown, the art belongs to a background and the root no longer has it: keep it.
    if (!_menuArt) _menuArt = _m.root()->getChildByName("first");
    return _menuArt;
  }
  SpriteSheet* backgroundSheet() override { return _m.bgSheet.get(); }

  bool ready() const override { return _m.state().ready; }
  std::string mode() const override { return std::string(pz::nameOf(_m.state().mode)); }
  std::string avatar() const override {
    const pzZib* zib = _m.zibs ? _m.zibs->myZib : nullptr;
    return zib ? zib->name : std::string();
  }
  void calcTime() override {
    if (_m.round) _m.round->calcTime();
  }
  Counters counters() const override {
    if (!_m.round) return {};
    const pzRound& r = *_m.round;
    return {r.totalTime,  r.totalFood,        r.swipeCount, r.errorCount, r.missCount,
            r.rightCount, r.doubleClickCount, r.bonusCount, r.comboCount};
  }
  int score() const override { return _m.round ? _m.round->score->val : 0; }
  int level() const override { return _m.round ? _m.round->round() : 0; }

 private:
  pzManager& _m;
  DisplayObjectPtr _menuArt;
};

}  // namespace zz
