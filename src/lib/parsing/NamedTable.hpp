#pragma once
// A small table from names to entries that keeps the order of insertion, for the reader's
// per-class tables (items by tag, mandatory properties, defaults). Tables hold a handful of
// entries: a name is found through a slot picked by its length and outer letters, which
// nearly always holds the one entry it can be, and by a scan where names share a slot.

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
  const T* find(std::string_view name) const {
    const std::size_t i = indexOf(name);
    return i < _entries.size() ? &_entries[i].second : nullptr;
  }
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The position of name; size() when absent.
  std::size_t indexOf(std::string_view name) const {
    const std::uint8_t slot = _slots[slotOf(name)];
    if (slot == EMPTY) return _entries.size();
    if (slot != SHARED) {
      const std::size_t i = slot - 1u;
      return _entries[i].first == name ? i : _entries.size();
    }
    for (std::size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].first == name) return i;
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

  static std::size_t slotOf(std::string_view name) {
    if (name.empty()) return 0;
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    return (name.size() * 31 + first + last * 7) % SLOTS;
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
