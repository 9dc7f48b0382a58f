#include "board/model/entities/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace tilvane::board {
namespace {

struct Odd {
  alignas(32) unsigned char bytes[40];
};
using OddPool = BlockPool<sizeof(Odd), alignof(Odd)>;

TEST(BlockPoolTest, BlocksAreDistinctAlignedAndComeBackBeforeNewOnes) {
  // More than two chunks' worth, so the chunk boundaries are crossed.
  std::vector<void*> taken;
  for (std::size_t i = 0; i < 3 * OddPool::BlocksPerChunk + 5; ++i) taken.push_back(OddPool::Take());
  std::set<std::uintptr_t> addresses;
  for (void* block : taken) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    EXPECT_EQ(address % alignof(Odd), 0u);
    // Neither the same block twice nor two blocks that overlap.
    EXPECT_TRUE(addresses.insert(address).second);
  }
  for (auto at = addresses.begin(); std::next(at) != addresses.end(); ++at)
    EXPECT_GE(*std::next(at) - *at, sizeof(Odd));
  // Written whole: a block's neighbours are untouched.
  for (std::size_t i = 0; i < taken.size(); ++i) std::fill_n(static_cast<unsigned char*>(taken[i]), sizeof(Odd), i);
  for (std::size_t i = 0; i < taken.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char*>(taken[i])[sizeof(Odd) - 1], static_cast<unsigned char>(i));

  // The blocks let go are handed out again, the last one first, before any new block.
  for (void* block : taken) OddPool::Give(block);
  EXPECT_EQ(OddPool::Take(), taken.back());
  std::set<void*> again{taken.back()};
  for (std::size_t i = 1; i < taken.size(); ++i) again.insert(OddPool::Take());
  EXPECT_EQ(again, std::set<void*>(taken.begin(), taken.end()));
  for (void* block : again) OddPool::Give(block);
}

struct Counted : std::enable_shared_from_this<Counted> {
  explicit Counted(int v, int& alive) : value(v), alive(alive) { ++alive; }
  ~Counted() { --alive; }
  int value;
  int& alive;
};

TEST(BlockPoolTest, PooledSharedObjectsLiveAsLongAsTheirOwnersAndReuseTheirStorage) {
  int alive = 0;
  std::weak_ptr<Counted> watched;
  const Counted* first = nullptr;
  {
    std::shared_ptr<Counted> object = MakePooled<Counted>(7, alive);
    first = object.get();
    watched = object->weak_from_this();
    std::shared_ptr<Counted> other = object->shared_from_this();
    object.reset();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(other->value, 7);
  }
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(watched.expired());
  // The weak count held the block: it goes back only now, and the next object takes it.
  watched.reset();
  std::shared_ptr<Counted> next = MakePooled<Counted>(8, alive);
  EXPECT_EQ(next.get(), first);
  EXPECT_EQ(next->value, 8);
}

TEST(BlockPoolTest, ObjectsLetGoOnAnotherThreadAreSafeToTakeThereAndHere) {
  int alive = 0;
  std::vector<std::shared_ptr<Counted>> made;
  for (int i = 0; i < 200; ++i) made.push_back(MakePooled<Counted>(i, alive));
  std::thread([&] {
    made.clear();
    std::vector<std::shared_ptr<Counted>> there;
    for (int i = 0; i < 300; ++i) there.push_back(MakePooled<Counted>(i, alive));
    for (int i = 0; i < 300; ++i) EXPECT_EQ(there[static_cast<std::size_t>(i)]->value, i);
  }).join();
  EXPECT_EQ(alive, 0);
  for (int i = 0; i < 200; ++i) made.push_back(MakePooled<Counted>(i, alive));
  for (int i = 0; i < 200; ++i) EXPECT_EQ(made[static_cast<std::size_t>(i)]->value, i);
}

}  // namespace
}  // namespace tilvane::board
