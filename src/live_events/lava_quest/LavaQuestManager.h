// The lava quest (LiveEventType LavaQuest), a second-generation live event: the player and `botsCount`
// simulated opponents stand on a chain of platforms over lava. Every counted level result moves the group one
// platform on; at each step standing opponents fall with the segment's chance for that platform, and a lost
// level drops the player too. Surviving `levelsCount` levels wins an equal share, rounded up, of the
// segment's coin pool with the opponents still standing. After every result a cool-down runs on the device's
// clock before the next match.
//
// States (LavaQuestState, saved): OutOfCompetition -> MatchMake (StartMatchMake, after a connection test)
// -> InCompetition (StartMatch) -> WinMode / LoseMode (ShowResult) -> CoolDown (ResultWinContinueClicked /
// ResultContinueClicked) -> OutOfCompetition (the open popup asks GetCoolDownRemainingTime once it is over).
// A saved MatchMake reads as OutOfCompetition at start-up; a saved value out of range as OutOfCompetition,
// logged. The end of the event resets the match from any state.
//
// The run comes from the remote configuration's `lavaQuest` entry (LiveEventsRemoteConfig) by cohort, the
// settings from LiveEventsConfig's `lavaQuest`. Every draw (avatars, frames, falls) comes from the injected
// generator (the engine's shared one when none is bound). Application-wide; main thread only.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/GeneralLiveEventConfig.h"
#include "app/config/LavaQuestConfigs.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "storage/LavaQuestBotData.h"
#include "storage/LavaQuestDataModel.h"
#include "storage/LavaQuestLiveEventServerData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct LiveEventsConfig;
struct ProfileAvatarsConfig;
}  // namespace tilvane::app
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::server {
class CohortManager;
class HybridConfigManager;
}  // namespace tilvane::server
namespace tilvane::storage {
class LavaQuestData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class IRaceScreens;
class KnightRaceNetwork;
class LiveEventCenter;
class LiveEventPopupsManager;

class LavaQuestManager : public GeneralLiveEvent<LavaQuestLiveEventServerData>,
                         public di::IInitializable,
                         public di::ITickable,
                         public di::IDisposable {
 public:
  using State = storage::LavaQuestState;

  void Inject(di::Injector& in);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  void OnStateChange(EventState state) override;
  bool IsEventActiveInContext(app::CoreLevelContext context) override;
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) override;
  // A lost level knocks the player out of the match: one crossed position line while InCompetition.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) override;
  LiveEventType GetEventType() const override { return LiveEventType::LavaQuest; }
  void OnModulesListUpdated() override;
  const LocalData& GetLocalData() override;
  void SetLocalData(LocalData data) override;
  const app::GeneralLiveEventConfig& GetConfig() override;
  const app::BuildConfigs* GetBuildConfigs() override { return _buildConfigs; }
  std::string EventName() const override { return "lava quest"; }

  // A counted level result: `hasLost` from the main context's lose handler, false from every win.
  void HandleProgression(app::CoreLevelContext context, bool hasLost);
  State GetGameState();
  bool IsUnlocked();
  bool HasEnoughLevelsToStartEvent();
  int GetPopupPriority();
  void StartMatchMake();
  void StartMatch() { ChangeState(State::InCompetition); }
  void ShowResult();
  void ShowOutOfCompetitionState() { ChangeState(State::OutOfCompetition); }
  void ResultContinueClicked();
  void ResultWinContinueClicked();
  bool IsMatchOver();
  void RemoveEliminatedBotsData(const std::vector<LavaQuestBotData>& botsToLetGo);
  // Zero once the cool-down is over, which also ends it (OutOfCompetition).
  std::chrono::seconds GetCoolDownRemainingTime();
  int GetPrizeAmount();
  void UpdateHud() { shouldUpdateHud.Invoke(); }
  void ResetData();
  void ChangeState(State next);

  // The saved data; none when no saved data is bound.
  storage::LavaQuestData* Data();
  const app::LavaQuestConfigs& Config() const;
  // Throws std::out_of_range for an empty cohort list.
  const app::LavaQuestCohort& CohortConfig() const;
  // Throws std::logic_error "No segments available for the cohort." for a cohort without segments.
  const app::LavaQuestSegment& SegmentConfig() const;

  core::Event<> OnStateChanged;
  core::Event<> shouldUpdateHud;
  core::Event<> OnFoundOpponents;

  // The player's current level when no saved data is bound (tests, tools).
  int CurrentLevelOverride = 0;

 private:
  int CurrentLevel() const;
  void CreateOpponents();
  void ReadRemoteConfig();
  core::RandomGenerator& Random() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::LavaQuestConfigs* _configs = nullptr;
  const app::ProfileAvatarsConfig* _profileAvatarsConfig = nullptr;
  const app::LiveEventsConfig* _liveEventsConfig = nullptr;
  KnightRaceNetwork* _knightRaceNetwork = nullptr;
  IRaceScreens* _screens = nullptr;
  LiveEventPopupsManager* _liveEventPopupsManager = nullptr;
  LiveEventCenter* _liveEventCenter = nullptr;
  server::HybridConfigManager* _hybridConfigManager = nullptr;
  std::uint64_t _remoteConfigSubscription = 0;
  core::RandomGenerator* _random = nullptr;
  LocalData _detachedLocalData;  // the local record when no saved data is bound
  double _nextTimerUpdate = 0;
  bool _popupReopenPending = false;
  double _popupReopenAt = 0;
};

}  // namespace tilvane::live_events
