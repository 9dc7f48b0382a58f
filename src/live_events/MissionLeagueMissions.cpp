/*
 * Carries league missions from raw progress to points, for each manager that plugs itself in as
 * Derived. Progress hooks only pass amounts on through Self(), and the manager's own progression
 * updates the saved MissionState. SubmitMissionProgress then compares value, submitted and target
 * and completes a mission through SetMissionAsDone, which saves, raises the score and tells
 * listeners. Static missions take a shorter path: HandleStaticMission completes them directly,
 * without comparing progress. State lives in the saved data behind LeagueData(), so without that
 * data IsActive() is false and Save() does nothing.
 */
#include "live_events/MissionLeagueMissions.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/services/IShareSheet.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "economy/offers/ChainOfferManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "social/ReferralManager.h"
#include "storage/LiveOpsData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

// These pointers start as null and are injected as optional, so code that uses one has to check it
// first, as the methods below do.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::InjectShared(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_config)
      .Optional(_eventSystem)
      .Optional(_screens)
      .Optional(_shareSheet)
      .Optional(_referralManager)
      .Optional(_buildConfigs)
      .Optional(_seasonPassManager)
      .Optional(_rewardPassManager)
      .Optional(_chainOfferManager)
      .Optional(_parrotEventManager);
}

// The flag is set only after a real registration, so a call made while there is no event system
// leaves a later call free to register.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::Initialize() {
  if (_eventSystem && !_registered) {
    _eventSystem->RegisterListener(this);
    _registered = true;
  }
}

template <class Derived, class Config, class Data>
bool MissionLeagueMissions<Derived, Config, Data>::IsActive() const {
  Data* data = LeagueData();
  return data && data->LiveEventClientData().isActive;
}

template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::Save() const {
  if (Data* data = LeagueData()) data->SaveJsonObject(false);
}

// With a step of 100, a price of 250 passes on 2; the remaining 50 is not kept here for the next
// purchase. The test for 0 prevents a division by zero, and an amount of 0 is still passed on.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::HandleInfiniteMissionProgression(MissionType type, int price) {
  const Mission* mission = Self().GetMission(type);
  if (!mission) return;
  const int amount = mission->infiniteMissionStepSize == 0 ? 0 : price / mission->infiniteMissionStepSize;
  Self().HandleMissionProgression(type, amount);
}

// Looks the mission up by type and task number, so a task that this run does not contain is
// ignored. An error derived from std::exception ends here as a log line and does not reach the
// fashion game that reported the task.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::HandleFashionMission(int taskNumber) {
  try {
    if (!Self().IsEventRunning()) return;
    if (!Self().GetMission(MissionType::FashionGameTask, taskNumber)) return;
    Self().HandleMissionProgression(MissionType::FashionGameTask, taskNumber, 1);
  } catch (const std::exception& error) {
    core::Log::Warning(std::string(Derived::kLogName) + " fashion mission: " + error.what());
  }
}

template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::OnEventReceived(const app::ITilvaneGameEvent* gameEvent) {
  // A dynamic_cast of a null pointer yields null, so a null event is ignored like an event of
  // another type.
  if (dynamic_cast<const app::ReferralCodeUsedByAnotherUserEvent*>(gameEvent))
    Self().HandleMissionProgression(MissionType::InvitationCode, 1);
}

