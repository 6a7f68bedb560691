// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's context without its manager, for tests of a few game objects: the shipped clips, a
// display on the stage holding the root clip (its layers and markers), and a flow that counts
// what the objects ask of the game. A test makes the objects it needs with `make`, which points
// the context's peer at the object made.

#include <memory>
#include <utility>
#include <vector>

#include "game/pzGameClips.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzGameFlow.hpp"
#include "platform/display/Stage.hpp"

namespace zz::test {

class CountingFlow final : public pzGameFlow {
 public:
  bool changeBackground(int frame) override {
    backgrounds.push_back(frame);
    return true;
  }
  void clearGame0() override { ++clears; }
  void checkPoint() override { ++checkPoints; }
  void pauseGame() override { ++pauses; }
  void resumeGame() override { ++resumes; }
  void needsRepair(const std::string& damage) override { repairs.push_back(damage); }
  void changeLanguage(const std::string& code) override { languages.push_back(code); }

  std::vector<int> backgrounds;
  std::vector<std::string> repairs;
  std::vector<std::string> languages;
  int clears = 0;
  int checkPoints = 0;
  int pauses = 0;
  int resumes = 0;
};

class TestGame {
 public:
  // The package folder must be set: the clips are read at once.
  explicit TestGame(Stage& stage) {
    stage.addChild(_display);
    _display->addChild(clips.root());
  }
  ~TestGame() { _display->removeFromParent(); }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // An object of type T made with the context (and `args`); `peer` points at it.
  template <class T, class Peer, class... Args>
  std::shared_ptr<T> make(Peer*& peer, Args&&... args) {
    auto made = std::make_shared<T>(context, std::forward<Args>(args)...);
    peer = made.get();
    return made;
  }

  DisplayObjectContainer& display() { return *_display; }

  pzGameClips clips;
  CountingFlow flow;

 private:
  std::shared_ptr<Sprite> _display = std::make_shared<Sprite>();

 public:
  pzGameContext context{clips, *_display, flow};
};

}  // namespace zz::test
