#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "board/model/core/AddressTable.h"

namespace tilvane::board {
namespace {

// Filled well past its first size, from empty and after a reset: every key finds its own value, keys never
// added (and null) find none, and a reset forgets every entry.
TEST(AddressTableTest, EveryKeyFindsItsOwnValueHoweverFarTheTableGrew) {
  std::vector<int> cells(1000);
  struct Case {
    std::size_t reserved;
    std::size_t count;
    std::size_t stride;
  };
  const std::vector<Case> cases = {{0, 1, 1}, {0, 500, 2}, {10, 333, 3}, {1000, 1000, 1}, {3, 0, 1}};
  AddressTable<std::size_t> table;
  for (const Case& c : cases) {
    table.Reset(c.reserved);
    for (std::size_t n = 0; n < c.count; ++n) table[&cells[n * c.stride]] = n + 1;
    // Asking again finds the same entry.
    for (std::size_t n = 0; n < c.count; ++n) EXPECT_EQ(table[&cells[n * c.stride]], n + 1);
    EXPECT_EQ(table.size(), c.count);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::size_t* value = table.Find(&cells[i]);
      const bool added = i % c.stride == 0 && i / c.stride < c.count;
      ASSERT_EQ(value != nullptr, added) << "cell " << i << " of " << c.count << " every " << c.stride;
      if (added) {
        EXPECT_EQ(*value, i / c.stride + 1);
      }
    }
    EXPECT_EQ(table.Find(nullptr), nullptr);
  }
  AddressTable<int> never;
  EXPECT_EQ(never.Find(&cells[0]), nullptr) << "a table never filled";
}

}  // namespace
}  // namespace tilvane::board
