// How many pooled objects the board's views pre-make for a level, chosen from the level itself so the first
// pieces of a level take no template instantiation. Kept apart from the installer so the choice can be
// checked without building a scene.
#pragma once
#include <cstdint>

namespace tilvane::board {
class LevelModel;
}

namespace tilvane::board_view {

struct BoardViewPoolSizes {
  std::int32_t beads = 0;                  // the largest region's slot count
  std::int32_t explosiveItems = 0;         // half of it
  std::int32_t rocketTargetParticles = 0;  // one per bead of each colour; none without bead colours
};

BoardViewPoolSizes PoolSizesFor(const board::LevelModel& level);

}  // namespace tilvane::board_view
