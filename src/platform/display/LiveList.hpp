// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live instances in the order of their serials, for the frame's broadcasts: instances join
// when made (or, for a list of some of them, when they begin to take part, under the serial
// they were made with) and leave when destroyed, and a walk over the list survives instances
// joining or leaving by the calls it makes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zz {

template <class T>
class LiveList {
 public:
  // Joins with the next serial of this list.
  std::uint64_t join(T* instance) {
    _live.emplace_back(++_last, instance);  // serials only grow, so the list stays sorted
    return _last;
  }

  // Joins under a serial given elsewhere, in its place among the others; a serial already
  // there is left as it is, and one that left during a walk takes its slot again.
  void joinAs(std::uint64_t serial, T* instance) {
    auto it = find(serial);
    if (it != _live.end() && it->first == serial) {
      if (!it->second) {
        it->second = instance;
        --_holes;
      }
      return;
    }
    if (it != _live.end()) ++_shifts;  // a walk's place in the list has moved
    _live.emplace(it, serial, instance);
    _last = std::max(_last, serial);
  }

  // Leaving marks the slot empty; the slots are swept when no walk is under way, so a walk's
  // place in the list never moves beneath it.
  void leave(std::uint64_t serial) {
    auto it = find(serial);
    if (it == _live.end() || it->first != serial || !it->second) return;
    it->second = nullptr;
    ++_holes;
    sweepIfIdle();
  }

  // Calls fn for each instance live when the walk began and still live when its turn comes.
  // The walk goes by index over one flat list, so the frame's broadcasts allocate nothing.
  // The newest serial given or taken so far.
  std::uint64_t newest() const { return _last; }

  template <class F>
  void forEach(F&& fn) {
    forEachUpTo(_last, fn);
  }

  // The same for the instances with serials up to newest; one that joins during the walk is
  // visited when its place comes after the walk's.
  template <class F>
  void forEachUpTo(std::uint64_t newest, F&& fn) {
    struct Walk {
      LiveList& list;
      explicit Walk(LiveList& l) : list(l) { ++list._walks; }
      ~Walk() {
        --list._walks;
        list.sweepIfIdle();
      }
    } walk(*this);
    for (std::size_t i = 0; i < _live.size() && _live[i].first <= newest;) {
      const Slot slot = _live[i];
      const std::uint64_t shifts = _shifts;
      if (slot.second) fn(*slot.second);
      i = shifts == _shifts ? i + 1
                            : static_cast<std::size_t>(find(slot.first + 1) - _live.begin());
    }
  }

 private:
  using Slot = std::pair<std::uint64_t, T*>;

  typename std::vector<Slot>::iterator find(std::uint64_t serial) {
    return std::lower_bound(_live.begin(), _live.end(), serial,
                            [](const Slot& s, std::uint64_t k) { return s.first < k; });
  }

  void sweepIfIdle() {
    if (_walks > 0 || _holes * 2 < _live.size()) return;
    std::erase_if(_live, [](const Slot& s) { return s.second == nullptr; });
    _holes = 0;
  }

  std::vector<Slot> _live;
  std::size_t _holes = 0;
  int _walks = 0;
  std::uint64_t _last = 0;
  std::uint64_t _shifts = 0;
};

}  // namespace zz
