// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain string-keyed record of values that keeps its keys in insertion order, so iterating a
// record is deterministic.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Value.hpp"

namespace zz {

class Record {
 public:
  using Field = std::pair<std::string, Value>;

  Record() = default;
  Record(std::initializer_list<Field> fields);
  // A copy or move brings its keys, so both records take a layout neither had before.
  Record(const Record& other) : _fields(other._fields), _index(other._index) {}
  Record(Record&& other) noexcept;
  Record& operator=(const Record& other);
  Record& operator=(Record&& other) noexcept;
  static RecordPtr make(std::initializer_list<Field> fields = {});

  // The value under key, or unset when the record has no such key.
  Value get(std::string_view key) const;
  // Whether the key is present, whatever its value (an unset value stored under it counts).
  bool has(std::string_view key) const;
  // The value under key in place, or null when the record has no such key: one look, no copy.
  // Valid until the record next changes.
  const Value* find(std::string_view key) const {
    std::size_t i = indexOf(key);
    return i == NPOS ? nullptr : &_fields[i].second;
  }
  // Sets the key; a new key goes to the end, an existing one keeps its place.
  void set(std::string_view key, Value value);
  // Removes the key; false when it was not there.
  bool remove(std::string_view key);
  void clear() {
    _fields.clear();
    _index.clear();
    ++_layout;
  }
  // Room for `count` keys without growing again.
  void reserve(std::size_t count) { _fields.reserve(count); }

  // The place of key among the fields, or NPOS: valid while layout() stays the same.
  std::size_t indexOf(std::string_view key) const;
  // The value at a place indexOf gave under the current layout.
  const Value& valueAt(std::size_t i) const { return _fields[i].second; }
  // Changes whenever a key is added or removed or the record is assigned, never back to a value
  // it had: a reader may keep a place found once and skip the search while this holds.
  std::uint64_t layout() const { return _layout; }
  static constexpr std::size_t NPOS = static_cast<std::size_t>(-1);

  // A reference to the value under key, inserting unset first when the key is new.
  Value& operator[](std::string_view key);

  std::size_t size() const { return _fields.size(); }
  bool empty() const { return _fields.empty(); }
  std::vector<std::string> keys() const;

  auto begin() const { return _fields.begin(); }
  auto end() const { return _fields.end(); }

 private:
  // Most records hold a handful of keys, which a linear scan finds fastest; beyond SCANNED
  // keys (every sound of the game by id, say) a hash index beside the fields finds a key in
  // one or two looks. The index is open addressing over a power-of-two number of slots, each
  // holding a field's place + 1 (0 for none), never more than half of them taken.
  static constexpr std::size_t SCANNED = 16;

  std::size_t scan(std::string_view key) const;
  // The place of key, scanned or through the index; NPOS with `slot` as probe gives it.
  std::size_t find(std::string_view key, std::size_t& slot) const {
    return _index.empty() ? scan(key) : probe(key, slot);
  }
  // The place of key through the index, or NPOS with `slot` the free slot where it would go.
  std::size_t probe(std::string_view key, std::size_t& slot) const;
  // Adds a new key at the end; `slot` is where probe found no key, when the record is indexed.
  Value& append(std::string_view key, Value value, std::size_t slot);
  void indexField(std::size_t place);
  void rebuildIndex();

  std::vector<Field> _fields;
  std::vector<std::uint32_t> _index;  // empty while the record is scanned
  std::uint64_t _layout = 0;
};

}  // namespace zz
