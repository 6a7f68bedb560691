// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Record.hpp"

namespace zz {

Record::Record(std::initializer_list<Field> fields) {
  _fields.reserve(fields.size());  // one allocation for a record written out in full
  for (const auto& [k, v] : fields) set(k, v);
}

Record::Record(Record&& other) noexcept
    : _fields(std::move(other._fields)), _index(std::move(other._index)) {
  other._fields.clear();
  other._index.clear();
  ++other._layout;
}

Record& Record::operator=(const Record& other) {
  if (this == &other) return *this;
  _fields = other._fields;
  _index = other._index;
  ++_layout;
  return *this;
}

Record& Record::operator=(Record&& other) noexcept {
  if (this == &other) return *this;
  _fields = std::move(other._fields);
  _index = std::move(other._index);
  other._fields.clear();
  other._index.clear();
  ++_layout;
  ++other._layout;
  return *this;
}

RecordPtr Record::make(std::initializer_list<Field> fields) {
  return std::make_shared<Record>(fields);
}

std::size_t Record::scan(std::string_view key) const {
  // Keys of one record often share their start and differ at the end ("eat0", "eat1"): the
  // last character turns most of them away before a full compare.
  const char last = key.empty() ? '\0' : key.back();
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    const std::string& k = _fields[i].first;
    if (k.size() == key.size() && (key.empty() || k.back() == last) && k == key) return i;
  }
  return NPOS;
}

std::size_t Record::probe(std::string_view key, std::size_t& slot) const {
  // FNV-1a: keys are short names, which it spreads well enough in a few instructions a byte.
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  const std::size_t mask = _index.size() - 1;
  for (slot = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = _index[slot];
    if (entry == 0) return NPOS;
    const std::string& k = _fields[entry - 1].first;
    if (k.size() == key.size() && k == key) return entry - 1;
  }
}

std::size_t Record::indexOf(std::string_view key) const {
  std::size_t slot = 0;
  return find(key, slot);
}

void Record::indexField(std::size_t place) {
  std::size_t slot = 0;
  probe(_fields[place].first, slot);
  _index[slot] = static_cast<std::uint32_t>(place + 1);
}

void Record::rebuildIndex() {
  _index.clear();
  if (_fields.size() <= SCANNED) return;
  std::size_t slots = 64;
  while (slots < 2 * _fields.capacity()) slots *= 2;  // room for the fields already reserved
  _index.assign(slots, 0);
  for (std::size_t i = 0; i < _fields.size(); ++i) indexField(i);
}

Value Record::get(std::string_view key) const {
  std::size_t i = indexOf(key);
  return i == NPOS ? Value() : _fields[i].second;
}

bool Record::has(std::string_view key) const { return indexOf(key) != NPOS; }

void Record::set(std::string_view key, Value value) {
  std::size_t slot = 0;
  const std::size_t i = find(key, slot);
  if (i != NPOS) {
    _fields[i].second = std::move(value);
  } else {
    append(key, std::move(value), slot);
  }
}

Value& Record::operator[](std::string_view key) {
  std::size_t slot = 0;
  const std::size_t i = find(key, slot);
  return i != NPOS ? _fields[i].second : append(key, Value(), slot);
}

Value& Record::append(std::string_view key, Value value, std::size_t slot) {
  ++_layout;
  Value& added = _fields.emplace_back(std::string(key), std::move(value)).second;
  if (!_index.empty() && 2 * _fields.size() <= _index.size()) {
    _index[slot] = static_cast<std::uint32_t>(_fields.size());  // where the search ended
  } else if (_fields.size() > SCANNED) {
    rebuildIndex();  // just past the scanned size, or the index would be more than half full
  }
  return added;
}

bool Record::remove(std::string_view key) {
  std::size_t i = indexOf(key);
  if (i == NPOS) return false;
  _fields.erase(_fields.begin() + static_cast<std::ptrdiff_t>(i));
  if (!_index.empty()) rebuildIndex();  // the places after it moved
  ++_layout;
  return true;
}

std::vector<std::string> Record::keys() const {
  std::vector<std::string> out;
  out.reserve(_fields.size());
  for (const auto& f : _fields) out.push_back(f.first);
  return out;
}

}  // namespace zz
