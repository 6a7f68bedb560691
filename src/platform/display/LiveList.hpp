#pragma once
// The live instances of a class in the order they were made, for the frame's broadcasts:
// instances add themselves when made and leave when destroyed, and a walk over the list
// survives instances being made or destroyed by the calls it makes.

#include <cstdint>
#include <map>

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
  // The walk goes by serial rather than over a copy, so the frame's broadcasts allocate nothing.
  template <class F>
  void forEach(F&& fn) const {
    const std::uint64_t newest = _last;  // instances made during the walk are not visited
    for (auto it = _live.begin(); it != _live.end() && it->first <= newest;) {
      const std::uint64_t serial = it->first;
      fn(*it->second);
      it = _live.upper_bound(serial);  // fn may have made or destroyed instances
    }
  }

 private:
  std::map<std::uint64_t, T*> _live;
  std::uint64_t _last = 0;
};

}  // namespace zz
