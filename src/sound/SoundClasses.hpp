// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound configuration classes as the XML reader sees them: their properties and reading
// instructions, registered once in the class registry.

#include "core/ClassInfo.hpp"

namespace zz {

// Registers pzSound, pzSingleSound, pzSoundGroup, pzSoundSequence, pzSoundBonuses,
// pzSoundMusic, pzSoundEffects and pzSoundConfig; safe to call again.
void registerSoundClasses();

// The class to read "sounds/sound.xml" into (registering the classes first).
const ClassInfo& soundConfigClass();

}  // namespace zz
