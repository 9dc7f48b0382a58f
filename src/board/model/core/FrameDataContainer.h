// The per-frame record container: what happened on the board during one board step. The scheduler clears
// it at the end of every step; the records stay the same objects for the whole level.
#pragma once
#include "board/model/core/DataContainer.h"

namespace tilvane::board {

class FrameDataContainer final : public DataContainer {
 public:
  // Clears every record in binding order, in place.
  void Clear() override;
};

}  // namespace tilvane::board
