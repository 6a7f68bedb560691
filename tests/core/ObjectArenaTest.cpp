#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectArena.hpp"

namespace zz {
namespace {

struct Counted {
  explicit Counted(int v, int& gone) : value(v), _gone(gone) {}
  ~Counted() { ++_gone; }
  int value;
  std::string text = "a text long enough to live on the heap";

 private:
  int& _gone;
};

// Objects made in an arena outlive its maker, go in any order, some before the maker is done,
// and the arena goes with the last of them and not before.
TEST(ObjectArena, LastsAsLongAsItsObjects) {
  const std::size_t before = ObjectArena::alive();
  int gone = 0;
  ObjectArena* arena = ObjectArena::make();
  std::vector<std::shared_ptr<Counted>> made;
  // Enough to fill several blocks.
  for (int i = 0; i < 3000; ++i)
    made.push_back(std::allocate_shared<Counted>(ArenaAllocator<Counted>(*arena), i, gone));
  made[7].reset();
  made[2999].reset();  // given back while the maker still makes others
  made.push_back(std::allocate_shared<Counted>(ArenaAllocator<Counted>(*arena), 3000, gone));
  arena->release();
  EXPECT_EQ(ObjectArena::alive(), before + 1) << "its objects hold it";
  for (std::size_t i = 0; i + 1 < made.size(); i += 2) made[i].reset();
  EXPECT_EQ(made[1]->value, 1);
  EXPECT_EQ(made.back()->value, 3000);
  EXPECT_EQ(ObjectArena::alive(), before + 1);
  made.clear();
  EXPECT_EQ(gone, 3001);
  EXPECT_EQ(ObjectArena::alive(), before) << "gone with its last object";
}

TEST(ObjectArena, AnArenaWithNothingInItGoesWithItsMaker) {
  const std::size_t before = ObjectArena::alive();
  ObjectArena::make()->release();
  EXPECT_EQ(ObjectArena::alive(), before);
}

// Room of any size, each piece aligned as asked and apart from every other.
TEST(ObjectArena, GivesAlignedRoomOfAnySize) {
  ObjectArena* arena = ObjectArena::make();
  std::vector<std::pair<std::uintptr_t, std::size_t>> pieces;
  // Pieces of odd sizes, some larger than a block, leave the next one to be aligned past them.
  for (std::size_t size : {1u, 24u, 3u, 100u, 200001u, 8u, 70001u, 16u, 5u}) {
    for (std::size_t alignment : {1u, 8u, 16u}) {
      auto* at = static_cast<unsigned char*>(arena->allocate(size, alignment));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << size;
      at[0] = at[size - 1] = 1;  // all of it is usable
      pieces.emplace_back(reinterpret_cast<std::uintptr_t>(at), size);
    }
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_TRUE(pieces[i].first + pieces[i].second <= pieces[j].first ||
                  pieces[j].first + pieces[j].second <= pieces[i].first)
          << "pieces " << i << " and " << j << " overlap";
  for (const auto& [at, size] : pieces) arena->deallocate(reinterpret_cast<void*>(at), size);
  arena->release();
}

}  // namespace
}  // namespace zz
