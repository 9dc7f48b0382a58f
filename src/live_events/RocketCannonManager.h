// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class RocketCannonManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, a level loss is only counted here.
  void CutWinStreak() { ++CutWinStreakCalls; }
  int CutWinStreakCalls = 0;
  // Until the event arrives, the contexts of won levels are only recorded here.
  void IncreaseWinStreak(app::CoreLevelContext context) { WinStreakContexts.push_back(context); }
  std::vector<app::CoreLevelContext> WinStreakContexts;
};

}  // namespace tilvane::live_events