// Each block stands alone: a missing manager, inactive event or absent saved data skips that
// credit and leaves the others. Nothing here records that the credits were given, so every call
// passes the current amounts on again.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::CheckMissionsInitialState() {
  auto* prefs = _playerPrefsManager;
  if (_seasonPassManager && _seasonPassManager->CheckEventActivation() && prefs && prefs->SeasonPassData &&
      prefs->SeasonPassData->IsSeasonPassGoldenTicketPurchased()) {
    Self().HandleMissionProgression(MissionType::SeasonPassGoldenTicket, 1);
    // The whole step reached so far is passed on, not a difference: a player already at step 7 is
    // credited with 7.
    Self().HandleMissionProgression(MissionType::SeasonPassStep, _seasonPassManager->GetSeasonPassStep());
  }
  if (_chainOfferManager && _chainOfferManager->CheckEventActivation() && prefs && prefs->LiveOpsData)
    Self().HandleMissionProgression(MissionType::ChainOfferPurchase, prefs->LiveOpsData->ChainOfferCurrentPack());
  if (_parrotEventManager && _parrotEventManager->CheckEventActivation())
    Self().HandleMissionProgression(MissionType::ParrotEventStep, _parrotEventManager->CurrentStep());
  if (_rewardPassManager && _rewardPassManager->CheckEventActivation() && prefs && prefs->RewardPassData &&
      prefs->RewardPassData->IsSeasonPassGoldenTicketPurchased())
    Self().HandleMissionProgression(MissionType::RewardPassGoldenTicket, 1);
}

// A finite mission with value 4, submitted 2 and target 10 only moves submitted to 4. At value 10
// it completes, and SetMissionAsDone resets both numbers to 0, so nothing is left to submit.
// Static missions are turned away because HandleStaticMission completes them.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::SubmitMissionProgress(const Mission& mission,
                                                                         const std::function<void()>& onMissionCompleted) {
  if (!IsActive() || mission.isStatic) return;
  MissionState* state = Self().GetMissionState(mission);
  if (!state) return;
  // An infinite mission completes whenever it has unsubmitted progress, for example value 5
  // against submitted 3. An InvitationCode mission completes on every call that gets this far,
  // whatever its value.
  if ((mission.isInfinite && state->submitted < state->value) || state->value >= GetMissionTargetValue(mission, *state) ||
      mission.type == MissionType::InvitationCode) {
    SetMissionAsDone(mission);
    if (onMissionCompleted) onMissionCompleted();
  }
  // The state is looked up again because completing a mission runs the manager's code, event
  // listeners and the callback, which may have changed it. For infinite missions this step closes
  // the gap between submitted and value, so the same progress is not rewarded twice.
  state = Self().GetMissionState(mission);
  if (state && state->value != state->submitted) {
    state->submitted = state->value;
    Save();
  }
}

template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::SetMissionAsDone(const Mission& mission) {
  MissionState* state = Self().GetMissionState(mission);
  if (!state) return;
  // The points are those of the progress not yet submitted: take them before the state moves on.
  const int score = Self().GetMissionScore(mission);
  state->isDone = true;
  // Infinite and InvitationCode missions keep their running value; SubmitMissionProgress moves
  // submitted up to it afterwards. Other missions start again from 0.
  if (!mission.isInfinite && mission.type != MissionType::InvitationCode) {
    state->value = 0;
    state->submitted = 0;
  }
  state->numberOfDoneCnt += 1;
  // The completed state is saved before the score rises and before listeners or analytics run, so
  // they already find the mission done.
  Save();
  Self().IncreaseScore(score);
  OnMissionsStateChange.Invoke();
  Self().OnMissionRewarded(mission);
}

// Instagram completes at once, whether or not a link was opened. InvitationMessage completes only
// when the share sheet reports a result other than NotShared.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::HandleStaticMission(const Mission& mission,
                                                                       std::function<void()> onMissionCompleted) {
  if (mission.type == MissionType::Instagram) {
    if (_buildConfigs) {
      const std::string& link = _buildConfigs->instagramLink;
      // Only a web address is opened, whatever the build's settings hold.
      if (link.starts_with("https://") || link.starts_with("http://")) device::Application::OpenURL(link);
    }
    SetMissionAsDone(mission);
    if (onMissionCompleted) onMissionCompleted();
    return;
  }
  if (mission.type == MissionType::InvitationMessage) {
    // The share sheet may answer after this method has returned, so the mission and the callback
    // are held by value. The manager is held only as a pointer and must still exist when the
    // answer comes.
    auto finish = [this, mission, onMissionCompleted = std::move(onMissionCompleted)](app::ShareResult result,
                                                                                      const std::string&) {
      if (result == app::ShareResult::NotShared) {
        if (_screens) _screens->ShowShareInvitationMessageFailed();
        return;
      }
      SetMissionAsDone(mission);
      if (onMissionCompleted) onMissionCompleted();
    };
    // Without a share sheet the same handler is called with NotShared, so the player sees the
    // usual failure message and the mission stays open.
    if (!_shareSheet) {
      finish(app::ShareResult::NotShared, {});
      return;
    }
    _shareSheet->Share(_config ? _config->invitationMessageTitle : std::string(),
                       _config ? _config->invitationMessageText : std::string(),
                       _config ? _config->invitationMessageUrl : std::string(), std::move(finish));
    return;
  }
  throw std::out_of_range("type");
}

