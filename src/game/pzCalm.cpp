// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzCalm.hpp"

#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Keeps calm mode as a stored flag with no copy in memory, so set() must write it before apply()
// reads it back to choose the effects' level.
bool pzCalm::on() { return pzSO::getFlag(KEY, false); }

void pzCalm::set(bool on, pzSoundManager* sounds) {
  pzSO::setFlag(KEY, on);
  if (sounds) apply(*sounds);
}

void pzCalm::apply(pzSoundManager& sounds) { sounds.setEffectsLevel(on() ? EFFECTS_LEVEL : 1); }

}  // namespace zz
