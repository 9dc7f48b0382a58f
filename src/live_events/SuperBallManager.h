// Application-wide object of the live events; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <algorithm>
#include <vector>

#include "app/config/CoreLevelContext.h"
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
    const bool inContext = _activeContexts.empty()
                               ? context == ActiveContext
                               : std::find(_activeContexts.begin(), _activeContexts.end(), context) != _activeContexts.end();
    return IsActive && inContext && _currentWinCount >= _winCountToActivate;
  }

  // From the local event-state record: the contexts it lists, and the wins that earn the ball.
  void SetEventState(bool isActive, std::vector<app::CoreLevelContext> activeContexts, int winCountToActivate,
                     int currentWinCount) {
    IsActive = isActive;
    _activeContexts = std::move(activeContexts);
    _winCountToActivate = winCountToActivate;
    _currentWinCount = currentWinCount;
  }

  bool IsActive = false;
  // The one context when the record lists none.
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

  // The super ball was earned and the player has not yet been told; until the event arrives, what a test or
  // tool sets. Showing the message marks it seen.
  bool IsActivationMessageDue() const { return _isActivationMessageDue; }
  void SetActivationMessageDue(bool value) { _isActivationMessageDue = value; }
  void MarkActivationMessageShown() {
    _isActivationMessageDue = false;
    ++ActivationMessagesShown;
  }
  int ActivationMessagesShown = 0;

 private:
  bool _isActivationMessageDue = false;
  std::vector<app::CoreLevelContext> _activeContexts;
  int _winCountToActivate = 0;
  int _currentWinCount = 0;
};

}  // namespace tilvane::live_events
