#pragma once
// A fresh, empty folder for the game's store, used by pzSO from construction on; when the test
// ends the store is closed and disconnected and the folder removed. The package folder is left
// alone, so a test may set one up beside it.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/KeyValueStore.hpp"
#include "store/pzSO.hpp"

namespace zz::test {

class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zz-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _root = pattern;
    pzSO::setFolder(path());
  }
  ~StoreFolder() {
    pzSO::setSoundManager(nullptr);
    pzSO::setTipsSwitch({});
    pzSO::setFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

  // The store's folder, made by the store on first use.
  std::filesystem::path path() const { return _root / "data"; }

  // The same store opened directly, beside pzSO, to seed or inspect what is stored.
  std::unique_ptr<KeyValueStore> openDirect() const {
    return KeyValueStore::open(pzSO::SO_NAME, path());
  }

 private:
  std::filesystem::path _root;
};

}  // namespace zz::test
