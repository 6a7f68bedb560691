#include "core/ObjectArena.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace zz {

// A block's header, followed by its room.
struct alignas(std::max_align_t) ObjectArena::Block {
  Block* next;
  std::size_t room;
};

ObjectArena::~ObjectArena() {
  for (Block* b = _blocks; b;) {
    Block* next = b->next;
    ASAN_UNPOISON_MEMORY_REGION(b + 1, b->room);  // given back to the heap as it came
    std::free(b);
    b = next;
  }
  _alive.fetch_sub(1, std::memory_order_relaxed);
}

void* ObjectArena::allocateInNewBlock(std::size_t size) {
  // Whole units of the largest alignment, so that the block's end is aligned too.
  constexpr std::size_t UNIT = alignof(std::max_align_t);
  const std::size_t room = std::max((size + UNIT - 1) / UNIT * UNIT, _nextBlock);
  auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + room));
  if (!block) {
    --_made;
    throw std::bad_alloc();
  }
  block->next = _blocks;
  block->room = room;
  _blocks = block;
  _nextBlock = std::min(_nextBlock * 2, LARGEST_BLOCK);
  const auto start = reinterpret_cast<std::uintptr_t>(block + 1);
  _next = start + size;
  _end = start + room;
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<void*>(_next), room - size);
  return block + 1;
}

}  // namespace zz
