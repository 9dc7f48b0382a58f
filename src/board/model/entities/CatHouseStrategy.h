// A cat house, full while a cat sits in it (the cat-house mechanic switches it). While it is not full its paper-plane term is -10000, which keeps paper planes away from it.
#pragma once
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class CatHouseStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  void SetFullState() { _isFull = true; }
  void SetEmptyState() { _isFull = false; }
  [[nodiscard]] bool IsFull() const { return _isFull; }
  std::int32_t GetPaperPlaneCustomPoint() override { return _isFull ? 0 : InactiveObstaclePoint; }

 private:
  bool _isFull = false;
};

}  // namespace tilvane::board
