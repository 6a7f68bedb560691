// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parents' corner, reached from the options behind the grown-ups' gate: the child lock,
// the usage reports switch, switch access and its scan pace, calm mode, "forget this player" (after
// a second question), the language and the makers' web links (each behind the gate again), and what
// the child is learning. Every setting is stored at once; each switch shows its state as its "on"
// or "off" frame. The language button shows the device's language by its own name and each tap
// moves to the next one the game speaks; the game speaks it from its next start (everything it
// shows and says is loaded at start).
//
// One row per setting: a switch is a name in `switches()` with how to read and change it, so a
// new setting is one more entry there and one more row in the corner's clip.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"
#include "game/screens/pzAbout.hpp"
#include "game/screens/pzLearned.hpp"

namespace zz {

class pzParentsCorner : public pzSimpleItem {
 public:
  struct Switch {
    std::string_view name;  // the switch clip's name in the corner
    std::function<bool()> on;
    std::function<void(pzGameContext& game, bool on)> set;
  };

  explicit pzParentsCorner(pzGameContext& game);

  // Shows every switch's state and the corner on top; its controls take taps.
  void show() override;
  // Takes the corner away; a language chosen in it takes effect now, the game starting again in
  // it (a grown-up taps through the languages to the one wanted first).
  void hide() override;

  // Whether the switch `name` shows "on".
  bool showsOn(std::string_view name) const;
  // The language the button shows: the one chosen on the device, else the one in use.
  static std::string chosenLanguage();
  // Whether the second question before forgetting the player is up.
  bool confirming() const;

  // The corner's switches, in the order of its rows.
  static const std::vector<Switch>& switches();
  // A new player: new identity, counters and bests cleared, the tips shown again; a paused
  // game under way ends without a report and the menu comes.
  void forgetPlayer();

 private:
  void onTap(const std::string& name);
  void onConfirm(const std::string& name);
  void showSwitches();
  // The reports row's line: what turning them on sends, to this build's server or to none.
  void showReportsLine();
  // Writes `text` in the `name` text of the control `button`.
  void showOnButton(std::string_view button, const std::string& text);
  void showLanguage();
  // The play-time button: the stored limit's minutes, or "no limit".
  void showPlayTime();
  // The scan pace button: the stored pace in seconds ("1.5 s").
  void showScanPace();
  void confirm(bool up);

  pzButtons _controls;
  std::shared_ptr<MovieClip> _confirm;
  std::unique_ptr<pzButtons> _answers;  // the second question's buttons
  pzAbout _about;                       // the version and the licences
  pzLearned _learned;                   // what the child is learning
  std::string _newLanguage;             // chosen here since the corner opened; none if empty
};

}  // namespace zz
