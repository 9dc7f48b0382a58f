/*
 * Checks the pool sizes worked out from a level: beads as many as the largest region has slots,
 * explosive items half that, and rocket target particles the beads divided by the number of
 * colours.
 */
#include "board_view/BoardViewPoolSizes.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/model/data/LevelModel.h"

namespace tilvane::board_view {
namespace {

// Just the counts matter, so slots and colours keep their default values.
board::LevelModel LevelWith(std::vector<int> regionSlots, int colours) {
  board::LevelModel level;
  for (int count : regionSlots) {
    board::Region region;
    region.slotsCoord.resize(static_cast<std::size_t>(count));
    level.regions.push_back(region);
  }
  level.beadColors.resize(static_cast<std::size_t>(colours));
  return level;
}

TEST(BoardViewPoolSizesTest, PoolsArePreMadeFromTheLargestRegionAndTheBeadColours) {
  struct Case {
    std::vector<int> regions;
    int colours;
    int beads, explosive, particles;
  };
  // Divisions round down: 41 slots and 5 colours give 41 / 2 = 20 and 41 / 5 = 8.
  const Case cases[] = {
      {{12, 30}, 4, 30, 15, 7},
      {{41}, 5, 41, 20, 8},
      {{30}, 0, 30, 15, 0},  // no bead colours: no particles, never a division by zero
      {{}, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const BoardViewPoolSizes sizes = PoolSizesFor(LevelWith(c.regions, c.colours));
    EXPECT_EQ(sizes.beads, c.beads);
    EXPECT_EQ(sizes.explosiveItems, c.explosive);
    EXPECT_EQ(sizes.rocketTargetParticles, c.particles) << c.colours << " colours";
  }
}

}  // namespace
}  // namespace tilvane::board_view
