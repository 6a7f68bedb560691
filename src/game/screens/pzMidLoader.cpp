/*
 * Centres the invisible clip across the screen and leaves three tenths of the spare height above
 * it.
 */
#include "game/screens/pzMidLoader.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"

namespace zz {

pzMidLoader::pzMidLoader() : pzSimpleItem(pz::screen->createClip("midLoaderMC"), pz::screen) {
  mc->setX((pz::WIDTH - mc->width()) / 2);
  // A clip 100 lower than pz::HEIGHT gets y = 30.
  mc->setY(0.3 * (pz::HEIGHT - mc->height()));
  mc->setVisible(false);
}

}  // namespace zz
