// The per-level record container: its records keep their values for the whole level.
#pragma once
#include "board/model/core/DataContainer.h"

namespace tilvane::board {

class SessionDataContainer final : public DataContainer {
 public:
  // Clears every record in binding order.
  void Clear() override;
};

}  // namespace tilvane::board
