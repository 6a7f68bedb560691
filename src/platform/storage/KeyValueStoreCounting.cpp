// SPDX-License-Identifier: GPL-3.0-or-later
// Counting in the store: counts added inside one transaction to what the file holds, kept in
// memory while they cannot be written, and numbers given out of blocks reserved first, so that
// no number is ever given twice, whatever holds the lock or fills the disk.
#include <limits>

#include "platform/runtime/Trace.hpp"
#include "platform/storage/DiskSync.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/KeyValueStoreDatabase.hpp"

namespace zz {
namespace {

// How many numbers one reservation sets aside: enough for the reports of a while of play, so
// that a store held by another program for a moment costs no report its number.
constexpr std::int64_t NUMBERS_PER_BLOCK = 16;

// Counts stop at the ends of their range rather than wrap.
std::int64_t sum(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<std::int64_t>::min()
               : std::numeric_limits<std::int64_t>::max();
}

std::int64_t integerOf(const std::optional<StoredValue>& value) {
  const auto* n = value ? std::get_if<std::int64_t>(&*value) : nullptr;
  return n ? *n : 0;
}

}  // namespace

void KeyValueStore::dropCounting(std::string_view key) {
  if (auto waiting = _waiting.find(key); waiting != _waiting.end()) _waiting.erase(waiting);
  if (auto block = _blocks.find(key); block != _blocks.end()) _blocks.erase(block);
}

int KeyValueStore::countInFile(std::string_view key,
                               const std::function<std::int64_t(std::int64_t)>& make,
                               std::int64_t& read, std::string& why) {
  // IMMEDIATE takes the write lock before the read, so no other copy writes in between.
  int rc = _db->execPatiently("BEGIN IMMEDIATE", why);
  if (rc != SQLITE_OK) return rc;
  // A value that cannot be read under the lock is not counted on from nothing.
  bool ok = true;
  std::optional<StoredValue> current = stored(key, ok);
  if (!ok) {
    rc = SQLITE_ERROR;
    why = "its value cannot be read";
  } else {
    if (current && !std::holds_alternative<std::int64_t>(*current))
      trace("KeyValueStore: the stored '" + std::string(key) + "' is no integer; it counts from 0");
    read = integerOf(current);
    const std::int64_t made = make(read);
    rc = made == read ? SQLITE_DONE : write(key, StoredValue(made));
    if (rc != SQLITE_DONE) {
      why = _db->message();
    } else if (_db->execPatiently("COMMIT", why) != SQLITE_OK) {
      rc = SQLITE_ERROR;
    }
  }
  if (rc != SQLITE_DONE) {
    std::string ignored;
    _db->exec("ROLLBACK", ignored);
  }
  return rc;
}

std::int64_t KeyValueStore::add(std::string_view key, std::int64_t delta) {
  auto waiting = _waiting.find(key);
  const std::int64_t unwritten = sum(waiting == _waiting.end() ? 0 : waiting->second, delta);
  std::int64_t read = 0;
  std::string why;
  if (countInFile(
          key, [unwritten](std::int64_t value) { return sum(value, unwritten); }, read, why) ==
      SQLITE_DONE) {
    if (waiting != _waiting.end()) _waiting.erase(waiting);
    const std::int64_t count = sum(read, unwritten);
    remember(key, StoredValue(count), true);
    syncStoredFiles();
    return count;
  }
  failed("count", key, why);
  // The count this run shows goes on from what it knows; the file gets only what was added.
  const std::int64_t count = sum(integerOf(get(key)), delta);
  remember(key, StoredValue(count), false);
  _waiting.insert_or_assign(std::string(key), unwritten);
  return count;
}

std::optional<std::int64_t> KeyValueStore::next(std::string_view key) {
  if (auto block = _blocks.find(key);
      block != _blocks.end() && block->second.next <= block->second.last)
    return block->second.next++;
  std::int64_t read = 0;
  std::string why;
  if (countInFile(
          key, [](std::int64_t value) { return sum(value, NUMBERS_PER_BLOCK); }, read, why) !=
      SQLITE_DONE) {
    failed("reserve numbers under", key, why);
    return std::nullopt;
  }
  const std::int64_t last = sum(read, NUMBERS_PER_BLOCK);
  remember(key, StoredValue(last), true);
  syncStoredFiles();
  _blocks.insert_or_assign(std::string(key), Block{sum(read, 2), last});
  return sum(read, 1);
}

bool KeyValueStore::writeWaitingCounts() {
  for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
    std::int64_t read = 0;
    std::string why;
    const std::int64_t unwritten = waiting->second;
    if (countInFile(
            waiting->first, [unwritten](std::int64_t value) { return sum(value, unwritten); }, read,
            why) != SQLITE_DONE) {
      failed("count", waiting->first, why);
      return false;
    }
    remember(waiting->first, StoredValue(sum(read, unwritten)), true);
    waiting = _waiting.erase(waiting);
  }
  syncStoredFiles();
  return true;
}

void KeyValueStore::giveBackUnusedNumbers() {
  for (const auto& [key, block] : _blocks) {
    if (block.next > block.last) continue;
    std::int64_t read = 0;
    std::string why;
    const Block unused = block;
    // Numbers not given back are only a gap.
    if (countInFile(
            key,
            [unused](std::int64_t value) { return value == unused.last ? unused.next - 1 : value; },
            read, why) != SQLITE_DONE)
      break;
  }
  _blocks.clear();
  syncStoredFiles();
}

}  // namespace zz
