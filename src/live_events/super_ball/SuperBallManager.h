// The super ball (LiveEventType SuperBall, 27; entry `superball` of LiveEventsRemoteConfig): a streak of won
// levels in the event's contexts earns a stronger rainbow. Each win adds one, up to the cohort's
// winCountToActivate; from then on the event is "activated" and the board makes super rainbow balls
// (IsActiveInCoreGame) until a level of the main or the ticket-leaderboard context is lost, which clears the
// progress. A loss before that keeps the count. The run's end (Finished) clears it too.
//
// Saved in SuperBallData; each setter saves. A manager made without its services (a level scope's stand-in)
// keeps its counters in memory. Tests and tools that run without a run may force the state (SetEventState).
// Application-wide; main thread only.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/SuperBallConfigs.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "storage/SuperBallLiveEventServerData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class IPlayerCohort;
}  // namespace tilvane::storage
namespace tilvane::app {
struct LiveEventsConfig;
}

namespace tilvane::live_events {

class SuperBallManager : public GeneralLiveEvent<SuperBallLiveEventServerData>,
                         public di::IInitializable,
                         public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // GeneralLiveEvent's slots.
  const LocalData& GetLocalData() override;
  void SetLocalData(LocalData data) override;
  const app::GeneralLiveEventConfig& GetConfig() override;
  const app::BuildConfigs* GetBuildConfigs() override { return _buildConfigs; }
  std::string EventName() const override { return "superball"; }
  LiveEventType GetEventType() const override { return LiveEventType::SuperBall; }
  // The modules' checks and the unlock level.
  bool CanActivate() override;
  // The run's end clears the progress.
  void OnStateChange(EventState state) override;
  void OnModulesListUpdated() override;
  // The event is active and the context is one of activeContexts.
  bool IsEventActiveInContext(app::CoreLevelContext context) override;
  // ... and the super ball is earned.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) override;

  // A won level of `context` (amount 1 from the level results): counted while the event plays there, up to
  // the target; a win past it changes nothing.
  void OnLevelWin(app::CoreLevelContext context, int amount);
  // A lost main or ticket-leaderboard level: clears the progress once the ball is earned.
  void OnLoseLevel();
  bool IsSuperBallActivated();
  // The event runs now (or is forced to, below).
  bool IsRunning();
  bool IsUnlocked();
  // The activation canvas is due: the ball is earned and the player has not been told yet.
  bool CheckAndShowActivationCanvas();
  // The canvas was shown for this activation.
  void SetActivationMessageSeen();
  void ResetData();
  // A developer hook: counts `superBallScore` wins while the event plays in the main context, then raises
  // IncreaseScore.
  void OnIncreaseButtonClicked(int superBallScore);

  // The cohort's row; a row of 1 win at level 0 when the configuration has none.
  const app::SuperBallCohort& Config() const;
  int WinCountToActivate() const { return Config().winCountToActivate; }
  int CurrentWinCount() const;
  int HudCollectiveItemCache() const;
  void SetHudCollectiveItemCache(int value);
  int HudLastSeenCollectiveItem() const;
  void SetHudLastSeenCollectiveItem(int value);
  bool HasSeenActivationMessage() const;

  // Forces the event's state and numbers for tests and tools that run without a run; it holds from then on.
  // The HUD button module shows the forced state's button.
  void SetEventState(bool isActive, std::vector<app::CoreLevelContext> activeContexts, int winCountToActivate,
                     int currentWinCount);

  core::Event<> IncreaseScore;

 private:
  struct Forced {
    bool isActive = false;
    std::vector<app::CoreLevelContext> activeContexts;
    app::SuperBallCohort cohort;
  };
  // The counters as the data object or, without one, this manager keeps them.
  struct Counters {
    int currentWinCount = 0;
    int hudCollectiveItemCache = 0;
    int hudLastSeenCollectiveItem = 0;
    bool hasSeenActivationMessage = false;
  };
  void SetCurrentWinCount(int value);
  void SetHasSeenActivationMessage(bool value);
  void CountWins(int amount);
  const std::vector<app::CoreLevelContext>& ActiveContexts() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::SuperBallConfigs* _superBallConfigs = nullptr;
  const app::LiveEventsConfig* _liveEventsConfig = nullptr;
  storage::IPlayerCohort* _cohortManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::optional<Forced> _forced;
  Counters _counters;
  LocalData _localData;
};

}  // namespace tilvane::live_events
