// Application-wide manager of the mini-game; it starts and ends with the application.
// Its behaviour arrives with the mini-game; the fixed time step switch is in place.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::level {

class MiniGameManager : public di::IInitializable, public di::IDisposable {
 public:
  static constexpr float MiniGameFixedDeltaTime = 0.025f;
  static constexpr float DefaultFixedDeltaTime = 10.0f;

  // The physics puzzle steps at 0.025 s; everywhere else the game steps at 10 s (it uses no physics).
  static void SetFixedDeltaTime(bool isInMiniGame);

  void Initialize() override;
  void Dispose() override;

  // Whether a mini-game level is waiting to be played before the next main level; none until the mini
  // game's levels arrive.
  virtual bool HasMiniGameLevel() const { return false; }
};

}  // namespace tilvane::level
