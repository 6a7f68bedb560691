#pragma once
// Room for the objects read from one text, taken in turn from a few large blocks and given back
// all at once when the last of them is gone. A configuration is read into hundreds of objects
// that live and die together; the general allocator's work for each of them, in and out, was
// the largest part of a read.
//
//   ObjectArena* arena = ObjectArena::make();
//   ObjectPtr a = cls.createIn(*arena);  // as many as the text holds, on the maker's thread
//   arena->release();                    // the maker is done; the objects keep their holds
//
// Objects may go on any thread, at any time; only the maker allocates, until it releases.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

// Under the address sanitizer, room not handed out and room given back is marked unusable, so
// that a read past an object or after it is gone is caught as it would be on the heap.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace zz {

class ObjectArena {
 public:
  static ObjectArena* make() { return new ObjectArena(); }
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;

  // Room for size bytes at the alignment given (at most that of std::max_align_t), held until
  // deallocate().
  void* allocate(std::size_t size, std::size_t alignment) {
    ++_made;
    const std::uintptr_t at = (_next + alignment - 1) & ~(alignment - 1);
    if (_next != 0 && at <= _end && size <= _end - at) {
      _next = at + size;
      ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<void*>(at), size);
      return reinterpret_cast<void*>(at);
    }
    return allocateInNewBlock(size);
  }
  // One allocation given back: the arena goes with the last, once released.
  void deallocate(void* room, std::size_t size) noexcept {
    ASAN_POISON_MEMORY_REGION(room, size);
    drop(1);
  }
  // The maker's hold given up: what it made keeps the arena from then on.
  void release() noexcept { drop(MAKER - _made); }

  // How many arenas are alive in the process, for tests and leak checks.
  static std::size_t alive() { return _alive.load(std::memory_order_relaxed); }

  // The blocks' sizes: the first, and the largest a block grows to (an allocation larger than
  // that has a block of its own).
  static constexpr std::size_t FIRST_BLOCK = 16 * 1024, LARGEST_BLOCK = 64 * 1024;

 private:
  struct Block;
  // The maker's hold counts for more than it can ever make, so that objects given back while it
  // still makes others never bring the count to nothing; allocations are counted apart (on the
  // maker's thread, with no atomic step each) and joined to the count at release.
  static constexpr std::size_t MAKER = std::numeric_limits<std::size_t>::max() / 2 + 1;

  ObjectArena() { _alive.fetch_add(1, std::memory_order_relaxed); }
  ~ObjectArena();
  void drop(std::size_t holds) noexcept {
    if (_holds.fetch_sub(holds, std::memory_order_acq_rel) == holds) delete this;
  }
  void* allocateInNewBlock(std::size_t size);

  std::atomic<std::size_t> _holds{MAKER};
  std::size_t _made = 0;
  Block* _blocks = nullptr;  // the newest first
  std::uintptr_t _next = 0;
  std::uintptr_t _end = 0;
  std::size_t _nextBlock = FIRST_BLOCK;
  static inline std::atomic<std::size_t> _alive{0};
};

// The allocator of objects made in an arena: std::allocate_shared puts each object and its
// counts there together.
template <class T>
struct ArenaAllocator {
  using value_type = T;
  explicit ArenaAllocator(ObjectArena& a) : arena(&a) {}
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "blocks are aligned for plain types");
    return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* room, std::size_t n) noexcept { arena->deallocate(room, n * sizeof(T)); }
  template <class U>
  bool operator==(const ArenaAllocator<U>& other) const {
    return arena == other.arena;
  }
  ObjectArena* arena;
};

}  // namespace zz
