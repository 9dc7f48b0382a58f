// The teams tournament (application scope): a timed live event in which every level won by a player who has
// entered earns one crown for the player and the player's team. The game server keeps the standings; this
// manager caches the crowns won, submits them and fetches the top teams, the teams around the player's team
// and the team's players into TeamsTournamentData. In the post-active phase the ranks earn rewards, claimed
// once when the main popup opens.
//
// Phases come from the live-event base, on the device clock: no pre-active phase; activation needs the
// player's level at least TeamConfig.minLevelTeamEntry and clears the entry, joined and claim flags and the
// cached crowns. State the player keeps lives in storage::TeamData (saved on every write).
//
// The refresh chain (InitializeData) runs one at a time: a refresh asked for while one runs is dropped
// without any callback. It checks membership and phase, joins the server tournament once per process,
// submits the cached crowns (taking off what it sent, so a crown won meanwhile stays for the next refresh),
// fetches and stores the standings. Every way out of it releases the lock and calls exactly one callback.
//
// Bound once; the members it uses are optional so that a bare instance (a tool's, a test's) does nothing.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentMetaData.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamPayloads.h"

namespace tilvane::app {
struct TeamsTournamentConfig;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class PlayerPrefsManager;
class TeamData;
}  // namespace tilvane::storage

namespace tilvane::teams {

class BadWordsFilterManager;
class ITeamsTournamentRewardsCanvas;
class TeamConfig;
class TeamJoinCheckNetwork;
class TeamsTournamentNetwork;

// A line of the level scene's combined leave warning.
struct TeamsTournamentWarningData {
  bool shouldShowInMultipleWarning = true;
  int count = 1;
  bool hasCross = true;
  int multipleWarningType = 2;  // Position
};

class TeamsTournamentManager : public live_events::LiveEventManager<TeamsTournamentLiveEventServerData> {
 public:
  using OnFail = std::function<void(JoinTeamsTournamentErrorResponse)>;
  using Record = live_events::LeaderboardUserData;

  TeamsTournamentManager();
  ~TeamsTournamentManager() override;
  void Inject(di::Injector& in);

  // Slots of the live-event base, in its order.
  void Initialize() override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return false; }
  void OnEventStart() override {}
  void OnEventPostActive() override;
  void OnEventFinished() override;
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::TeamsTournament; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return context == app::CoreLevelContext::Main;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool) const override { return IsEventActiveInContext(context); }
  using BaseLiveEventManager::GetWarningData;
  TeamsTournamentWarningData GetWarningData() const { return {}; }
  // A record with no startTime or endTime (below 1) is ignored; otherwise it is stored and Initialize runs.
  void SaveLiveEventData(const TeamsTournamentLiveEventServerData& data) override;

  // The refresh chain; both callbacks may be empty.
  void InitializeData(bool showLoading, std::function<void()> onSuccess, OnFail onFail,
                      bool bypassEnterTournamentCondition);
  // Refresh with the loading overlay and without the entry condition; entered when a fetch has succeeded.
  void OnEnterTournament(std::function<void()> onSuccess, OnFail onFail);
  // A won level in the main or NL context: one crown while caching, then a refresh (onComplete on its success).
  virtual void OnLevelWin(const std::function<void()>& onComplete);
  // The player left the team: the entry is forgotten and unsent crowns are dropped.
  virtual void OnTeamLeft();
  // Offers the end-of-event rewards when due; onComplete runs once, after the reward screen has closed (at
  // once when nothing is due). The popup may pass the rewards screen of its scene; else the bound one is used,
  // and with none the rewards are granted at once.
  void OnMainPopupOpened(std::function<void()> onComplete, ITeamsTournamentRewardsCanvas* rewardsCanvas = nullptr);

  bool IsTeamsTournamentActive() const { return IsEventActive(); }
  bool IsTeamsTournamentPostActive() const;
  bool HasEnteredTeamsTournament() const;
  int CachedCrowns() const;
  bool IsFetchOperationInProgress() const { return _isFetchOperationInProgress; }
  // The standings this manager fills (the bound data object).
  TeamsTournamentData& TournamentData() { return Standings(); }

  // Metadata of a row (outside input): unreadable text gives empty fields; a player without a display name
  // gets the localized guest-user text; names come back with their bad words starred.
  TeamsTournamentTeamMetaData GetTeamsTournamentTeamMetaData(const std::string& json) const;
  TeamsTournamentPlayerMetaData GetTeamsTournamentPlayerMetaData(const std::string& json) const;
  static Record* FindOwnUserData(std::vector<Record>& users);
  // Throws std::out_of_range when no record is the owner's.
  static int FindOwnUserDataIndex(const std::vector<Record>& users);

  // The payload of join and fetch, as of now.
  FetchTeamsTournamentDataPayloadDTO GetFetchPayload() const;
  // The rewards as they would be claimed now (the team's coins first), whether or not a claim is due.
  std::vector<app::ShopItem> GetPrizes() const;
  bool DoesHaveTeamReward() const;
  bool DoesHavePlayerReward() const;
  int GetTeamRewardCoinCount(int ranking) const;

  bool IsLeaderboardDataFetched = false;
  core::Event<> OnLeaderboardDataFetched;
  core::Event<> OnUserLeftTeam;

 private:
  async::Task<> RunRefresh(bool showLoading, std::function<void()> onSuccess, OnFail onFail, bool bypass);
  async::Task<bool> DoesHaveAllTournamentConditions(bool bypass);
  void CacheLevelScore();
  void SaveTeamsTournamentData(FetchTeamsTournamentDataResponseDTO reply);
  void InvokeOnLeaderboardDataFetched();
  void UpdateSelfScore();
  void UpdateSelfTeamScore();
  storage::TeamData* Data() const;
  TeamsTournamentData& Standings();
  const TeamsTournamentData& Standings() const;

  storage::PlayerPrefsManager* _prefs = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  const app::TeamsTournamentConfig* _config = nullptr;
  TeamJoinCheckNetwork* _teamJoinCheckNetwork = nullptr;
  TeamsTournamentNetwork* _network = nullptr;
  TeamsTournamentData* _data = nullptr;
  server::ServerData* _serverData = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  ITeamsTournamentRewardsCanvas* _rewardsCanvas = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  TeamsTournamentData _ownData;  // used when none is bound
  int _tournamentSize = 0;
  bool _isFetchOperationInProgress = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
