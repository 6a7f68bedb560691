#include "game/dialogs/pzLevelUp.hpp"

#include <algorithm>

#include "app/pz.hpp"
#include "app/pzManager.hpp"
#include "game/pzRound.hpp"

namespace zz {

pzLevelUp::pzLevelUp() : pzDialog("levelUpMC", {"_next"}, true) {}

pzLevelUp::~pzLevelUp() = default;

void pzLevelUp::show() {
  pzRound* round = pz::screen->round.get();
  active = true;
  fadeIn();
  showNumber("timeBonus", round ? round->getTimeBonus() : 0);
  showNumber("styleBonus", round ? round->getStyleBonus() : 0);
  if (auto grade = std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("grade"))) {
    grade->gotoAndStop(std::clamp(round ? round->getLevelGrade() : 1, 1, 3));
  }
  buttonTaps(true);
}

void pzLevelUp::skip(bool tapped) {
  if (tapped) {
    click();
  } else {
    // Gone before the flow hears the event, so its hide() finds nothing to fade.
    active = false;
    buttonTaps(false);
    remove();
  }
  dispatchEvent(pz::LEVEL_UP_SELECTION);
}

void pzLevelUp::hide() {
  if (!inside) return;
  active = false;
  fadeOut();
}

void pzLevelUp::onButton(const std::string&) { skip(true); }

}  // namespace zz
