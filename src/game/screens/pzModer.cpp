/*
 * Offers the modes and passes the choice on: a tap's button name becomes the manager's mode as it
 * stands. Each button lies in its own panel, so there are two button sets, which show() and hide()
 * switch together.
 */
#include "game/screens/pzModer.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
// The panel named `name`, where its button of the same name lies; the clip itself if it has none.
DisplayObjectContainer& panel(MovieClip& mc, std::string_view name) {
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc.getChildByName(name));
  return p ? *p : mc;
}
}  // namespace

pzModer::pzModer()
    : pzSimpleItem(pz::screen->createClip("moderMC"), pz::screen),
      _classic(panel(*mc, "classic"), {"classic"}, [this](const std::string& m) { onTap(m); }),
      _baby(panel(*mc, "baby"), {"baby"}, [this](const std::string& m) { onTap(m); }) {
  mc->gotoAndStop(1);
}

DisplayObjectPtr pzModer::panelChild(std::string_view name, std::string_view child) const {
  // Unlike panel(), this gives null for a missing panel, so that callers skip it instead of
  // touching a child of the whole clip.
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc->getChildByName(name));
  return p ? p->getChildByName(child) : nullptr;
}

void pzModer::show() {
  add();
  mc->gotoAndPlay("show");
  // Panel and button share a name: hiding the inner "time" leaves the panel itself in view.
  if (auto time = panelChild("time", "time")) time->setVisible(false);
  if (auto pic = panelChild("baby", "pic")) pic->setAlpha(1);
  if (auto baby = _baby.get("baby")) baby->setVisible(true);
  _classic.listen(true);
  _baby.listen(true);
}

void pzModer::hide() {
  remove();
  _classic.listen(false);
  _baby.listen(false);
}

void pzModer::onTap(const std::string& mode) {
  pzButtons::click();
  // Set before the event, so that its handlers read the new mode.
  pz::screen->mode = mode;
  trace("Mode is: " + mode);
  dispatchEvent(pz::MODE_SELECTED);
}

}  // namespace zz
