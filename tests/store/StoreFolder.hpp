#pragma once
// A fresh, empty folder for the game's store, used by pzSO from construction on; when the test
// ends the store is closed and disconnected and the folder removed. The package folder is left
// alone, so a test may set one up beside it.

#include <filesystem>
#include <memory>

#include "platform/storage/KeyValueStore.hpp"
#include "store/pzSO.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {

class StoreFolder {
 public:
  StoreFolder() { pzSO::setFolder(path()); }
  ~StoreFolder() {
    pzSO::setSoundManager(nullptr);
    pzSO::setTipsSwitch({});
    pzSO::setFolder({});
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  // The store's folder, made by the store on first use.
  std::filesystem::path path() const { return _root.path() / "data"; }

  // The same store opened directly, beside pzSO, to seed or inspect what is stored.
  std::unique_ptr<KeyValueStore> openDirect() const {
    return KeyValueStore::open(pzSO::SO_NAME, path());
  }

 private:
  TempFolder _root{"zz-store"};
};

}  // namespace zz::test
