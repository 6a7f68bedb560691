// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small table from names to entries that keeps the order of insertion, for the reader's
// per-class tables (items by tag, mandatory properties, defaults). Tables hold a handful of
// entries, so a name is found by a scan.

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

  // Adds the entry unless the name is taken; the entry already there stays. True when added.
  bool addNew(std::string_view name, T value) {
    if (has(name)) return false;
    _entries.emplace_back(std::string(name), std::move(value));
    return true;
  }
  // Sets the entry, replacing one of the same name in its place.
  void put(std::string_view name, T value) {
    const std::size_t i = indexOf(name);
    if (i < _entries.size()) {
      _entries[i].second = std::move(value);
    } else {
      _entries.emplace_back(std::string(name), std::move(value));
    }
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  const Entry& operator[](std::size_t i) const { return _entries[i]; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  // The position of name; size() when absent.
  std::size_t indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].first == name) return i;
    return _entries.size();
  }

  std::vector<Entry> _entries;
};

}  // namespace zz
