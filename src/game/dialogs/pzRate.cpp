#include "game/dialogs/pzRate.hpp"

#include <algorithm>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "platform/net/Browser.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

pzRate::pzRate() : pzDialog("rateMC", {"_no", "_sure"}, true) {}

pzRate::~pzRate() = default;

void pzRate::show() {
  const int count = pzSO::sessionCount(1);
  trace("sessionCount: " + std::to_string(count));
  if (std::find(pz::RATE_SESSIONS.begin(), pz::RATE_SESSIONS.end(), count) == pz::RATE_SESSIONS.end()) {
    dispatchEvent(pz::RATE_SELECTION);
    return;
  }
  trace("Rate Screen.");
  buttonTaps(true);
  fadeIn(FADE_SECONDS);
}

void pzRate::hide() { fadeOut(); }

void pzRate::onButton(const std::string& name) {
  if (name == "_sure") {
    // A web link: it opens the browser instead of clicking.
    const auto* link = pz::lookup(pz::links, "_rate");
    if (!link || !Browser::open(link->url)) trace("ERROR - rate: the rating page could not be opened");
    pz::screen->vars->set("menuOption", "_menu");
  } else {
    click();
  }
  hide();
  dispatchEvent(pz::RATE_SELECTION);
}

}  // namespace zz
