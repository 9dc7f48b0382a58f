/*
 * Drives a race through the status stored in its record. A win is cached there, IncreaseScores
 * asks for the server's time, the helper applies the progress, and CheckRaceCondition then moves a
 * finished race to RewardMode or LoseMode. Claiming the reward or seeing the loss returns the
 * record to OutOfContest, from where a new race can start. Listeners learn of these steps through
 * OnRaceStatusChanged, which fires after the record is written. The twins differ here only in the
 * record, the configuration and a few branches on the kind.
 */
#include "live_events/races/RaceEventManager.h"

#include "economy/shop/RewardManager.h"
#include "live_events/races/IRaceScreens.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

using storage::ContestStatus;

void RaceEventManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_knightRaceNetwork).Optional(_knightRaceHelper).Optional(_screens);
  in.Optional(_rewardManager).Optional(_receivers);
  InjectConfig(in);
}

storage::KnightRaceData* RaceEventManager::Data() {
  return _playerPrefsManager ? RecordOf(*_playerPrefsManager) : nullptr;
}

LiveEventWarningData RaceEventManager::GetWarningData(app::CoreLevelContext context,
                                                     const LeaveWarningLevel& level) const {
  (void)context;
  (void)level;
  // Reads the stored status directly: this method is const, while GetContestStatus may settle the
  // race and write to the record. A race that is over but not yet settled therefore still warns.
  const storage::KnightRaceData* data = _playerPrefsManager ? RecordOf(*_playerPrefsManager) : nullptr;
  return {.shouldShowInMultipleWarning = data && data->ContestStatus() == storage::ContestStatus::InCompetition,
          .count = 1,
          .hasCross = true,
          .multipleWarningType = LiveEventWarningType::Position};
}

const app::KnightRaceConfig& RaceEventManager::Config() const {
  // Static, so the returned reference stays valid after the call; StartKnightRace hands it to a
  // request that is answered later.
  static const app::KnightRaceConfig defaults;
  const app::KnightRaceConfig* bound = BoundConfig();
  return bound ? *bound : defaults;
}

LiveEventType RaceEventManager::GetEventType() const {
  return IsSpaceRace() ? LiveEventType::SpaceRace : LiveEventType::KnightRace;
}

bool RaceEventManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const {
  (void)value1;
  // Only the space race looks at the context here. Wins of the knight race are still filtered by
  // context in OnLevelWin.
  return IsSpaceRace() ? IsEventActiveInContext(context) : true;
}

void RaceEventManager::Initialize() {
  // Initialize runs again for every accepted server block, through SaveLiveEventData. Without the
  // zero check each block would add another handler, and the next one would be processed several
  // times.
  if (_receivers && _reinitializeSubscription == 0) {
    auto& receiver = IsSpaceRace() ? _receivers->spaceRace : _receivers->knightRace;
    _reinitializeSubscription =
        receiver.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  }
  storage::KnightRaceData* data = Data();
  if (!data) return;
  Setup(data->LiveEventServerData(), data->LiveEventClientData());
  // Picks up wins whose update failed in an earlier session, and gives the space race's bots their
  // knock-out roll at start-up.
  if (IsEventActive() && GetContestStatus() == ContestStatus::InCompetition)
    IncreaseScores(nullptr, nullptr, false, true);
}

void RaceEventManager::SaveLiveEventData(const LiveEventServerData& liveEventServerData) {
  // A block without positive start and end times is dropped, and the stored one stays in force.
  if (liveEventServerData.startTime <= 0 || liveEventServerData.endTime <= 0) return;
  storage::KnightRaceData* data = Data();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  // Must follow the write above, because Initialize sets the event up from the record and not from
  // the argument.
  Initialize();
}

void RaceEventManager::SetActivationData() {
  storage::KnightRaceData* data = Data();
  if (!data) return;
  data->SetContestStatus(ContestStatus::OutOfContest);
  if (_knightRaceHelper) _knightRaceHelper->ResetData(*data);
}

void RaceEventManager::SaveData() {
  storage::KnightRaceData* data = Data();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  data->SetLiveEventClientData(liveEventClientData);
}

