/*
 * Sizes the view pools from a level, rounding down: 81 slots and 5 bead colours give 81 beads, 40
 * explosives and 16 rocket markers.
 */
#include "board_view/BoardViewPoolSizes.h"

#include "board/model/data/LevelModel.h"

namespace tilvane::board_view {

BoardViewPoolSizes PoolSizesFor(const board::LevelModel& level) {
  BoardViewPoolSizes sizes;
  sizes.beads = level.GetMaximumSlotCountInRegions();
  sizes.explosiveItems = sizes.beads / 2;
  const auto colours = static_cast<std::int32_t>(level.beadColors.size());
  sizes.rocketTargetParticles = colours == 0 ? 0 : sizes.beads / colours;
  return sizes;
}

}  // namespace tilvane::board_view
