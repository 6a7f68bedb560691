// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemoryVfs.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace zz::fuzz {

namespace {

// Keeps SQLite's files as byte vectors in a map from path to shared Node, behind the function
// tables SQLite calls. The map holds one reference to a Node and each open handle another, so a
// file removed or replaced while open keeps its data until its last close. The last reference
// sends the Node to the spare list, where freshNode finds it. This state is static and unguarded,
// so one thread must do everything, with install run before SQLite is first used.
struct Node {
  std::vector<char> data;
  std::vector<std::unique_ptr<char[]>> shm;  // the log's shared memory, region by region
  std::size_t mapped = 0;                    // the regions in use, zeroed when first used
};

std::map<std::string, std::shared_ptr<Node>, std::less<>>& files() {
  static std::map<std::string, std::shared_ptr<Node>, std::less<>> all;
  return all;
}

// Files forgotten, kept with their memory for the next input's: nothing is allocated once the
// buffers have grown to the inputs' sizes.
std::vector<std::shared_ptr<Node>>& spare() {
  static std::vector<std::shared_ptr<Node>> nodes;
  return nodes;
}

std::shared_ptr<Node> freshNode() {
  auto& nodes = spare();
  if (nodes.empty()) return std::make_shared<Node>();
  std::shared_ptr<Node> node = std::move(nodes.back());
  nodes.pop_back();
  node->data.clear();
  node->mapped = 0;
  return node;
}

// Callers move their pointer in, so a count of 1 means that no map entry or handle is left.
// Otherwise only this reference is dropped, and the last close brings the Node here.
void forget(std::shared_ptr<Node> node) {
  if (node.use_count() == 1) spare().push_back(std::move(node));
}

// SQLite allocates this as raw bytes and knows only the sqlite3_file at its start, so `base` must
// stay first; `owner` is a plain pointer that open creates and close deletes.
struct File {
  sqlite3_file base;
  Node* node;  // kept alive by `owner`
  std::shared_ptr<Node>* owner;
};

Node& nodeOf(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->node; }

int close(sqlite3_file* f) {
  auto* owner = reinterpret_cast<File*>(f)->owner;
  forget(std::move(*owner));
  delete owner;
  return SQLITE_OK;
}

// SQLite requires the missing part of a short read to be zeroed. With 10 bytes held, a read of 8
// at offset 6 copies 4, zeroes 4 and returns SQLITE_IOERR_SHORT_READ.
int read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  const auto& data = nodeOf(f).data;
  const auto at = static_cast<std::size_t>(offset), n = static_cast<std::size_t>(amount);
  const std::size_t got = at < data.size() ? std::min(n, data.size() - at) : 0;
  if (got) std::memcpy(out, data.data() + at, got);
  if (got == n) return SQLITE_OK;
  std::memset(static_cast<char*>(out) + got, 0, n - got);
  return SQLITE_IOERR_SHORT_READ;
}

int write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
  auto& data = nodeOf(f).data;
  const auto at = static_cast<std::size_t>(offset), n = static_cast<std::size_t>(amount);
  // A write past the end fills the gap with zeros: 4 bytes at offset 10 of an empty file leave 14,
  // the first ten zero.
  if (data.size() < at + n) data.resize(at + n);
  std::memcpy(data.data() + at, in, n);
  return SQLITE_OK;
}

int truncate(sqlite3_file* f, sqlite3_int64 size) {
  auto& data = nodeOf(f).data;
  data.resize(std::min(data.size(), static_cast<std::size_t>(size)));
  return SQLITE_OK;
}

int sync(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(nodeOf(f).data.size());
  return SQLITE_OK;
}

int lock(sqlite3_file*, int) { return SQLITE_OK; }
int checkReservedLock(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}
int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return 4096; }
int deviceCharacteristics(sqlite3_file*) { return 0; }

// Regions are made in order up to the one asked for: with none mapped, region 2 prepares 0, 1 and
// 2. A kept region has the size of its first request, so each call must ask for the same size.
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  Node& node = nodeOf(f);
  const auto index = static_cast<std::size_t>(region);
  if (node.mapped <= index) {
    // Without `extend`, null with SQLITE_OK tells SQLite that the region does not exist yet.
    if (!extend) {
      *out = nullptr;
      return SQLITE_OK;
    }
    for (; node.mapped <= index; ++node.mapped) {
      if (node.shm.size() == node.mapped)
        node.shm.push_back(std::make_unique<char[]>(static_cast<std::size_t>(size)));
      std::memset(node.shm[node.mapped].get(), 0, static_cast<std::size_t>(size));
    }
  }
  *out = node.shm[index].get();
  return SQLITE_OK;
}
int shmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void shmBarrier(sqlite3_file*) {}
int shmUnmap(sqlite3_file* f, int deleteFlag) {
  // The buffers stay; only the count goes back, so the next mapping zeroes them again.
  if (deleteFlag) nodeOf(f).mapped = 0;
  return SQLITE_OK;
}

