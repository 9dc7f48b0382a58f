// One generation rule for explosives, level-wide or for one region. A new rule has every number 0 and the
// model's own layer (-1); a total of 0 or less is derived from the board.
#pragma once
#include <cstdint>

#include "board/model/data/ItemType.h"

namespace tilvane::board {

struct ItemGenerationInfo {
  ItemType itemType = ItemType::None;
  std::int32_t initial = 0;
  std::int32_t maximumConcurrent = 0;
  std::int32_t total = 0;
  std::int32_t generationWeight = 0;
  std::int32_t layer = -1;

  ItemGenerationInfo() = default;
  explicit ItemGenerationInfo(ItemType itemType_) : itemType(itemType_) {}

  bool operator==(const ItemGenerationInfo&) const = default;
};

}  // namespace tilvane::board