bool RaceEventManager::CanActiveEvent() {
  if (!_knightRaceHelper) return false;
  return _knightRaceHelper->CurrentLevel() >= Config().unlockLevel &&
         _knightRaceHelper->HasEnoughLevelsToStartRace(Config().levelsCount);
}

storage::ContestStatus RaceEventManager::GetContestStatus() {
  storage::KnightRaceData* data = Data();
  if (!data) return ContestStatus::None;
  // Compared as an integer, since a saved number need not match any enumerator. The repaired
  // status is stored before the race check, so the check and the final read both see a valid
  // value.
  const int stored = static_cast<int>(data->ContestStatus());
  if (stored < static_cast<int>(ContestStatus::None) || stored > static_cast<int>(ContestStatus::LoseMode)) {
    core::Log::Error("[KnightRaceManager]: saved contest status " + std::to_string(stored) +
                     " is out of range; the race reads as out of contest");
    data->SetContestStatus(ContestStatus::OutOfContest);
  }
  CheckRaceCondition();
  // Read again because CheckRaceCondition may just have changed InCompetition to RewardMode or
  // LoseMode.
  return data->ContestStatus();
}

bool RaceEventManager::IsInCompetition() {
  return GetContestStatus() == ContestStatus::InCompetition && IsEventActive();
}

void RaceEventManager::CheckRaceCondition() {
  storage::KnightRaceData* data = Data();
  // Uses the stored status and not GetContestStatus, which calls this method and would recurse
  // without end. Since only InCompetition passes, a race is settled once and later calls return
  // here.
  if (!data || !_knightRaceHelper || data->ContestStatus() != ContestStatus::InCompetition) return;
  if (!_knightRaceHelper->IsRaceOver(*data, Config())) return;
  const int rank = _knightRaceHelper->GetUserRank(*data);
  // In the space race a knocked-out player gets nothing even when the rank alone would pay: a
  // rewarded rank 3 with HasUserLost set ends in LoseMode.
  const bool rewarded = KnightRaceHelper::DoesPlayerHaveReward(rank, Config()) &&
                        !(IsSpaceRace() && data->HasUserLost());
  if (rewarded) {
    data->SetContestStatus(ContestStatus::RewardMode);
    ShouldShowMainPopup = true;
  } else {
    data->SetContestStatus(ContestStatus::LoseMode);
    ShouldShowIconAnimation = false;
  }
  // Comes after the status is stored, so a listener that calls GetContestStatus gets the settled
  // value and does not start a second settlement.
  OnRaceStatusChanged.Invoke();
}

void RaceEventManager::IncreaseScores(Callback onSuccess, Callback onFail, bool showLoading,
                                      bool shouldCalculateResetChance) {
  if (!_knightRaceNetwork) {
    if (onFail) onFail();
    return;
  }
  // The trailing 0 means the test sets no time-out of its own. On failure neither the record nor
  // the listeners are touched, so cached wins wait for the next update.
  _knightRaceNetwork->TestConnection(
      [this, onSuccess, shouldCalculateResetChance](core::TimePoint time) {
        // Looked up again when the answer arrives, because the saved data may have been rebound
        // since the request. Without a record the scores are skipped but onSuccess is still
        // called.
        storage::KnightRaceData* data = Data();
        if (data && _knightRaceHelper) {
          // The knight race moves the bots whatever the status; the space race only during a race.
          if (!IsSpaceRace())
            _knightRaceHelper->IncreaseScores(time, *data, Config(), false);
          else if (data->ContestStatus() == ContestStatus::InCompetition)
            _knightRaceHelper->IncreaseScores(time, *data, Config(), shouldCalculateResetChance);
        }
        // Settles with the fresh scores before onSuccess, so a popup opened from there shows the
        // final status. When this ends the race, OnRaceStatusChanged fires here and again on the
        // next line, so listeners must tolerate repeats.
        CheckRaceCondition();
        OnRaceStatusChanged.Invoke();
        if (onSuccess) onSuccess();
      },
      [onFail] {
        if (onFail) onFail();
      },
      showLoading, true, 0.0f);
}

