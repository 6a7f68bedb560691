// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FullDisk.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace zz::test {
namespace {

// The layer's file: the system's file follows it in the same allocation.
struct File {
  // Must stay the first member: SQLite hands over a sqlite3_file pointer, and the casts to File
  // rely on both having the same address.
  sqlite3_file base;
  // Points into the same allocation, right behind this struct, so it is not freed separately.
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

sqlite3_vfs* systemVfs = nullptr;
// SQLite keeps the pointer it is given at registration, so the layer has static storage.
sqlite3_vfs layer{};
sqlite3_io_methods methods{};

int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refused before anything is passed on, so the system's file stays unchanged.
  if (FullDisk::full()) return SQLITE_FULL;
  return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}

int truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (FullDisk::full()) return SQLITE_FULL;
  return real(f)->pMethods->xTruncate(real(f), size);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // The first byte behind File; szOsFile in the constructor reserves the room.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
  // system's open has succeeded.
  file->base.pMethods = nullptr;
  int rc = systemVfs->xOpen(systemVfs, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK || !file->real->pMethods) return rc;
  // Everything but writing passes straight through to the system's file.
  const sqlite3_io_methods& sys = *file->real->pMethods;
  // The copy keeps the system's iVersion, which tells SQLite which methods exist. The functions
  // are then replaced because the system's own expect their file, not a File.
  methods = sys;
  methods.xClose = [](sqlite3_file* g) { return real(g)->pMethods->xClose(real(g)); };
  methods.xRead = [](sqlite3_file* g, void* d, int n, sqlite3_int64 o) {
    return real(g)->pMethods->xRead(real(g), d, n, o);
  };
  methods.xWrite = write;
  methods.xTruncate = truncate;
  methods.xSync = [](sqlite3_file* g, int flags) {
    return real(g)->pMethods->xSync(real(g), flags);
  };
  methods.xFileSize = [](sqlite3_file* g, sqlite3_int64* size) {
    return real(g)->pMethods->xFileSize(real(g), size);
  };
  methods.xLock = [](sqlite3_file* g, int lock) { return real(g)->pMethods->xLock(real(g), lock); };
  methods.xUnlock = [](sqlite3_file* g, int lock) {
    return real(g)->pMethods->xUnlock(real(g), lock);
  };
  methods.xCheckReservedLock = [](sqlite3_file* g, int* out) {
    return real(g)->pMethods->xCheckReservedLock(real(g), out);
  };
  methods.xFileControl = [](sqlite3_file* g, int op, void* arg) {
    return real(g)->pMethods->xFileControl(real(g), op, arg);
  };
  methods.xSectorSize = [](sqlite3_file* g) { return real(g)->pMethods->xSectorSize(real(g)); };
  methods.xDeviceCharacteristics = [](sqlite3_file* g) {
    return real(g)->pMethods->xDeviceCharacteristics(real(g));
  };
  methods.xShmMap = [](sqlite3_file* g, int region, int size, int extend, void volatile** out) {
    return real(g)->pMethods->xShmMap(real(g), region, size, extend, out);
  };
  methods.xShmLock = [](sqlite3_file* g, int offset, int n, int flags) {
    return real(g)->pMethods->xShmLock(real(g), offset, n, flags);
  };
  methods.xShmBarrier = [](sqlite3_file* g) { real(g)->pMethods->xShmBarrier(real(g)); };
  methods.xShmUnmap = [](sqlite3_file* g, int deleteFlag) {
    return real(g)->pMethods->xShmUnmap(real(g), deleteFlag);
  };
  methods.xFetch = [](sqlite3_file* g, sqlite3_int64 o, int n, void** out) {
    return real(g)->pMethods->xFetch(real(g), o, n, out);
  };
  methods.xUnfetch = [](sqlite3_file* g, sqlite3_int64 o, void* p) {
    return real(g)->pMethods->xUnfetch(real(g), o, p);
  };
  file->base.pMethods = &methods;
  return rc;
}

}  // namespace

FullDisk::FullDisk() {
  systemVfs = sqlite3_vfs_find(nullptr);
  if (!systemVfs) throw std::runtime_error("no file system for SQLite");
  // The copy leaves deleting, existence checks and the rest with the system's functions.
  layer = *systemVfs;
  layer.zName = "zz-full-disk";
  // With 16 bytes for File and 120 for the system's file, SQLite would allocate 136.
  layer.szOsFile = static_cast<int>(sizeof(File)) + systemVfs->szOsFile;
  layer.xOpen = open;
  // The flag is static, so a new disk must clear it itself.
  full_ = false;
  // The 1 makes the layer the default for databases that name no file system.
  sqlite3_vfs_register(&layer, 1);
}

FullDisk::~FullDisk() {
  full_ = false;
  sqlite3_vfs_unregister(&layer);
  // Registering the system's layer again only makes it the default once more.
  sqlite3_vfs_register(systemVfs, 1);
}

}  // namespace zz::test
