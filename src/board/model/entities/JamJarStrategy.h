// A jam jar, coloured from the first hit by a coloured piece on (never cleared). While it is not coloured its paper-plane term is -10000, which keeps paper planes away from it.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class JamJarStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  void SetColoredState() { _isColored = true; }

  [[nodiscard]] bool IsColored() const { return _isColored; }
  std::int32_t GetPaperPlaneCustomPoint() override { return _isColored ? 0 : InactiveObstaclePoint; }

 private:
  bool _isColored = false;
};

}  // namespace tilvane::board