void RaceEventManager::StartKnightRace(Callback onKnightRaceStarted, Callback onFail) {
  storage::KnightRaceData* data = Data();
  if (!data || !_knightRaceHelper) {
    if (onFail) onFail();
    return;
  }
  _knightRaceHelper->HandleNetworkConnection(std::move(onKnightRaceStarted), std::move(onFail),
                                             [this] { OnRaceStatusChanged.Invoke(); }, *data, Config());
}

bool RaceEventManager::CanShowActivationPopup() {
  return CheckEventActivation() && GetContestStatus() == ContestStatus::OutOfContest;
}

void RaceEventManager::OnLevelWin(app::CoreLevelContext context) {
  storage::KnightRaceData* data = Data();
  if (!data || !IsEventActive() || !IsEventActiveInContext(context)) return;
  // GetContestStatus settles a finished race first, so a win that comes after its end is not
  // counted.
  if (GetContestStatus() != ContestStatus::InCompetition) return;
  // Cached and saved before the network is asked, so the win is never lost.
  data->SetUserCachedScore(data->UserCachedScore() + 1);
  ShouldShowIconAnimation = true;
  // No callbacks: a failed update passes silently. If two wins in a row fail to reach the server,
  // the record holds 2 cached wins and the next good update applies both.
  IncreaseScores(nullptr, nullptr, false, true);
}

void RaceEventManager::OnLoseModeSeen() {
  if (storage::KnightRaceData* data = Data()) data->SetContestStatus(ContestStatus::OutOfContest);
  ShouldShowIconAnimation = false;
  OnRaceStatusChanged.Invoke();
}

void RaceEventManager::OnRewardClaimed() {
  if (storage::KnightRaceData* data = Data()) data->SetContestStatus(ContestStatus::OutOfContest);
  OnRaceStatusChanged.Invoke();
}

RacePopupType RaceEventManager::GetPopupType() {
  // Asking for the status may settle the race, so a race that has just ended already opens the
  // main popup. None and OutOfContest fall to the activation popup.
  switch (GetContestStatus()) {
    case ContestStatus::InCompetition:
    case ContestStatus::RewardMode:
    case ContestStatus::LoseMode:
      return RacePopupType::Main;
    default:
      return RacePopupType::Activation;
  }
}

void RaceEventManager::OpenPopup(std::function<void(RacePopupType)> onSuccess, Callback onFail) {
  const RacePopupType type = GetPopupType();
  if (type == RacePopupType::Activation) {
    if (onSuccess) onSuccess(type);
    return;
  }
  // The type chosen before the update stays right after it, since a race settled on the way goes
  // from InCompetition to RewardMode or LoseMode, which also map to Main. The last argument keeps
  // the opening of a popup from rolling knock-outs.
  IncreaseScores(
      [onSuccess, type] {
        if (onSuccess) onSuccess(type);
      },
      std::move(onFail), true, false);
}

void RaceEventManager::ClaimReward(Callback onRewardClaimed) {
  storage::KnightRaceData* data = Data();
  if (!data || !_knightRaceHelper) return;
  // Fixed now and captured by value, so what is granted on closing is exactly what was shown,
  // whatever happens to the record meanwhile.
  const std::vector<app::ShopItem> rewards =
      KnightRaceHelper::GetRewards(_knightRaceHelper->GetUserRank(*data), Config());
  auto onClosed = [this, rewards, onRewardClaimed] {
    // Granted before the status leaves RewardMode, so listeners told by OnRewardClaimed already
    // find the rewards paid.
    if (_rewardManager) _rewardManager->GrantKnightRaceRaceRewards(rewards);
    OnRewardClaimed();
    if (!_knightRaceHelper->HasEnoughLevelsToStartRace(Config().levelsCount))
      FinishEvent();
    else if (onRewardClaimed)
      onRewardClaimed();
  };
  // Without screens the closure runs at once, so the grant and the end of the race do not depend
  // on a user interface.
  if (_screens)
    _screens->ShowRewards(rewards, std::move(onClosed));
  else
    onClosed();
}

}  // namespace tilvane::live_events
