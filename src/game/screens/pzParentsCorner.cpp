// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzParentsCorner.hpp"

#include <utility>

#include "constants/pz.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/pzCalm.hpp"
#include "game/pzPlayTime.hpp"
#include "game/pzScanner.hpp"
#include "game/screens/pzChildLock.hpp"
#include "game/screens/pzOptions.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Runs the grown-ups' settings corner: a tap reaches onTap() under its control's name, the new
// value is stored, and the control is drawn again from what was stored. The plain on/off settings
// share this table, so drawing and changing them are one loop over its rows. Forgetting the player
// goes through a second set of buttons, and confirm() hands the taps from one set to the other. A
// newly picked language waits in _newLanguage until hide() passes it on, because that starts the
// game again.
const std::vector<pzParentsCorner::Switch>& pzParentsCorner::switches() {
  static const std::vector<Switch> all{
      {"_childLock", [] { return pzChildLock::on(); },
       [](pzGameContext&, bool on) { pzChildLock::set(on); }},
      {"_reports", [] { return pzSO::reportsOn(); },
       [](pzGameContext& game, bool on) {
         pzSO::setReportsOn(on);
         trace(on ? "Usage reports on." : "Usage reports off.");
         // Turned on, they start a new identity.
         if (on && game.logger) game.logger->newIdentity();
       }},
      {"_switchAccess", [] { return pzScanner::on(); },
       [](pzGameContext& game, bool on) {
         pzScanner::setOn(on);
         trace(on ? "Switch access on." : "Switch access off.");
         if (game.scanner) game.scanner->refresh();
       }},
      {"_calm", [] { return pzCalm::on(); },
       [](pzGameContext& game, bool on) {
         pzCalm::set(on, game.sounds);
         trace(on ? "Calm mode on." : "Calm mode off.");
       }},
  };
  return all;
}

pzParentsCorner::pzParentsCorner(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("parentsCornerMC"), &game.display),
      _controls(
          game, *mc,
          {"_back", "_childLock", "_reports", "_forget", "_language", "_site1", "_site2", "_site3",
           "_about", "_learned", "_playTime", "_switchAccess", "_scanPace", "_calm"},
          [this](const std::string& name) { onTap(name); }, pzButtons::Scan::GrownUpsScreen),
      _confirm(std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("confirm"))),
      _about(game),
      _learned(game) {
  // Without the clip _answers stays null. confirm() returns early on the same missing clip, so it
  // does not reach the null pointer.
  if (_confirm) {
    _answers = std::make_unique<pzButtons>(
        game, *_confirm, std::initializer_list<std::string_view>{"_forgetNo", "_forgetYes"},
        [this](const std::string& name) { onConfirm(name); }, pzButtons::Scan::GrownUpsScreen);
  } else {
    trace("ERROR - parents' corner: no 'confirm' box, so the player cannot be forgotten");
  }
}

bool pzParentsCorner::showsOn(std::string_view name) const {
  auto clip = std::dynamic_pointer_cast<MovieClip>(_controls.get(name));
  // Frame 1 counts as "on", so the clip's "on" label has to stay on its first frame. A control
  // that is missing or is no MovieClip reads as off.
  return clip && clip->currentFrame() == 1;
}

bool pzParentsCorner::confirming() const { return _confirm && _confirm->visible(); }

void pzParentsCorner::showSwitches() {
  for (const Switch& s : switches()) {
    // The state is read anew through the row's own getter; a row whose clip is missing is passed
    // over and the others are still drawn.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_controls.get(s.name)))
      clip->gotoAndStop(s.on() ? "on" : "off");
  }
}

void pzParentsCorner::showReportsLine() {
  const bool server = _game.logger && _game.logger->hasServer();
  // One of the two lines is shown and the other hidden. With no logger at all, server is false and
  // "reportsKept" is the one shown.
  for (auto [name, shown] : {std::pair{"reportsSent", server}, std::pair{"reportsKept", !server}}) {
    if (auto line = mc->getChildByName(name)) line->setVisible(shown);
  }
}

std::string pzParentsCorner::chosenLanguage() {
  const std::string stored = pzSO::getLanguage();
  // A stored language the game does not speak gives way to the one in use, so the button has a
  // name to show and Words::after() a known place to go on from.
  return Words::speaks(stored) ? stored : Words::language();
}

void pzParentsCorner::showOnButton(std::string_view button, const std::string& text) {
  auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(_controls.get(button));
  // The text sits in a child of the button's clip. A missing button or a child of another type
  // leaves the screen as it was.
  auto name = clip ? std::dynamic_pointer_cast<TextField>(clip->getChildByName("name")) : nullptr;
  if (name) name->setText(text);
}

void pzParentsCorner::showLanguage() {
  showOnButton("_language", std::string(Words::nameOf(chosenLanguage())));
}

void pzParentsCorner::showPlayTime() {
  const int minutes = pzPlayTime::minutes();
  // A stored 0 stands for no limit, so it gets words instead of a number.
  showOnButton("_playTime", minutes == 0 ? Words::of("No limit")
                                         : std::to_string(minutes) + " " + Words::of("min"));
}

