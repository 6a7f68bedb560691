#pragma once
// Sounds by id, in the order they were added: the tables of a group and of the cache.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/sound/CachedSound.hpp"

namespace zz {

using CachedSoundPtr = std::shared_ptr<CachedSound>;

class SoundTable {
 public:
  // The sound of that id; null when there is none.
  CachedSoundPtr find(std::string_view id) const {
    auto it = _index.find(std::string(id));
    return it == _index.end() ? nullptr : _entries[it->second].second;
  }
  bool has(std::string_view id) const { return _index.contains(std::string(id)); }
  // Adds or replaces the sound of that id (a replaced one keeps its place).
  void set(const std::string& id, CachedSoundPtr sound) {
    auto [it, added] = _index.try_emplace(id, _entries.size());
    if (added) {
      _entries.emplace_back(id, std::move(sound));
    } else {
      _entries[it->second].second = std::move(sound);
    }
  }
  std::size_t size() const { return _entries.size(); }
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const auto& [id, sound] : _entries) out.push_back(id);
    return out;
  }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<std::pair<std::string, CachedSoundPtr>> _entries;
  std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace zz
