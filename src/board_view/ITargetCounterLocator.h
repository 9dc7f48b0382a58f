// Where the level's goal counters are on screen; the level scene's heads-up display answers it.
#pragma once
#include "board/model/data/TargetItem.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class ITargetCounterLocator {
 public:
  virtual ~ITargetCounterLocator() = default;
  // The world position of the counter of that goal kind; false when the level shows no such goal.
  virtual bool TryGetCounterPosition(board::TargetItem targetItem, engine::Vector3& position) const = 0;
};

}  // namespace tilvane::board_view
