#pragma once
// A small table from names to entries that keeps the order of insertion, for the reader's
// per-class tables (items by tag, mandatory properties, defaults). Tables hold a handful of
// entries: a name is found through a slot picked by a hash of its letters, which nearly always
// holds the one entry it can be, and by a scan where names share a slot. A name may also be
// looked up as the parser gives it, ended by a NUL: it is then hashed and measured in one pass
// and compared in place.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zz {

template <class T>
class NamedTable {
 public:
  using Entry = std::pair<std::string, T>;

  // The entry under name; null when there is none.
  const T* find(std::string_view name) const { return entryAt(indexOf(name)); }
  const T* find(const char* name) const { return entryAt(indexOf(name)); }
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The position of name; size() when absent.
  std::size_t indexOf(std::string_view name) const {
    return indexAt(slotOf(name), [name](const std::string& entry) { return entry == name; });
  }
  std::size_t indexOf(const char* name) const {
    std::size_t length = 0;
    std::uint32_t hash = HASH_START;
    for (; name[length] != '\0'; ++length) hash = mix(hash, name[length]);
    return indexAt(hash % SLOTS, [name, length](const std::string& entry) {
      return entry.size() == length && named(entry, name);
    });
  }
  // indexOf(name), trying the position guess first and keeping there the position found: a
  // reader meets the same names in the same order element after element.
  std::size_t indexOf(const char* name, std::size_t& guess) const {
    if (guess < _entries.size() && named(_entries[guess].first, name)) return guess;
    const std::size_t i = indexOf(name);
    if (i < _entries.size()) guess = i;
    return i;
  }

  // Adds the entry unless the name is taken; the entry already there stays. True when added.
  bool addNew(std::string_view name, T value) {
    if (has(name)) return false;
    append(name, std::move(value));
    return true;
  }
  // Sets the entry, replacing one of the same name in its place.
  void put(std::string_view name, T value) {
    std::size_t i = indexOf(name);
    if (i < _entries.size()) {
      _entries[i].second = std::move(value);
    } else {
      append(name, std::move(value));
    }
  }
  void remove(std::string_view name) {
    std::size_t i = indexOf(name);
    if (i == _entries.size()) return;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    _slots.fill(EMPTY);
    for (std::size_t j = 0; j < _entries.size(); ++j) claim(_entries[j].first, j);
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  const Entry& operator[](std::size_t i) const { return _entries[i]; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  // A slot holds no entry, the position + 1 of the only entry whose name falls there, or
  // SHARED when several do (or the table is too large for positions to fit).
  static constexpr std::uint8_t EMPTY = 0, SHARED = 255;
  static constexpr std::size_t SLOTS = 64;

  // Whether name, ended by a NUL, is entry, looked at no further than its end.
  static bool named(const std::string& entry, const char* name) {
    for (std::size_t i = 0; i < entry.size(); ++i)
      if (entry[i] != name[i] || name[i] == '\0') return false;
    return name[entry.size()] == '\0';
  }
  static constexpr std::uint32_t HASH_START = 5381;
  static std::uint32_t mix(std::uint32_t hash, char c) {
    return hash * 33 ^ static_cast<unsigned char>(c);
  }
  static std::size_t slotOf(std::string_view name) {
    std::uint32_t hash = HASH_START;
    for (char c : name) hash = mix(hash, c);
    return hash % SLOTS;
  }
  const T* entryAt(std::size_t i) const {
    return i < _entries.size() ? &_entries[i].second : nullptr;
  }
  template <class Equal>
  std::size_t indexAt(std::size_t slotPlace, Equal equal) const {
    const std::uint8_t slot = _slots[slotPlace];
    if (slot == EMPTY) return _entries.size();
    if (slot != SHARED) {
      const std::size_t i = slot - 1u;
      return equal(_entries[i].first) ? i : _entries.size();
    }
    for (std::size_t i = 0; i < _entries.size(); ++i)
      if (equal(_entries[i].first)) return i;
    return _entries.size();
  }
  void claim(std::string_view name, std::size_t i) {
    std::uint8_t& slot = _slots[slotOf(name)];
    slot = slot == EMPTY && i + 1 < SHARED ? static_cast<std::uint8_t>(i + 1) : SHARED;
  }
  void append(std::string_view name, T value) {
    _entries.emplace_back(std::string(name), std::move(value));
    claim(name, _entries.size() - 1);
  }

  std::vector<Entry> _entries;
  std::array<std::uint8_t, SLOTS> _slots{};
};

}  // namespace zz
