// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the game's module before it starts: the player's store lives in the browser's
// IndexedDB. SDL keeps the game's data folder under /libsdl in the browser; that folder is
// mounted on IndexedDB and read in before the game may open its store. The game writes it out
// after each commit (platform/storage/BrowserDiskSync.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountStore() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('zibzib-store');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (a private window) the game still plays, keeping nothing.
    if (error) err('store: the browser\'s storage cannot be read: ' + error);
    removeRunDependency('zibzib-store');
  });
});
