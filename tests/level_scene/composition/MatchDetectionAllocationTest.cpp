/*
 * Runs match detection over and over on one board, first without and then with rows of three, and
 * counts heap allocations after two warm-up frames. Each frame updates the system, reads how many
 * matches it made and clears them, so the next one starts from an empty list.
 */
#include <gtest/gtest.h>

#include "board/model/core/MatchData.h"
#include "board/testing/MatchTestBoard.h"
#include "support/AllocationCounter.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::MatchTestBoard;

class MatchDetectionAllocationTest : public tilvane::testing::HarnessTest {};

TEST_F(MatchDetectionAllocationTest, AWarmDetectionFrameAllocatesNothing) {
  for (bool withMatches : {false, true}) {
    MatchTestBoard board(withMatches ? MatchTestBoard::ThreeInEveryRow() : MatchTestBoard::NoThreeRows());
    auto& detection = board.System<MatchDetectionSystem>();
    MatchData& matches = board.Frame<MatchData>();
    auto frame = [&] {
      detection.Update(0.02f);
      // Read before Clear empties the list, or both boards would report 0.
      const std::size_t found = matches.CreatedMatches.size();
      matches.Clear();
      return found;
    };
    // The first frames fill the pools: the previous frame's chunk sets are still held by their stacks.
    for (int warm = 0; warm < 2; ++warm) frame();
    const std::size_t before = tilvane::testing::AllocationCounter::Count();
    std::size_t found = 0;
    for (int i = 0; i < 100; ++i) found = frame();
    EXPECT_EQ(tilvane::testing::AllocationCounter::Count() - before, 0u) << (withMatches ? "with" : "without")
                                                                          << " matches";
    // Keeps the zero above meaningful: detection that found nothing could also allocate nothing.
    // This is the last frame's count, nine on the matching board.
    EXPECT_EQ(found, withMatches ? 9u : 0u);
  }
}

}  // namespace
}  // namespace tilvane::board
