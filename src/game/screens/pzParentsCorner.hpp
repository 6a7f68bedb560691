#pragma once
// The parents' corner, reached from the options behind the grown-ups' gate: the child lock,
// the usage reports switch, "forget this player" (after a second question) and the makers'
// web links (each behind the gate again). Every setting is stored at once; each switch shows
// its state as its "on" or "off" frame.
//
// One row per setting: a switch is a name in `switches()` with how to read and change it, so a
// new setting is one more entry there and one more row in the corner's clip.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pzSimpleItem.hpp"
#include "game/screens/pzButtons.hpp"

namespace zz {

class pzParentsCorner : public pzSimpleItem {
 public:
  struct Switch {
    std::string_view name;  // the switch clip's name in the corner
    std::function<bool()> on;
    std::function<void(bool on)> set;
  };

  pzParentsCorner();

  // Shows every switch's state and the corner on top; its controls take taps.
  void show() override;
  void hide() override;

  // Whether the switch `name` shows "on".
  bool showsOn(std::string_view name) const;
  // Whether the second question before forgetting the player is up.
  bool confirming() const;

  // The corner's switches, in the order of its rows.
  static const std::vector<Switch>& switches();
  // A new player: new identity, counters and bests cleared, the tips shown again.
  static void forgetPlayer();

 private:
  void onTap(const std::string& name);
  void onConfirm(const std::string& name);
  void showSwitches();
  void confirm(bool up);

  pzButtons _controls;
  std::shared_ptr<MovieClip> _confirm;
  std::unique_ptr<pzButtons> _answers;  // the second question's buttons
};

}  // namespace zz
