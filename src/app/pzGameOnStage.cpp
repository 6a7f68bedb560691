// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pzGameOnStage.hpp"

#include "app/pzManager.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

// Runs one game at a time: start makes a manager and listens for a language change, which a
// delayed call answers by stopping that game and starting another.
pzGameOnStage::pzGameOnStage(Stage& stage, Maker make, Started started)
    : _stage(stage), _make(std::move(make)), _started(std::move(started)) {}

pzGameOnStage::~pzGameOnStage() {
  _restart.cancel();
  stop();
}

void pzGameOnStage::start() {
  _manager = _make();
  _manager->onLanguageChange([this](const std::string& code) {
    // A second change before the restart replaces the first, so the last code wins.
    _restart.cancel();
    _restart = DelayedCall::after(0, [this, code] { restartIn(code); });
  });
  _stage.addChild(_manager);
  _manager->init();
  if (_started) _started(*_manager);
}

void pzGameOnStage::stop() {
  if (!_manager) return;
  _manager->removeFromParent();
  _manager.reset();
  // The old game's motions and delayed calls would reach objects that are gone.
  Tween::killAll();
}

void pzGameOnStage::restartIn(const std::string& code) {
  stop();
  // The words are switched before start, so the new manager is made in the new language.
  Words::use(code);
  start();
}

}  // namespace zz
