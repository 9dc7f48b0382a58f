// Application-wide object of the offers; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class LuckyBetManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, a level loss is only counted here.
  void DeactivateLuckyBet() { ++DeactivateCalls; }
  int DeactivateCalls = 0;
};

}  // namespace tilvane::economy
