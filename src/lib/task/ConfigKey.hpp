// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A configuration key a task reads on every start. Its place in the record is found by name
// the first time and kept while the record keeps the same keys, so a start reads it without
// comparing names. The record's names stay as they are: scripts and records are data.

#include <cstdint>
#include <string_view>

#include "core/Record.hpp"

namespace zz {

class ConfigKey {
 public:
  explicit constexpr ConfigKey(std::string_view name) : _name(name) {}

  std::string_view name() const { return _name; }

  // The value under the key in place, or null when the record has no such key.
  const Value* find(const Record& record) const {
    if (&record != _record || record.layout() != _layout) {
      _record = &record;
      _layout = record.layout();
      _index = record.indexOf(_name);
    }
    return _index == Record::NPOS ? nullptr : &record.valueAt(_index);
  }

 private:
  std::string_view _name;
  mutable const Record* _record = nullptr;
  mutable std::uint64_t _layout = 0;
  mutable std::size_t _index = Record::NPOS;
};

}  // namespace zz
