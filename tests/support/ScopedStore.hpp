// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards for what the game's store (pzSO) is connected to, as ScopedGlobals.hpp describes. The
// store does not tell what is set: each guard gives back what the guard before it set, or none.
//
//   test::ScopedStoreFolder store(folder);
//   test::ScopedStoreSounds sounds(&manager);
//   test::ScopedTipsSwitch tips([&](bool on) { tipsOn = on; });

#include <filesystem>
#include <functional>

#include "store/pzSO.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz::test {

using ScopedStoreFolder =
    ScopedGlobal<std::filesystem::path, &exchangeTracked<std::filesystem::path, &pzSO::setFolder>>;
using ScopedStoreSounds =
    ScopedGlobal<pzSoundManager*, &exchangeTracked<pzSoundManager*, &pzSO::setSoundManager>>;
using TipsSwitch = std::function<void(bool on)>;
using ScopedTipsSwitch =
    ScopedGlobal<TipsSwitch, &exchangeTracked<TipsSwitch, &pzSO::setTipsSwitch>>;

}  // namespace zz::test
