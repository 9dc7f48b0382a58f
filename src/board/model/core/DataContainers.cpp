/*
 * Empties the level's and the step's records by clearing each in binding order, passing over null
 * entries.
 */
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/SessionDataContainer.h"

namespace tilvane::board {

void SessionDataContainer::Clear() {
  for (IData* data : DataClasses)
    if (data) data->Clear();
}

void FrameDataContainer::Clear() {
  for (IData* data : DataClasses)
    if (data) data->Clear();
}

}  // namespace tilvane::board