void pzParentsCorner::showScanPace() {
  const int ms = pzScanner::paceMs();
  // 2000 ms gives "2". 1500 ms gives "1", a point and 500 / 100 = 5, so "1.5". Further digits are
  // cut, not rounded: 1250 ms gives "1.2".
  const std::string seconds =
      ms % 1000 == 0 ? std::to_string(ms / 1000)
                     : std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100);
  // The number and its unit go to Words::of() as one phrase, unlike the play time, where the unit
  // alone is looked up.
  showOnButton("_scanPace", Words::of(seconds + " s"));
}

void pzParentsCorner::show() {
  showSwitches();
  showPlayTime();
  showScanPace();
  showReportsLine();
  showLanguage();
  // Closes a question left open from before and may switch the controls off, since confirm() lets
  // them listen only while `inside` is set.
  confirm(false);
  // On top of the options, which stay open underneath.
  remove();
  add();
  // Has to follow confirm(false) and add(): on opening, the former can have left the controls
  // deaf.
  _controls.listen(true);
  trace("Parents' corner.");
}

void pzParentsCorner::hide() {
  // Comes before the controls are switched off: while the corner is still inside, confirm(false)
  // turns them on again, so the other order would leave them listening after it has gone.
  confirm(false);
  _controls.listen(false);
  remove();
  // Comes last, with the corner already taken away. The exchange empties _newLanguage before the
  // call, so closing the corner again does not ask for the same change twice.
  if (!_newLanguage.empty()) _game.flow.changeLanguage(std::exchange(_newLanguage, {}));
}

void pzParentsCorner::confirm(bool up) {
  if (!_confirm) return;
  _confirm->setVisible(up);
  // _answers was made together with _confirm, so the check above covers this pointer too.
  _answers->listen(up);
  // Only the second question's buttons answer while it is up.
  _controls.listen(!up && inside);
}

void pzParentsCorner::onTap(const std::string& name) {
  // Leaves before the click below, which the other controls get.
  if (name.starts_with("_site")) {
    // The links leave the game: the gate again, and no sound of their own.
    pzGate::guardedLink(_game, name);
    return;
  }
  pzButtons::click(_game);
  if (name == "_back") {
    hide();
  } else if (name == "_about") {
    _about.show();
  } else if (name == "_learned") {
    _learned.show();
  } else if (name == "_forget") {
    // Without the question's clip the tap ends here: the player is not forgotten unasked.
    if (_confirm) confirm(true);
  } else if (name == "_playTime") {
    // The next choice follows from the stored one, so there is no separate position to keep in
    // step with the store.
    const int next = pzPlayTime::nextChoice(pzPlayTime::minutes());
    pzSO::setNumber(pzPlayTime::MINUTES_KEY, next);
    showPlayTime();
    trace("Parents' corner: play time " + std::to_string(next) + " minutes.");
  } else if (name == "_scanPace") {
    const int next = pzScanner::nextPace(pzScanner::paceMs());
    pzScanner::setPaceMs(next);
    showScanPace();
    trace("Parents' corner: scan pace " + std::to_string(next) + " ms.");
    // The scanner is told after the new pace is stored, so that it can pick it up.
    if (_game.scanner) _game.scanner->refresh();
  } else if (name == "_language") {
    // Kept on the device; the game starts again in it, at its intro, as the corner closes.
    const std::string next(Words::after(chosenLanguage()));
    pzSO::setLanguage(next);
    PackagedFiles::bringLanguage(next);
    showLanguage();
    trace("Parents' corner: language " + next + ".");
    // Tapping round to the language already in use clears the wish. With English running, a tap to
    // another language sets it, and coming back to English empties it, so closing the corner
    // restarts nothing.
    _newLanguage = next == Words::language() ? std::string() : next;
  } else {
    // Names not handled above are looked up among the switches, and the matching row gets the
    // opposite of its present state. A name without a row changes nothing.
    for (const Switch& s : switches()) {
      if (s.name == name) s.set(_game, !s.on());
    }
    showSwitches();
  }
}

void pzParentsCorner::onConfirm(const std::string& name) {
  pzButtons::click(_game);
  // Any other answer just closes the question.
  if (name == "_forgetYes") forgetPlayer();
  confirm(false);
}

void pzParentsCorner::forgetPlayer() {
  // Clears the bests in the running game as well as in the store, so the old player's numbers are
  // not left on the pause screen.
  pzOptions::resetBests(_game);
  pzSO::forgetPlayer();
  // Done whether or not reports are on, so what is logged from here on does not carry the old
  // player's identity.
  if (_game.logger) _game.logger->newIdentity();
  // A new player sees the tips again.
  pzSO::tipSessionCount();
  // The paused game under the options was the old player's: it ends, unreported, and the new
  // player starts at the menu.
  if (_game.state.inGame && !_game.state.gameEnded && _game.pauser) {
    // The corner lies over the options, so the two close from the top down before the game is left
    // for the menu.
    hide();
    if (_game.options) _game.options->hide();
    _game.pauser->leaveGame("_menu");
  }
  trace("Parents' corner: the player is forgotten; a new one starts.");
}

}  // namespace zz
