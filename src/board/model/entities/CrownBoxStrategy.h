// A crown box, dirty once its crown is set up and empty again when its pins spread. While it is not dirty its paper-plane term is -10000, which keeps paper planes away from it.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class CrownBoxStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  void SetDirtyState() { _isDirty = true; }
  void SetEmptyState() { _isDirty = false; }
  [[nodiscard]] bool IsDirty() const { return _isDirty; }
  std::int32_t GetPaperPlaneCustomPoint() override { return _isDirty ? 0 : InactiveObstaclePoint; }

 private:
  bool _isDirty = false;
};

}  // namespace tilvane::board
