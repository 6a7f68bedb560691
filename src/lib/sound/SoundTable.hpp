// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds by id, in the order they were added: the tables of a group and of the cache.

#include <functional>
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
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : _entries[it->second].second;
  }
  bool has(std::string_view id) const { return _index.contains(id); }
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
  // Looked up by the text as given, without making a string of it: sounds are found by id on
  // every play.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
  };
  std::vector<std::pair<std::string, CachedSoundPtr>> _entries;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
};

}  // namespace zz
