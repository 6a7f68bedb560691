#pragma once
// A fresh, empty folder for the game's store, used by pzSO from construction on; the store is
// closed, its hooks cleared and the folder removed when the test ends.

#include <filesystem>
#include <memory>

#include "platform/storage/KeyValueStore.hpp"
#include "store/pzSO.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz::test {

class StoreFolder {
 public:
  StoreFolder() { pzSO::setFolder(path()); }
  ~StoreFolder() {
    pzSO::setHooks({});
    pzSO::setFolder({});
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  std::filesystem::path path() const { return _temp.path() / "data"; }
  // The same store opened directly, beside pzSO, to seed or inspect what is stored.
  std::unique_ptr<KeyValueStore> openDirect() const {
    return KeyValueStore::open(pzSO::SO_NAME, path());
  }

 private:
  TempPackageFolder _temp;
};

}  // namespace zz::test
