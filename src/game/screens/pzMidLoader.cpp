// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzMidLoader.hpp"

#include "constants/pz.hpp"

namespace zz {

pzMidLoader::pzMidLoader(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("midLoaderMC"), &game.display) {
  // Centred across the screen, but higher than the middle: 30% of the free height lies above it.
  // With 400 free, that is 120.
  mc->setX((pz::WIDTH - mc->width()) / 2);
  mc->setY(0.3 * (pz::HEIGHT - mc->height()));
  mc->setVisible(false);
}

}  // namespace zz
