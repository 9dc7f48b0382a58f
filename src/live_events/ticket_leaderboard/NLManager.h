// The ticket leaderboard event (NL): a second-generation event (remote runs under `nL`) for players close to
// the build's last level. Won NL levels earn medals, kept pending in the leaderboard module and written to
// the run's tournament (joined through "createtournamentwhenhasvacancy"); the final rank picks a reward pack.
//
// Unlock: lastLevelLimit - current level < levelsRemainingCount; it gates ReadyToActivate, the activation,
// the activation popup and scenario; an active event stays active. There is no pre-active phase.
//
// One write of the pending medals at a time; a refused write keeps them and sets IsScoreSubmissionFailed. A
// refresh asked for while one runs keeps its callback and calls it when the running one ends. Without an own
// line after a fetch the self score stays. Finishing resets the run's data; tickets, their charge time, the
// name prompt, the tutorial and the last ranking survive.
//
// Application-wide, initialised by the container, ticked every frame (the event's timer). Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/NLConfigs.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "storage/NLLiveEventServerData.h"

namespace tilvane::app {
struct LiveEventsConfig;
}
namespace tilvane::analytics {
class INLEventEmitter;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::server {
class CohortManager;
class HybridConfigManager;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class NLData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class INLScreens;
class LiveEventLeaderboardModule;
class LiveEventModuleFactory;
class NLLevelSelectionManager;
class TournamentsData;

class NLManager : public GeneralLiveEvent<NLLiveEventServerData>,
                  public di::IInitializable,
                  public di::ITickable,
                  public di::IDisposable {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* TournamentPrefix = "NL";
  static constexpr const char* ServerTimeRpc = "servertime";

  ~NLManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override { UpdateTimer(); }
  void Dispose() override;

  // --- The framework's part ---
  const LocalData& GetLocalData() override;
  void SetLocalData(LocalData data) override;
  const app::GeneralLiveEventConfig& GetConfig() override;
  const app::BuildConfigs* GetBuildConfigs() override { return _buildConfigs; }
  std::string EventName() const override { return "NL"; }
  bool IsPreActiveAllowed() override { return false; }
  bool IsReadyToActivateAllowed() override;
  bool CanActivate() override;
  void OnStateChange(EventState state) override;
  bool IsEventActiveInContext(app::CoreLevelContext context) override { return context == app::CoreLevelContext::NL; }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value) override {
    (void)value;
    return IsEventActiveInContext(context);
  }
  // Leaving an NL level warns of nothing for this event.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) override {
    (void)context;
    (void)level;
    return {};
  }
  LiveEventType GetEventType() const override { return LiveEventType::NL; }
  void OnModulesListUpdated() override;
  void OnModuleActionStart(LiveEventModule& module) override;
  void OnModuleActionDone(LiveEventModule& module) override;

  // --- Unlock and state ---
  bool IsUnlocked() const { return IsInsideLastLevelsLimit(); }
  bool IsInsideLastLevelsLimit() const;
  bool IsNLAnyKindOfActive();
  bool IsJoinedToATournament() const;
  std::string GetTournamentId() const;

  // --- Leaderboard ---
  std::vector<LeaderboardUserData> GetTopRecords() const;
  std::vector<LeaderboardUserData> GetRelativeRecords() const;
  std::vector<LeaderboardUserData> GetMixedRecords() const;
  std::optional<LeaderboardUserData> GetSelfRecord() const;
  static const LeaderboardUserData* FindOwnUserData(const std::vector<LeaderboardUserData>& list);
  // Throws std::runtime_error when the list holds no own line.
  static std::size_t FindOwnUserDataIndex(const std::vector<LeaderboardUserData>& list);

  // --- Tournament ---
  // Refreshes (writes the pending medals, joins when needed, reads the leaderboard) while Active or
  // PostActive, else calls `onComplete` at once.
  virtual void InitializeData(Callback onComplete = {});
  async::Task<> UpdateTournamentData(Callback onComplete);
  async::Task<> JoinToNLTournament(Callback onComplete);
  async::Task<> FetchNLLeaderboardData(Callback onComplete);
  async::Task<> SubmitCachedUserScores(Callback onComplete = {});
  bool IsFetchOperationInProgress() const { return _isFetchOperationInProgress; }

  // --- Medals ---
  virtual void OnNLWin(int medals, const Callback& onComplete);
  void SetupParametersAfterWining(int medals);
  void CacheUserMedalsCount(int medals);
  // Gift codes: raises the score to `medals` at the next write; never lowers it.
  virtual void SetMedals(int medals);
  std::string GetUserRecordMetadata(const std::string& nickname, const std::string& avatarUrl) const;

  // --- End ---
  const app::NLReward* GetSelectedNLPresentPack(int rank) const;
  void GrantNLRewards(int rank, Callback onComplete);
  void OnGrantRewardComplete(int rank, const Callback& callback);
  void SaveLastRanking();
  void UpdateSelfScore();
  void InvokeOnLeaderboardDataFetched();
  void FireOnNLRankingChanged(int rank) { OnNLRankingChanged.Invoke(rank); }
  void ResetData();

  // --- Badge and scenario ---
  void HandleClearNotifBadge() { _onClearNotifBadge.Invoke(); }
  core::Event<>::Id AddListenerToClearNotifBadge(std::function<void()> listener) {
    return _onClearNotifBadge.Add(std::move(listener));
  }
  void RemoveListenerToClearNotifBadge(core::Event<>::Id id) { _onClearNotifBadge.Remove(id); }
  bool IsScenarioShown();

  // Runs the remote runs and the server time are read from; done at Initialize and on every update.
  void RefreshRemoteConfig();

  core::Event<> OnLeaderboardDataFetched;
  core::Event<int> OnNLRankingChanged;
  bool IsLeaderboardDataFetched = false;
  // Set when pending medals could not be written; the win popup tells the player and clears it.
  bool IsScoreSubmissionFailed = false;
  // The event's activation scenario has just played: the map opens the event before anything else.
  bool IsScenarioJustShown = false;
  bool IsShowingScenario = false;

  // For tests and tools without a container.
  void SetConfigs(const app::NLConfigs* configs, const app::LiveEventsConfig* liveEventsConfig,
                  const app::BuildConfigs* buildConfigs) {
    _configs = configs;
    _liveEventsConfig = liveEventsConfig;
    _buildConfigs = buildConfigs;
  }

 private:
  storage::NLData* Data() const;
  LiveEventLeaderboardModule* Leaderboard() const;
  int CurrentLevel() const;
  std::string TournamentTitle() const;
  void EndUpdate();
  void Run(async::Task<> task);
  async::Task<> FetchServerTime();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::NLConfigs* _configs = nullptr;
  const app::LiveEventsConfig* _liveEventsConfig = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  server::HybridConfigManager* _hybridConfigManager = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  server::ServerData* _serverData = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  LiveEventModuleFactory* _moduleFactory = nullptr;
  NLLevelSelectionManager* _levelSelection = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  analytics::INLEventEmitter* _emitter = nullptr;
  INLScreens* _screens = nullptr;
  std::uint64_t _configsUpdatedSubscription = 0;

  // Without a saved record (tests without data) the event keeps its record here.
  LocalData _fallbackLocal;
  core::Event<> _onClearNotifBadge;
  bool _isFetchOperationInProgress = false;
  bool _isSubmitting = false;
  std::vector<Callback> _waitingCallbacks;
  std::vector<async::Task<>> _tasks;
};

}  // namespace tilvane::live_events
