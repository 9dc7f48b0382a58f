// Decides once per board step whether the board is at rest and keeps the running counters of
// SessionStabilityData: time from the item stacks' locks, frames from the slots' full locks, so a tile or
// attachment animation stops the frame count but not the time count. First system of the board step, so
// every later system sees the counters as they stand at the start of the step.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BoardStabilityHandler;
class FrameStabilityData;
class SessionStabilityData;

class StabilizationDetectionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  void SetStabilityDuration(bool isStable, float dt);
  void SetStabilityFrames(bool isStable);

 private:
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  SessionStabilityData* _sessionStabilityData = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
};

}  // namespace tilvane::board
