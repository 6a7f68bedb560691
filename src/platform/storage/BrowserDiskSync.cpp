// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten/emscripten.h>

#include "platform/storage/DiskSync.hpp"

namespace {

// One write-out at a time; a request during one runs another when it ends, so the last commit
// always reaches IndexedDB.
EM_JS(void, zz_sync_stored_files, (), {
  const state = Module.zzStoreSync || (Module.zzStoreSync = {running : false, again : false});
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  FS.syncfs(
      false, function done(error) {
        if (error) err("store: cannot write to the browser's storage: " + error);
        if (state.again) {
          state.again = false;
          FS.syncfs(false, done);
          return;
        }
        state.running = false;
      });
});

}  // namespace

namespace zz {

void syncStoredFiles() { zz_sync_stored_files(); }

}  // namespace zz
