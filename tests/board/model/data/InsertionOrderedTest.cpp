#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/model/data/InsertionOrderedMap.h"
#include "board/model/data/InsertionOrderedSet.h"

namespace tilvane::board {
namespace {

// Keys whose hashes all collide, so that the hashed lookup must walk its probes.
struct SameHash {
  std::size_t operator()(int) const { return 42; }
};

template <class Set>
std::vector<int> Members(const Set& set) {
  return {set.begin(), set.end()};
}

TEST(InsertionOrderedTest, ASetKeepsFirstInsertionOrderBelowAndBeyondTheHashedSize) {
  for (int count : {5, 40}) {
    InsertionOrderedSet<int> set;
    InsertionOrderedSet<int, SameHash> colliding;
    std::vector<int> expected;
    // Descending keys, each inserted twice: order must not follow key values or hashes.
    for (int i = count; i > 0; --i) {
      EXPECT_TRUE(set.insert(i * 7).second);
      EXPECT_FALSE(set.insert(i * 7).second) << "no duplicate";
      colliding.insert(i * 7);
      expected.push_back(i * 7);
    }
    EXPECT_EQ(Members(set), expected) << count;
    EXPECT_EQ(Members(colliding), expected) << count;
    EXPECT_TRUE(set.contains(7) && colliding.contains(7) && !set.contains(8) && !colliding.contains(8));

    // Erasing closes the gap and the lookups still find every member at its new place.
    EXPECT_EQ(set.erase(expected[1]), 1u);
    EXPECT_EQ(colliding.erase(expected[1]), 1u);
    EXPECT_EQ(set.erase(expected[1]), 0u);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Members(set), expected);
    for (int member : expected) EXPECT_TRUE(set.contains(member) && colliding.contains(member)) << member;

    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(expected.front()));
    set.insert(3);
    EXPECT_EQ(Members(set), std::vector<int>{3}) << "reusable after a clear";
  }
}

TEST(InsertionOrderedTest, AMapWalksItsEntriesInTheOrderTheirKeysWereFirstAdded) {
  InsertionOrderedMap<int, std::string> map;
  std::vector<int> order;
  for (int i = 30; i > 0; --i) {
    map[i * 3] = std::to_string(i);
    order.push_back(i * 3);
  }
  map[45] += "!";  // an existing key keeps its place
  EXPECT_FALSE(map.try_emplace(45, "ignored").second);
  EXPECT_EQ(map.at(45), "15!");
  EXPECT_THROW(map.at(1), std::out_of_range);
  EXPECT_EQ(map.erase(90), 1u);
  order.erase(order.begin());
  std::vector<int> walked;
  for (const auto& [key, value] : map) {
    walked.push_back(key);
    EXPECT_EQ(value.substr(0, value.find('!')), std::to_string(key / 3));
  }
  EXPECT_EQ(walked, order);
  EXPECT_EQ(map.find(3)->second, "1");
  EXPECT_EQ(map.find(4), map.end());
}

}  // namespace
}  // namespace tilvane::board
