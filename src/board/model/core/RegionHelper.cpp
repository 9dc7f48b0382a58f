/*
 * Finds a cell's region by comparing its coordinate with each region's list in turn, a linear scan
 * per call, and returns a pointer into the level model.
 */
#include "board/model/core/RegionHelper.h"

#include <algorithm>

#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

void RegionHelper::Inject(di::Injector& in) { in(_levelModel); }

const Region* RegionHelper::GetSlotRegion(const Slot* slot) const {
  if (!slot || !_levelModel) return nullptr;
  for (const Region& region : _levelModel->regions)
    if (std::find(region.slotsCoord.begin(), region.slotsCoord.end(), slot->Coord) != region.slotsCoord.end())
      return &region;
  return nullptr;
}

}  // namespace tilvane::board
