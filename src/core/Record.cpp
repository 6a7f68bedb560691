#include "core/Record.hpp"

namespace zz {

Record::Record(std::initializer_list<Field> fields) {
  _fields.reserve(fields.size());  // one allocation for a record written out in full
  for (const auto& [k, v] : fields) set(k, v);
}

Record& Record::operator=(const Record& other) {
  if (this == &other) return *this;
  _fields = other._fields;
  ++_layout;
  return *this;
}

Record& Record::operator=(Record&& other) noexcept {
  if (this == &other) return *this;
  _fields = std::move(other._fields);
  ++_layout;
  ++other._layout;
  return *this;
}

RecordPtr Record::make(std::initializer_list<Field> fields) {
  return std::make_shared<Record>(fields);
}

std::size_t Record::indexOf(std::string_view key) const {
  // Keys of one record often share their start and differ at the end ("eat0", "eat1"): the
  // last character turns most of them away before a full compare.
  const char last = key.empty() ? '\0' : key.back();
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    const std::string& k = _fields[i].first;
    if (k.size() == key.size() && (key.empty() || k.back() == last) && k == key) return i;
  }
  return npos;
}

Value Record::get(std::string_view key) const {
  std::size_t i = indexOf(key);
  return i == npos ? Value() : _fields[i].second;
}

bool Record::has(std::string_view key) const { return indexOf(key) != npos; }

void Record::set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

Value& Record::operator[](std::string_view key) {
  std::size_t i = indexOf(key);
  if (i != npos) return _fields[i].second;
  ++_layout;
  return _fields.emplace_back(std::string(key), Value()).second;
}

bool Record::remove(std::string_view key) {
  std::size_t i = indexOf(key);
  if (i == npos) return false;
  _fields.erase(_fields.begin() + static_cast<std::ptrdiff_t>(i));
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