// A successful share raises customTotal, which GetMissionTargetValue returns as the target of the
// InvitationCode mission: after three shares the target is 3. Progress itself comes from
// OnEventReceived, when another user uses the code.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::HandleInvitationCodeMission(std::function<void()> onComplete) {
  auto failed = [this] {
    if (_screens) _screens->ShowReferralCodeShareFailureMessage();
  };
  if (!_referralManager) {
    failed();
    return;
  }
  _referralManager->ShareReferralCode(failed, [this, onComplete = std::move(onComplete)] {
    // Mission and state are looked up when the share succeeds, not when it starts, so no pointer
    // is held across the wait. If either is gone, nothing is counted and onComplete is not called.
    const Mission* mission = Self().GetMission(MissionType::InvitationCode);
    MissionState* state = mission ? Self().GetMissionState(*mission) : nullptr;
    if (!state) return;
    state->customTotal += 1;
    Save();
    if (onComplete) onComplete();
  });
}

// Does not check that the missions are done or that the bonus was already given; the caller must
// do so before calling. The flag is set before the score rises, so code reacting to the new score
// already sees it.
template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::ClaimAllMissionsComplete(const std::function<void()>& onComplete) {
  if (Data* data = LeagueData()) data->SetAreAllMissionsDone(true);
  Self().IncreaseScore(_config ? _config->completeAllMissionsScore : 0);
  if (onComplete) onComplete();
}

template <class Derived, class Config, class Data>
void MissionLeagueMissions<Derived, Config, Data>::SetScore(int score) {
  Data* data = LeagueData();
  if (!data) return;
  const int current = data->Score();
  // Only the difference is added: with a current score of 40, a request for 55 adds 15 and a
  // request for 30 adds nothing. Going through IncreaseScore keeps the manager's own handling of a
  // rise.
  if (current < score) Self().IncreaseScore(score - current);
}

template <class Derived, class Config, class Data>
int MissionLeagueMissions<Derived, Config, Data>::GetMissionTargetValue(const Mission& mission,
                                                                        const MissionState& state) const {
  return mission.type == MissionType::InvitationCode ? state.customTotal : mission.targetAmount;
}

// The id is the position in _config->missions, worked out from the address: the third element
// gives 2. The pointer must therefore come from that list; an equal copy of a mission does not get
// its index.
template <class Derived, class Config, class Data>
int MissionLeagueMissions<Derived, Config, Data>::GetMissionId(const Mission* mission) const {
  if (!mission || !_config || _config->missions.empty()) return -1;
  const Mission* first = _config->missions.data();
  if (mission < first || mission >= first + _config->missions.size()) return -1;
  return static_cast<int>(mission - first);
}

// Only the state's type is used for the lookup. A type without a mission gives null, which the
// other overload turns into -1.
template <class Derived, class Config, class Data>
int MissionLeagueMissions<Derived, Config, Data>::GetMissionId(const MissionState& state) const {
  return GetMissionId(Self().GetMission(state.type));
}

// The template's bodies are in this source file, so other sources can link only against the
// instantiations listed here. A further league manager needs its own line, with its full class
// definition included above.
template class MissionLeagueMissions<SquidGameMissionsManager, app::SquidGameConfig, storage::SquidGameData>;
template class MissionLeagueMissions<NewSquidGameMissionsManager, app::NewSquidGameConfig, storage::NewSquidGameData>;

}  // namespace tilvane::live_events
