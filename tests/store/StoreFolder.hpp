// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder for the game's store, used by pzSO from construction on, with no sound
// manager nor tips connected; when the test ends the store is closed, what it was connected to
// before comes back and the folder is removed. The package folder is left alone, so a test may
// set one up beside it.

#include <filesystem>
#include <memory>

#include "platform/storage/KeyValueStore.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {

class StoreFolder {
 public:
  // The store's folder, made by the store on first use.
  std::filesystem::path path() const { return _root.path() / "data"; }

  // The same store opened directly, beside pzSO, to seed or inspect what is stored.
  std::unique_ptr<KeyValueStore> openDirect() const {
    return KeyValueStore::open(pzSO::SO_NAME, path());
  }

 private:
  TempFolder _root{"zz-store"};
  ScopedStoreFolder _store{path()};
  ScopedStoreSounds _sounds{nullptr};
  ScopedTipsSwitch _tips{TipsSwitch()};
};

}  // namespace zz::test
