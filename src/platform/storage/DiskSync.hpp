// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the store's committed files durable where the platform needs a step of its own, chosen
// by the build. On the desktop a commit is already on the disk. In the browser the files live
// in memory over the page's IndexedDB (mounted and read in by the page before the game starts)
// and are written out to it after each commit, in the background; writes that come while one
// is under way are gathered into the next.

namespace zz {

void syncStoredFiles();

}  // namespace zz
