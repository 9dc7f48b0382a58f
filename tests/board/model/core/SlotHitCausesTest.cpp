#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/model/core/SlotHitCauses.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {
namespace {

// Steps of different sizes in the same record, as the board's steps refill it: small steps are walked, large ones
// are looked up by address, and a step never sees a cell or a cause of an earlier one.
TEST(SlotHitCausesTest, EachStepListsItsOwnCellsInTheOrderOfTheirFirstHitWithEachCauseOnce) {
  std::vector<std::unique_ptr<Slot>> cells;
  for (int i = 0; i < 120; ++i) cells.push_back(std::make_unique<Slot>(Int2{i % 12, i / 12}));
  SlotHitCauses causes;
  for (const int count : {3, 120, 9, 40, 1, 0, 70}) {
    causes.clear();
    // Each cell is hit twice, by its two neighbours in the list (the second hit of the first cell repeats a cause).
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < count; ++i) {
        Slot* cell = cells[static_cast<std::size_t>((i * 7) % 120)].get();
        const SlotSet by = {cells[static_cast<std::size_t>((i + round) % 120)].get(),
                            cells[static_cast<std::size_t>((i + 1) % 120)].get()};
        causes.Add(cell, by);
      }
    ASSERT_EQ(causes.size(), static_cast<std::size_t>(count));
    std::size_t n = 0;
    for (const SlotHitCauses::Entry& entry : causes) {
      const int i = static_cast<int>(n++);
      EXPECT_EQ(entry.slot, cells[static_cast<std::size_t>((i * 7) % 120)].get()) << "step of " << count;
      std::vector<Slot*> expected = {cells[static_cast<std::size_t>(i % 120)].get(),
                                     cells[static_cast<std::size_t>((i + 1) % 120)].get()};
      // The set walks its cells row by row from the bottom, then along the row.
      std::sort(expected.begin(), expected.end(), SlotOrder{});
      EXPECT_EQ(entry.causes, expected) << "cell " << i << " in a step of " << count;
    }
    for (int i = 0; i < 120; ++i) {
      bool hit = false;
      for (int k = 0; k < count; ++k) hit = hit || (k * 7) % 120 == i;
      EXPECT_EQ(causes.contains(cells[static_cast<std::size_t>(i)].get()), hit) << "cell " << i << ", step of " << count;
    }
  }
}

}  // namespace
}  // namespace tilvane::board
