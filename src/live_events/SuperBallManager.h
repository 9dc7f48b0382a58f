// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class SuperBallManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // The event is active in that context and its super ball is activated. Until the event arrives it is
  // active only where a test or tool says so.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool flag) const {
    (void)flag;
    return IsActive && context == ActiveContext;
  }

  bool IsActive = false;
  app::CoreLevelContext ActiveContext = app::CoreLevelContext::Main;

  // Until the event arrives, a level loss is only counted here.
  void OnLoseLevel() { ++LoseLevelCalls; }
  int LoseLevelCalls = 0;
  // Until the event arrives, the contexts of won levels are only recorded here.
  void OnLevelWin(app::CoreLevelContext context, bool amount) {
    (void)amount;
    LevelWins.push_back(context);
  }
  std::vector<app::CoreLevelContext> LevelWins;
};

}  // namespace tilvane::live_events
