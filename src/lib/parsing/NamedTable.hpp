#pragma once
// A small table from names to entries that keeps the order of insertion, for the reader's
// per-class tables (items by tag, mandatory properties, defaults). Tables hold a handful of
// entries, so a linear scan beats hashing and the order comes for free.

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
  const T* find(std::string_view name) const {
    const std::size_t i = indexOf(name);
    return i < _entries.size() ? &_entries[i].second : nullptr;
  }
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The position of name; size() when absent.
  std::size_t indexOf(std::string_view name) const {
    // Names of a table mostly differ in length or first letter: those are told apart first.
    const std::uint64_t key = keyOf(name);
    for (std::size_t i = 0; i < _keys.size(); ++i)
      if (_keys[i] == key && _entries[i].first == name) return i;
    return _entries.size();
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
    _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  const Entry& operator[](std::size_t i) const { return _entries[i]; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  static std::uint64_t keyOf(std::string_view name) {
    return name.size() << 8 | (name.empty() ? 0u : static_cast<unsigned char>(name[0]));
  }
  void append(std::string_view name, T value) {
    _entries.emplace_back(std::string(name), std::move(value));
    _keys.push_back(keyOf(name));
  }

  std::vector<Entry> _entries;
  std::vector<std::uint64_t> _keys;  // keyOf each entry's name, side by side with the entries
};

}  // namespace zz
