#pragma once
// The live instances of a class in the order they were made, for the frame's broadcasts:
// instances add themselves when made and leave when destroyed, and a walk over the list
// survives instances being made or destroyed by the calls it makes.

#include <cstdint>
#include <map>
#include <vector>

namespace zz {

template <class T>
class LiveList {
 public:
  std::uint64_t join(T* instance) {
    _live.emplace(++_last, instance);
    return _last;
  }
  void leave(std::uint64_t serial) { _live.erase(serial); }

  // Calls fn for each instance live when the walk began and still live when its turn comes.
  template <class F>
  void forEach(F&& fn) const {
    std::vector<std::uint64_t> serials;
    serials.reserve(_live.size());
    for (const auto& entry : _live) serials.push_back(entry.first);
    for (auto serial : serials) {
      auto it = _live.find(serial);
      if (it != _live.end()) fn(*it->second);
    }
  }

 private:
  std::map<std::uint64_t, T*> _live;
  std::uint64_t _last = 0;
};

}  // namespace zz
