/*
 * Runs the team chest event on the player's side: it counts keys won in levels, sends them to the
 * server and keeps a local picture of the team's progress. A win adds a key to the stored cache
 * and queues a push; each push reads the team's total, works out how many keys still fit and sends
 * those. A full fetch always pushes first, then copies the result into TeamChestData, which the
 * reward checks read. Collaborators are optional, so methods test for them, and asynchronous
 * callbacks hold a weak token that expires with the manager.
 */
#include "teams/TeamChestManager.h"

#include <algorithm>

#include "app/config/TeamChestConfig.h"
#include "app/services/SessionData.h"
#include "platform/di/Injector.h"
#include "server/IErrorMessages.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestNetwork.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

TeamChestManager::TeamChestManager() = default;

// The reinitialize and exit-team handlers capture a bare this, so they must be removed before the
// manager goes. A zero subscription means that nothing was registered.
TeamChestManager::~TeamChestManager() {
  if (_receivers && _reinitializeSubscription) _receivers->teamChest.OnReinitialize.Remove(_reinitializeSubscription);
  if (_teamGeneralData && _exitTeamSubscription) _teamGeneralData->OnExitTeam.Remove(_exitTeamSubscription);
  if (_sessionData && _sessionSubscription) _sessionData->OnSessionCreated.Remove(_sessionSubscription);
}

void TeamChestManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs)
      .Optional(_config)
      .Optional(_teamConfig)
      .Optional(_network)
      .Optional(_data)
      .Optional(_teamGeneralData)
      .Optional(_sessionData)
      .Optional(_serverData)
      .Optional(_errorMessages)
      .Optional(_loadingOverlay)
      .Optional(_receivers);
  // The record comes without a team result, so only SelfPlayerDataFetched changes. The handler is
  // not removed in the destructor; the expired token turns it into a no-op instead.
  if (_network)
    _network->OnOwnRecordFetched = [this, alive = std::weak_ptr<bool>(_alive)](const TeamChestUserData& record) {
      if (!alive.expired()) SaveTeamChestLocalData(nullptr, &record);
    };
}

storage::TeamData* TeamChestManager::Data() const { return _prefs ? _prefs->TeamData : nullptr; }

// The reinitialize handler is added before the checks below, so a later schedule can still bring
// the event up when it is inactive now.
void TeamChestManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->teamChest.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  storage::TeamData* data = Data();
  if (!data) return;
  Setup(data->TeamChestLiveEventServerData(), data->TeamChestLiveEventClientData());
  if (!liveEventClientData.isActive) return;
  // Initialize runs again after every stored schedule: each handler is registered once.
  if (_teamGeneralData && !_exitTeamSubscription)
    _exitTeamSubscription = _teamGeneralData->OnExitTeam.Add([this] { OnTeamLeft(); });
  if (_sessionData && !_sessionSubscription)
    _sessionSubscription = _sessionData->OnSessionCreated.Add(
        [this, alive = std::weak_ptr<bool>(_alive)] {
          if (!alive.expired()) FetchTeamChestData({}, {});
        });
}

// A block without a positive start and end is ignored and the stored schedule stays. A valid one
// is stored first, because Initialize reads the schedule back from storage.
void TeamChestManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  if (block.startTime < 1 || block.endTime < 1) return;
  if (storage::TeamData* data = Data()) data->SetTeamChestLiveEventServerData(block);
  Initialize();
}

void TeamChestManager::SaveData() {
  if (storage::TeamData* data = Data()) {
    data->SetTeamChestLiveEventServerData(liveEventServerData);
    data->SetTeamChestLiveEventClientData(liveEventClientData);
  }
}

bool TeamChestManager::CanActiveEvent() {
  if (!_config || !_prefs || !_prefs->CoreGameData) return false;
  return _prefs->CoreGameData->CurrentLevel() >= _config->minLevelRequired;
}

// Zeroing the subscription lets Initialize register the exit handler again when the next event
// becomes active.
void TeamChestManager::OnEventFinished() {
  ResetSavedData();
  if (_teamGeneralData && _exitTeamSubscription) {
    _teamGeneralData->OnExitTeam.Remove(_exitTeamSubscription);
    _exitTeamSubscription = 0;
  }
}

live_events::LiveEventWarningData TeamChestManager::GetWarningData(app::CoreLevelContext,
                                                                 const live_events::LeaveWarningLevel&) const {
  return {.shouldShowInMultipleWarning = true,
          .count = 1,
          .hasCross = true,
          .multipleWarningType = live_events::LiveEventWarningType::Position};
}

bool TeamChestManager::IsEventActiveInContext(app::CoreLevelContext context) const {
  return _config && std::find(_config->activeContexts.begin(), _config->activeContexts.end(), context) !=
                        _config->activeContexts.end();
}

