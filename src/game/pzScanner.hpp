// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switch access: one switch plays the whole game. While the parents have it on, a highlight
// steps through what can be chosen on the screen on top (its buttons, the creatures, the food in
// play) at the pace they set, and the switch chooses what it is on. The switch is the Space or
// Enter key, a mouse click or a touch anywhere: a cover over the whole screen takes every press,
// so nothing under it is touched by the child's switch. Two switches: Tab steps, Enter chooses;
// after the first Tab the highlight waits for it on every screen and no longer moves by itself,
// until the game starts again.
//
// Each screen offers its choices while it takes taps and withdraws them when it stops; the last
// offered is the one on top. A screen for grown-ups (the gate, the parents' corner) offers none:
// while it is on top the scanner stands aside, without cover or highlight, so the gate is never
// reached by scanning and the grown-up uses the screen as usual. A grown-ups' control on a
// child's screen (the options' way to the corner) is never highlighted, but a press on it still
// reaches it.
//
// With switch access off the scanner only keeps the offers: it touches neither the display nor
// the clock, so the game plays exactly as without it.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Listener.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/Timer.hpp"

namespace zz {

class Shape;
class Stage;
struct pzGameContext;

class pzScanner {
 public:
  // The store's keys: switch access on, and the time the highlight rests on each choice.
  static constexpr std::string_view ON_KEY = "switchAccess";
  static constexpr std::string_view PACE_KEY = "scanPaceMs";
  static constexpr std::array<int, 4> PACES_MS{1000, 1500, 2000, 3000};
  static constexpr int DEFAULT_PACE_MS = 2000;
  // The highlight's frame, drawn this far outside what it is on.
  static constexpr double RING_WIDTH = 6;
  static constexpr double RING_GAP = 4;

  struct Target {
    DisplayObjectPtr object;       // what the highlight goes round
    std::function<void()> choose;  // what the switch does on it
  };
  // Fills in the choices of a screen as they are now, in the order the highlight takes them.
  using Targets = std::function<void(std::vector<Target>& into)>;

  explicit pzScanner(pzGameContext& game);
  ~pzScanner();
  pzScanner(const pzScanner&) = delete;
  pzScanner& operator=(const pzScanner&) = delete;

  static bool on();
  static void setOn(bool on);
  // The stored pace, one of PACES_MS (DEFAULT_PACE_MS for anything else).
  static int paceMs();
  static void setPaceMs(int ms);
  // The pace after `ms` in PACES_MS, round to the first again.
  static int nextPace(int ms);

  // `owner`'s choices go on top; `grownUps` are objects of that screen a press reaches through
  // the cover. An owner offering again moves to the top with its new choices.
  void offer(const void* owner, Targets targets, std::vector<DisplayObjectPtr> grownUps = {});
  // A screen for grown-ups on top: the scanner stands aside until it is withdrawn.
  void offerNone(const void* owner);
  void withdraw(const void* owner);
  // Reads the parents' settings again (the corner changed them).
  void refresh();

  // Whether the highlight is shown now, and what it is on (null when it is not shown).
  bool active() const { return _active; }
  DisplayObjectPtr highlighted() const;
  // The choices on top now, in the highlight's order (empty when it stands aside).
  std::vector<DisplayObjectPtr> order() const;

  // A target chosen as a tap on it would choose it.
  static Target tapping(DisplayObjectPtr object);

  // The switch: chooses what the highlight is on. Tab's step: the highlight to the next choice.
  void choose();
  void step();

 private:
  struct Offer {
    const void* owner;
    Targets targets;  // empty: grown-ups only
    std::vector<DisplayObjectPtr> grownUps;
  };
  std::vector<Target> current() const;
  void attach(Stage& stage);
  void detach();
  void restartPace();
  void drawRing();
  void onKey(const Event& e);
  void onPress(const Event& e);
  void onFrame(const Event&);
  void onPace(const Event&);

  pzGameContext& _game;
  std::vector<Offer> _offers;
  bool _active = false;
  bool _byHand = false;  // two switches: Tab steps, from the first Tab on
  std::weak_ptr<DisplayObject> _on;
  std::weak_ptr<Stage> _stage;
  std::shared_ptr<Shape> _cover;
  std::shared_ptr<Shape> _ring;
  Rectangle _ringAround;
  Timer _pace{DEFAULT_PACE_MS};
};

}  // namespace zz