// Version 2 includes the shared-memory methods that write-ahead logging needs; the two nulls are
// version 3's memory-mapping calls. One lock function serves for both locking and unlocking.
const sqlite3_io_methods IO = {
    2,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    lock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    nullptr,
    nullptr,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto& all = files();
  // A temporary file without a name gets one of its own.
  static int unnamed = 0;
  const std::string path = name ? name : "temporary-" + std::to_string(++unnamed);
  auto found = all.find(path);
  if (found == all.end()) {
    if (!(flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    found = all.emplace(path, freshNode()).first;
  }
  auto* file = reinterpret_cast<File*>(f);
  file->base.pMethods = &IO;
  file->owner = new std::shared_ptr<Node>(found->second);
  file->node = found->second.get();
  // The name goes at once, but the handle's reference keeps the data until close. This comes after
  // the last use of `found`, which erasing invalidates.
  if (flags & SQLITE_OPEN_DELETEONCLOSE) all.erase(found);
  if (outFlags) *outFlags = flags;
  return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int) {
  if (auto found = files().find(name); found != files().end()) {
    std::shared_ptr<Node> node = std::move(found->second);
    files().erase(found);
    forget(std::move(node));
  }
  return SQLITE_OK;
}

int access(sqlite3_vfs*, const char* name, int, int* out) {
  *out = files().contains(name);
  return SQLITE_OK;
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  sqlite3_snprintf(size, out, "%s", name);
  return SQLITE_OK;
}

int randomness(sqlite3_vfs*, int size, char* out) {
  std::memset(out, 0, static_cast<std::size_t>(size));
  return size;
}
int sleep(sqlite3_vfs*, int microseconds) { return microseconds; }
int currentTime(sqlite3_vfs*, double* now) {
  *now = 2460000.5;  // a fixed day: the file system keeps no time
  return SQLITE_OK;
}
int lastError(sqlite3_vfs*, int, char*) { return 0; }

// SQLite's own memory, in blocks of a power of two kept for reuse: it allocates and frees
// thousands of times an input, and through the sanitizer's allocator that took most of the
// time. SQLite is not built with the sanitizer, so nothing is lost to it. A free block holds
// the next free block of its size.
struct Pool {
  static constexpr std::size_t HEADER = 16;  // the size class, keeping the block 16-byte aligned
  void* free[64] = {};

  // Rounds the bytes plus header up to a power of two: 100 gives bit_width(115) = 7, a block of
  // 128 with 112 usable, while 113 gives 8 and a block of 256.
  static unsigned classOf(std::size_t bytes) { return std::bit_width(bytes + HEADER - 1); }
  static unsigned& classAt(void* block) {
    return *reinterpret_cast<unsigned*>(static_cast<char*>(block) - HEADER);
  }
};

Pool& pool() {
  static Pool p;
  return p;
}

void* poolMalloc(int bytes) {
  const unsigned c = Pool::classOf(static_cast<std::size_t>(bytes));
  char* raw = static_cast<char*>(pool().free[c]);
  if (raw) {
    // The link to the next free block lies in the header, so it is read before the class is
    // written over it.
    std::memcpy(&pool().free[c], raw, sizeof(void*));
  } else if (!(raw = static_cast<char*>(std::malloc(std::size_t{1} << c)))) {
    return nullptr;
  }
  void* block = raw + Pool::HEADER;
  Pool::classAt(block) = c;
  return block;
}
void poolFree(void* block) {
  if (!block) return;
  char* raw = static_cast<char*>(block) - Pool::HEADER;
  // The class is read first, because the link written next lands on the same header bytes.
  void*& head = pool().free[Pool::classAt(block)];
  std::memcpy(raw, &head, sizeof(void*));
  head = raw;
}
int poolSize(void* block) {
  return block ? static_cast<int>((std::size_t{1} << Pool::classAt(block)) - Pool::HEADER) : 0;
}
void* poolRealloc(void* block, int bytes) {
  if (poolSize(block) >= bytes) return block;
  void* grown = poolMalloc(bytes);
  if (grown && block) std::memcpy(grown, block, static_cast<std::size_t>(poolSize(block)));
  poolFree(block);
  return grown;
}
int poolRoundup(int bytes) { return bytes; }
int poolInit(void*) { return SQLITE_OK; }
void poolShutdown(void*) {}

}  // namespace

void MemoryVfs::install() {
  static const bool configured = [] {
    static const sqlite3_mem_methods memory = {poolMalloc,  poolFree, poolRealloc,  poolSize,
                                               poolRoundup, poolInit, poolShutdown, nullptr};
    // SQLite takes these settings only before it is initialised, and sqlite3_vfs_register
    // initialises it, so they come first.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_MALLOC, &memory);
    return true;
  }();
  (void)configured;
  // SQLite keeps the pointer, so the table is static. sizeof(File) is the room it allocates per
  // handle for open to fill, and at version 1 the last four members are not read.
  static sqlite3_vfs vfs = {
      1,           static_cast<int>(sizeof(File)),
      1024,        nullptr,
      "zz-memory", nullptr,
      open,        remove,
      access,      fullPathname,
      nullptr,     nullptr,
      nullptr,     nullptr,
      randomness,  sleep,
      currentTime, lastError,
      nullptr,     nullptr,
      nullptr,     nullptr,
  };
  static const int registered = sqlite3_vfs_register(&vfs, 1);
  (void)registered;
}

void MemoryVfs::clear() {
  for (auto& [path, node] : files()) forget(std::move(node));
  files().clear();
}

void MemoryVfs::put(const std::string& path, std::string_view bytes) {
  std::shared_ptr<Node> node = freshNode();
  node->data.assign(bytes.begin(), bytes.end());
  // Indexing a new path makes a null entry, for which nothing is forgotten.
  if (auto& held = files()[path]) forget(std::move(held));
  files()[path] = std::move(node);
}

}  // namespace zz::fuzz
