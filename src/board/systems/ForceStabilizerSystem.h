// The escape hatch of a level that has a result but cannot settle: on request it releases every board lock
// of every region at once. Slot input locks and the whole-board input locks stay; animations in flight keep
// running and release the same locks again when they end, which is harmless.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class SessionStabilityData;

class ForceStabilizerSystem : public GameplaySystem {
 public:
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  void ForceStabilizeBoard();

 private:
  SessionStabilityData* _sessionStabilityData = nullptr;
};

}  // namespace tilvane::board