// Caching goes back to true here, undoing the false that AdjustScoreAmount stores once the team's
// total equals the maximum.
void TeamChestManager::ResetSavedData() {
  storage::TeamData* data = Data();
  if (!data) return;
  data->SetCachedKeysAmount(0);
  data->SetLastSeenKeys(0);
  data->SetHasEnteredTeamChest(false);
  data->SetCanReceiveChest(false);
  data->SetHasReceivedTeamChest(false);
  data->SetIsCaching(true);
}

// --- Keys and pushes -----------------------------------------------------------------------------------------

void TeamChestManager::OnLevelWin(app::CoreLevelContext context) {
  if (!Data() || !liveEventClientData.isActive) return;
  // The key is cached before the push is queued, so that push can include it. A win in any other
  // context adds no key but still pushes what was cached earlier.
  if (IsEventActiveInContext(context)) CacheLevelScore();
  UpdateRemoteTeamChestData(std::nullopt, {}, {});
}

// The amount is what the server is still owed and shrinks after a successful push; the HUD counter
// is separate and pushes leave it alone. Storage must exist, which OnLevelWin has checked.
void TeamChestManager::CacheLevelScore() {
  storage::TeamData* data = Data();
  data->SetCachedKeysAmount(data->CachedKeysAmount() + 1);
  data->SetCachedKeysHud(data->CachedKeysHud() + 1);
}

void TeamChestManager::TestIncreaseCachedKeys() {
  storage::TeamData* data = Data();
  if (!data) return;
  data->SetCachedKeysHud(data->CachedKeysHud() + 50);
  data->SetCachedKeysAmount(data->CachedKeysAmount() + 50);
  if (_data) _data->InvokeIncreaseButtonClicked();
}

// Returns how many cached keys still fit under the maximum. With a maximum of 100, a team total of
// 95 and 8 cached keys it gives 5; a total of 103 gives a negative room, which is raised to 0.
int TeamChestManager::AdjustScoreAmount(int obtainedScore) {
  storage::TeamData* data = Data();
  if (!data || !_config) return 0;
  if (obtainedScore == _config->maxKeysNeeded) {
    data->SetIsCaching(false);
    return 0;
  }
  if (!liveEventClientData.isActive) return 0;
  return std::max(0, std::min(data->CachedKeysAmount(), _config->maxKeysNeeded - obtainedScore));
}

// Pushes run one at a time. Two at once could both read the same cached keys and send them twice.
void TeamChestManager::UpdateRemoteTeamChestData(std::optional<int> claimedChest, std::function<void()> onSuccess,
                                                 std::function<void()> onFail) {
  _pushes.push_back({claimedChest, std::move(onSuccess), std::move(onFail)});
  if (!_pushRunning) RunNextPush();
}

// The flag is cleared before the callback, so a push queued inside it may start at once. The
// second check then keeps another from starting beside it.
void TeamChestManager::FinishPush(const std::function<void()>& callback) {
  _pushRunning = false;
  if (callback) callback();
  if (!_pushRunning) RunNextPush();
}

void TeamChestManager::RunNextPush() {
  if (_pushes.empty()) return;
  PendingPush push = std::move(_pushes.front());
  _pushes.pop_front();
  // Without a network or storage the push fails at once and the next is tried, so waiting callers
  // still get their onFail.
  if (!_network || !Data()) {
    if (push.onFail) push.onFail();
    RunNextPush();
    return;
  }
  _pushRunning = true;
  const std::weak_ptr<bool> alive = _alive;
  // Shared because the callbacks of both the fetch and the update need the same push after this
  // function has returned.
  auto push_ = std::make_shared<PendingPush>(std::move(push));
  async::Forget(_network->FetchTeamChestData(
      [this, alive, push_] {
        if (!alive.expired()) FinishPush(push_->onFail);
      },
      [this, alive, push_](TeamChestDataResponseDTO result) {
        if (alive.expired()) return;
        // The keys this push answers for: those cached when it read the team's total.
        const int snapshot = Data()->CachedKeysAmount();
        const int keys = AdjustScoreAmount(result.totalMedals);
        _network->UpdateTeamChestData(
            keys, push_->claimedChest,
            [this, alive, push_, snapshot] {
              if (alive.expired()) return;
              // Subtracts the snapshot instead of writing zero, so keys won during the request
              // survive: 8 at the snapshot and 10 now leave 2. The whole snapshot goes even when
              // the cap let fewer keys through.
              if (storage::TeamData* data = Data()) data->SetCachedKeysAmount(std::max(0, data->CachedKeysAmount() - snapshot));
              FinishPush(push_->onSuccess);
            },
            [this, alive, push_] {
              if (!alive.expired()) FinishPush(push_->onFail);
            });
      },
      false));
}

// --- Fetch -----------------------------------------------------------------------------------------------------

