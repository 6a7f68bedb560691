// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/DiskSync.hpp"

namespace zz {

// SQLite's synchronous commit has already reached the disk.
void syncStoredFiles() {}

}  // namespace zz
