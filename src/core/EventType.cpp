// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EventType.hpp"

#include <functional>
#include <unordered_map>

namespace zz {

namespace {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Made on first use, so types interned while statics are made find it ready. Map nodes never
// move, so the names they hold can be handed out by reference.
std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>>& names() {
  static std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> map;
  return map;
}

}  // namespace

EventType EventType::of(std::string_view name) {
  auto& map = names();
  auto it = map.find(name);
  if (it == map.end()) {
    it = map.emplace(std::string(name), static_cast<std::uint32_t>(map.size())).first;
  }
  return EventType(it->second, &it->first);
}

std::optional<EventType> EventType::find(std::string_view name) {
  const auto& map = names();
  auto it = map.find(name);
  if (it == map.end()) return std::nullopt;
  return EventType(it->second, &it->first);
}

}  // namespace zz
