#pragma once
// The live instances of a class in the order they were made, for the frame's broadcasts:
// instances add themselves when made and leave when destroyed, and a walk over the list
// survives instances being made or destroyed by the calls it makes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zz {

template <class T>
class LiveList {
 public:
  std::uint64_t join(T* instance) {
    _live.emplace_back(++_last, instance);  // serials only grow, so the list stays sorted
    return _last;
  }

  // Leaving marks the slot empty; the slots are swept when no walk is under way, so a walk's
  // place in the list never moves beneath it.
  void leave(std::uint64_t serial) {
    auto it = std::lower_bound(_live.begin(), _live.end(), serial,
                               [](const Slot& s, std::uint64_t k) { return s.first < k; });
    if (it == _live.end() || it->first != serial || !it->second) return;
    it->second = nullptr;
    ++_holes;
    sweepIfIdle();
  }

  // Calls fn for each instance live when the walk began and still live when its turn comes.
  // The walk goes by index over one flat list, so the frame's broadcasts allocate nothing.
  template <class F>
  void forEach(F&& fn) {
    const std::uint64_t newest = _last;  // instances made during the walk are not visited
    struct Walk {
      LiveList& list;
      explicit Walk(LiveList& l) : list(l) { ++list._walks; }
      ~Walk() {
        --list._walks;
        list.sweepIfIdle();
      }
    } walk(*this);
    for (std::size_t i = 0; i < _live.size() && _live[i].first <= newest; ++i) {
      if (T* instance = _live[i].second) fn(*instance);
    }
  }

 private:
  using Slot = std::pair<std::uint64_t, T*>;

  void sweepIfIdle() {
    if (_walks > 0 || _holes * 2 < _live.size()) return;
    std::erase_if(_live, [](const Slot& s) { return s.second == nullptr; });
    _holes = 0;
  }

  std::vector<Slot> _live;
  std::size_t _holes = 0;
  int _walks = 0;
  std::uint64_t _last = 0;
};

}  // namespace zz
