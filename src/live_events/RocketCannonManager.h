// Application-wide object of the rocket-cannon live event; it starts with the application, runs every frame.
// What the board asks of it: whether the event runs in a level's context (Main levels only), how many paper
// planes a full cannon fires (min(consecutive wins, 3) × `oneWinIncrease`), and each explosive's share of the
// cannon's charge. The event's own lifecycle arrives with its feature; until then its state is set from the
// local event-state record (or by tests).
#pragma once
#include <map>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class RocketCannonManager : public di::IInitializable, public di::ITickable {
 public:
  // Most consecutive wins that still add planes.
  static constexpr int MaxWinSteps = 3;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;

  bool IsEventActive() const { return _isEventActive; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const {
    return _isEventActive && context == app::CoreLevelContext::Main;
  }
  int ConsecutiveWins() const;
  int GetNumberOfRockets() const;
  // The share of the charge one explosive of this explosion type adds; 0 for a type without one.
  float GetExplosiveShare(int explosionType) const;

  // A negative increase or a share outside 0..1 is the caller's to reject; the event then stays inactive.
  void SetEventState(bool isActive, int oneWinIncrease, std::map<int, float> explosiveShares);

  // Until the event arrives, a level loss is only counted here.
  void CutWinStreak() { ++CutWinStreakCalls; }
  int CutWinStreakCalls = 0;
  // Until the event arrives, the contexts of won levels are only recorded here.
  void IncreaseWinStreak(app::CoreLevelContext context) { WinStreakContexts.push_back(context); }
  std::vector<app::CoreLevelContext> WinStreakContexts;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  bool _isEventActive = false;
  int _oneWinIncrease = 0;
  std::map<int, float> _explosiveShares;
};

}  // namespace tilvane::live_events
