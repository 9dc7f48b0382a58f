// The team chest (application scope): a timed live event that the members of a team fill together. Every
// level won in one of the configured contexts while the event is active earns one key; keys are cached on
// the device (storage::TeamData) and pushed to the game server, which keeps each member's keys and the team's
// total. The total fills one bar with prize boxes along it and the final chest at maxKeysNeeded.
//
// Phases come from the live-event base with no pre-active phase; activation needs the player's level at
// least minLevelRequired and resets the local chest state, and so does finishing (leaving the team
// finishes the event for the player; the same event number never activates again).
//
// A push fetches the team's total, sends what the team still needs of the cached keys (none once the total
// has reached maxKeysNeeded) and, on success, takes the keys it read off the cache: keys won while it was out
// stay for the next push, and the keys the cap kept back are dropped. Pushes run one at a time, in the order
// asked, so two never send the same keys. A full fetch is a push, then a fetch saved into TeamChestData.
//
// Bound once; every member it uses is optional so that a bare instance (a level scope's, a test's) does
// nothing. Main thread only.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventManager.h"
#include "teams/TeamChestRecords.h"
#include "teams/network/TeamPayloads.h"

namespace tilvane::app {
class SessionData;
struct TeamChestConfig;
}  // namespace tilvane::app
namespace tilvane::server {
class IErrorMessages;
class LiveEventConfigReceivers;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class PlayerPrefsManager;
class TeamData;
}  // namespace tilvane::storage

namespace tilvane::teams {

class ITeamLoadingOverlay;
class TeamChestData;
class TeamChestNetwork;
class TeamGeneralData;
struct TeamConfig;

class TeamChestManager : public live_events::LiveEventManager<live_events::LiveEventServerData> {
 public:
  TeamChestManager();
  ~TeamChestManager() override;
  void Inject(di::Injector& in);

  // Slots of the live-event base, in its order.
  void Initialize() override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  void SetActivationData() override { ResetSavedData(); }
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return false; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override;
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::TeamChest; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override;
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return true; }
  // The chest's line in the level's leave warning: one key lost, shown with a cross.
  live_events::LiveEventWarningData GetWarningData(app::CoreLevelContext context,
                                                   const live_events::LeaveWarningLevel& level) const override;
  // A record with a startTime or endTime below 1 is ignored; otherwise it is stored and Initialize runs.
  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;

  // A won level: one key in an active context, then a push (also outside the active contexts).
  virtual void OnLevelWin(app::CoreLevelContext context);
  void CacheLevelScore();
  // The push; both callbacks may be empty. Queued behind a push that is out.
  void UpdateRemoteTeamChestData(std::optional<int> claimedChest, std::function<void()> onSuccess,
                                 std::function<void()> onFail);
  // The keys to send for a team total (and IsCaching cleared when the total is exactly maxKeysNeeded).
  int AdjustScoreAmount(int obtainedScore);
  // The push, then a fetch saved into TeamChestData. `onFail` runs when either fails.
  void FetchTeamChestData(std::function<void()> onFail, std::function<void()> onSuccess);
  void SaveTeamChestLocalData(const TeamChestDataResponseDTO* fetchedData, const TeamChestUserData* userData);
  static TeamChestLeaderboardUserData* FindOwnUserData(std::vector<TeamChestLeaderboardUserData>& usersData);
  // Outside input: unreadable text gives empty fields; an empty displayName the localized guest-user text.
  TeamChestRecordMetaData GetTeamChestRecordMetaData(const std::string& json) const;
  int GetLiveOpNumber() const;
  // Opens the chest panel's data: without a connection the group-connection error; otherwise a full fetch
  // behind the loading overlay, which fails with teamFetchLeaderboardFailed or enters the chest and runs
  // onSuccess.
  void CheckAndOpenTeamChestPanel(std::function<void()> onSuccess);
  void OnEnterTeamChest();
  bool DoesHaveTeamReward() const;
  bool DoesHavePlayerReward() const;
  // The player left the team: the event finishes for the player.
  virtual void OnTeamLeft();
  void ResetSavedData();
  void InvokeUpdateUi() { UpdateUI.Invoke(); }
  // A tester's operation: 50 keys more on both counters.
  void TestIncreaseCachedKeys();

  bool IsPushing() const { return _pushRunning; }
  // For tests and tools without a container.
  void Set(storage::PlayerPrefsManager* prefs, const app::TeamChestConfig* config, TeamChestData* data) {
    _prefs = prefs;
    _config = config;
    _data = data;
  }
  const app::TeamChestConfig* Config() const { return _config; }
  TeamChestData* ChestData() const { return _data; }
  storage::TeamData* Data() const;

  core::Event<> UpdateUI;

 private:
  struct PendingPush {
    std::optional<int> claimedChest;
    std::function<void()> onSuccess;
    std::function<void()> onFail;
  };
  void RunNextPush();
  void FinishPush(const std::function<void()>& callback);

  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::TeamChestConfig* _config = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  TeamChestNetwork* _network = nullptr;
  TeamChestData* _data = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  app::SessionData* _sessionData = nullptr;
  server::ServerData* _serverData = nullptr;
  server::IErrorMessages* _errorMessages = nullptr;
  ITeamLoadingOverlay* _loadingOverlay = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  std::uint64_t _exitTeamSubscription = 0;
  std::uint64_t _sessionSubscription = 0;
  std::deque<PendingPush> _pushes;
  bool _pushRunning = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
