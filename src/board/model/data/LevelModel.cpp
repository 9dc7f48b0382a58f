/*
 * Gives a new level its starting values and answers lookups by scanning its lists from the front,
 * with no index kept.
 */
#include "board/model/data/LevelModel.h"

#include <algorithm>

namespace tilvane::board {

// A new level already holds one default region, two generation entries and six colors, so code
// filling these lists must replace them, not append.
LevelModel::LevelModel()
    : regions(1),
      itemsGenerationInfo{ItemGenerationInfo(ItemType::SeasonPassItem), ItemGenerationInfo(ItemType::RewardPassItem)},
      beadColors{BeadColor::Blue, BeadColor::Green, BeadColor::Pink, BeadColor::Cyan, BeadColor::Red,
                 BeadColor::Yellow} {}

std::int32_t LevelModel::GetDropDownsCount() const {
  for (const TargetData& t : targets)
    if (t.type == TargetItem::Hotdog) return t.amount;
  return 0;
}

std::int32_t LevelModel::GetMaximumSlotCountInRegions() const {
  // Used as the initial size of the board's piece pools: a level without regions needs none.
  std::size_t most = 0;
  for (const Region& r : regions) most = std::max(most, r.slotsCoord.size());
  return static_cast<std::int32_t>(most);
}

// The pointer leads into slots and dangles once that vector reallocates.
const SlotModel* LevelModel::GetSlot(Int2 coord) const {
  for (const SlotModel& s : slots)
    if (s.coord == coord) return &s;
  return nullptr;
}

}  // namespace tilvane::board