void TeamChestManager::FetchTeamChestData(std::function<void()> onFail, std::function<void()> onSuccess) {
  const std::weak_ptr<bool> alive = _alive;
  // The push comes first so that the totals read afterwards can include the player's own keys. If
  // it fails, the fetch is skipped and onFail is called.
  UpdateRemoteTeamChestData(
      std::nullopt,
      [this, alive, onFail, onSuccess] {
        if (alive.expired() || !_network) return;
        async::Forget(_network->FetchTeamChestData(
            [alive, onFail] {
              if (!alive.expired() && onFail) onFail();
            },
            [this, alive, onSuccess](TeamChestDataResponseDTO result) {
              if (alive.expired()) return;
              SaveTeamChestLocalData(&result, nullptr);
              // Set after the records are in place and before onSuccess, so the callback finds the
              // data filled.
              if (_data) _data->HasSavedData = true;
              if (onSuccess) onSuccess();
            },
            false));
      },
      [alive, onFail] {
        if (!alive.expired() && onFail) onFail();
      });
}

// Either source may be null, and its part of the data then stays as it was.
void TeamChestManager::SaveTeamChestLocalData(const TeamChestDataResponseDTO* fetchedData,
                                              const TeamChestUserData* userData) {
  if (!_data) return;
  if (fetchedData) {
    _data->PlayersRecords = fetchedData->users;
    const int max = _config ? _config->maxKeysNeeded : fetchedData->totalMedals;
    // With a maximum of 100, a total of 95 is kept as it is, while 100 or 120 is stored as 100 and
    // makes the chest receivable.
    if (fetchedData->totalMedals < max) {
      _data->TotalKeysCollected = fetchedData->totalMedals;
    } else {
      _data->TotalKeysCollected = max;
      if (storage::TeamData* data = Data()) data->SetCanReceiveChest(true);
    }
    _data->TeamName = fetchedData->teamName;
    _data->TeamAvatar = fetchedData->teamAvatar;
  }
  if (userData) _data->SelfPlayerDataFetched = *userData;
}

// The result points into the caller's vector, so it is good only until that vector is resized or
// destroyed.
TeamChestLeaderboardUserData* TeamChestManager::FindOwnUserData(std::vector<TeamChestLeaderboardUserData>& usersData) {
  for (auto& user : usersData)
    if (user.IsOwnerRecord) return &user;
  return nullptr;
}

TeamChestRecordMetaData TeamChestManager::GetTeamChestRecordMetaData(const std::string& json) const {
  // Text that cannot be parsed gives a default record, whose empty name is then replaced by the
  // guest name below.
  TeamChestRecordMetaData metaData =
      storage::FromJsonText<TeamChestRecordMetaData>(json).value_or(TeamChestRecordMetaData{});
  if (metaData.displayName.empty() && _teamConfig) metaData.displayName = _teamConfig->LocalizedStringGuestUser().defaultValue;
  return metaData;
}

int TeamChestManager::GetLiveOpNumber() const {
  const storage::TeamData* data = Data();
  // Reads the stored client data, not the live copy; the cast is needed because the getter is
  // called on a non-const object.
  return data ? const_cast<storage::TeamData*>(data)->TeamChestLiveEventClientData().lastEventNumber : 0;
}

void TeamChestManager::CheckAndOpenTeamChestPanel(std::function<void()> onSuccess) {
  if (!_serverData || !_serverData->IsConnected()) {
    if (_errorMessages) _errorMessages->ShowErrorMessage("groupConnectionError");
    return;
  }
  // The overlay starts only after the connection check, and both outcomes below must finish it, or
  // it would stay up.
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, false, false);
  FetchTeamChestData(
      [this] {
        if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
        if (_errorMessages) _errorMessages->ShowErrorMessage("teamFetchLeaderboardFailed");
      },
      [this, onSuccess] {
        if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
        OnEnterTeamChest();
        if (onSuccess) onSuccess();
      });
}

void TeamChestManager::OnEnterTeamChest() {
  if (storage::TeamData* data = Data()) data->SetHasEnteredTeamChest(true);
}

bool TeamChestManager::DoesHaveTeamReward() const {
  const TeamChestLeaderboardUserData* own = _data ? _data->SelfPlayerRecord() : nullptr;
  // A member without an entry, or with one but no keys, gets no share of the team reward.
  return own && own->Keys() > 0;
}

bool TeamChestManager::DoesHavePlayerReward() const {
  const TeamChestLeaderboardUserData* own = _data ? _data->SelfPlayerRecord() : nullptr;
  if (!own || !_config) return false;
  // Ranks count from 1, so with three configured rewards ranks 1 to 3 qualify and 4 does not. A
  // place alone is not enough without keys.
  return own->Ranking >= 1 && own->Ranking <= static_cast<int>(_config->topPlayersRewards.size()) && own->Keys() > 0;
}

// Leaving the team ends the event for the player while it is active or in its post-active phase;
// at other times there is nothing to finish.
void TeamChestManager::OnTeamLeft() {
  if (!liveEventClientData.isActive && !liveEventClientData.isPostActive) return;
  FinishEvent();
}

}  // namespace tilvane::teams
