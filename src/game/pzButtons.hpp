// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named buttons of one screen and the one handler they share. The screen turns them on
// while it is shown and off when it hides, so taps during a fade-out reach nobody. A name the
// clip lacks is traced once and left out, so a faulty clip loses a button, not the screen.
//
// While they take taps they are also the screen's choices for switch access (pzScanner), in
// the order given, unless the screen says otherwise (Scan).

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Listener.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace zz {

class pzButtons {
 public:
  using Handler = std::function<void(const std::string& name)>;

  // How the buttons meet switch access.
  enum class Scan {
    Child,           // they are the screen's choices
    GrownUpsScreen,  // a screen for grown-ups: the scanner stands aside while it is up
    OwnOffer,        // the screen offers its choices itself
  };

  // The children of `in` named `names`; a tap on one calls `onTap` with its name. `grownUps`
  // (among `names`) are never highlighted, but a press on them still reaches them.
  pzButtons(pzGameContext& game, DisplayObjectContainer& in,
            std::initializer_list<std::string_view> names, const Handler& onTap,
            Scan scan = Scan::Child, std::initializer_list<std::string_view> grownUps = {});
  ~pzButtons();
  pzButtons(const pzButtons&) = delete;
  pzButtons& operator=(const pzButtons&) = delete;

  // Whether the buttons take taps; turning on twice subscribes once.
  void listen(bool on);
  bool listening() const { return _on; }
  // The button named `name`, or null when the clip has none.
  DisplayObjectPtr get(std::string_view name) const;

  // The effect every handled tap plays.
  static void click(const pzGameContext& game);

 private:
  struct Button {
    std::string name;
    DisplayObjectPtr object;
    Listener listener;
  };
  void offer();

  pzGameContext& _game;
  Handler _onTap;
  Scan _scan;
  std::vector<std::string_view> _grownUps;
  std::vector<Button> _buttons;
  bool _on = false;
};

}  // namespace zz
