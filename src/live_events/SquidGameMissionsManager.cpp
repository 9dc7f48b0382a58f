#include "live_events/SquidGameMissionsManager.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/ISquidGameEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/services/IShareSheet.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "economy/offers/ChainOfferManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "social/ReferralManager.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

namespace {
constexpr bool WithExplosion = false;
}

void SquidGameMissionsManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_config)
      .Optional(_squidGameManager)
      .Optional(_tournamentManager)
      .Optional(_eventSystem)
      .Optional(_screens)
      .Optional(_shareSheet)
      .Optional(_referralManager)
      .Optional(_buildConfigs)
      .Optional(_emitter)
      .Optional(_seasonPassManager)
      .Optional(_rewardPassManager)
      .Optional(_chainOfferManager)
      .Optional(_parrotEventManager);
}

void SquidGameMissionsManager::Initialize() {
  if (_eventSystem && !_registered) {
    _eventSystem->RegisterListener(this);
    _registered = true;
  }
}

bool SquidGameMissionsManager::IsActive() const {
  return _playerPrefsManager && _playerPrefsManager->SquidGameData &&
         _playerPrefsManager->SquidGameData->LiveEventClientData().isActive;
}

void SquidGameMissionsManager::Save() const {
  if (_playerPrefsManager && _playerPrefsManager->SquidGameData) _playerPrefsManager->SquidGameData->SaveJsonObject(false);
}

void SquidGameMissionsManager::HandleMissionProgression(MissionType type, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, app::PowerUpType::None, amount, 0);
}

void SquidGameMissionsManager::HandleMissionProgression(MissionType type, int targetNumber, int amount) {
  HandleMissionProgression(type, board::BeadColor::None, app::PowerUpType::None, amount, targetNumber);
}

void SquidGameMissionsManager::HandleMissionProgression(MissionType type, board::BeadColor beadColor,
                                                        app::PowerUpType powerUpType, int amount, int targetNumber) {
  if (amount < 0 || !IsActive()) return;
  const Mission* mission = GetMission(type, beadColor, powerUpType, targetNumber);
  if (!mission || mission->isStatic) return;
  MissionState* state = GetMissionState(*mission);
  if (!state) return;
  if ((type == MissionType::CatEvent || type == MissionType::WinsInARow) && amount == 0) {
    state->value = 0;  // a run was broken
  } else {
    state->value += amount;
    HasNotifBadgeForButton = true;
    OnMissionsProgress.Invoke();
    if (_screens) _screens->LiftActionSessionLimit(MissionLeagueGeneration::First);
  }
  Save();
}

void SquidGameMissionsManager::HandleUsePowerUpProgression(app::PowerUpType powerUpType) {
  HandleMissionProgression(MissionType::UsePowerUps, board::BeadColor::None, powerUpType, 1, 0);
}

void SquidGameMissionsManager::HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) {
  for (const auto& [color, count] : collectedBeads)
    HandleMissionProgression(MissionType::CollectBeads, static_cast<board::BeadColor>(color), app::PowerUpType::None,
                             count, 0);
}

void SquidGameMissionsManager::HandleInfiniteMissionProgression(MissionType type, int price) {
  const Mission* mission = GetMission(type);
  if (!mission) return;
  const int amount = mission->infiniteMissionStepSize == 0 ? 0 : price / mission->infiniteMissionStepSize;
  HandleMissionProgression(type, board::BeadColor::None, app::PowerUpType::None, amount, 0);
}

void SquidGameMissionsManager::HandleFashionMission(int taskNumber) {
  try {
    if (!_squidGameManager || !_squidGameManager->IsEventActive()) return;
    if (!GetMission(MissionType::FashionGameTask, taskNumber)) return;
    HandleMissionProgression(MissionType::FashionGameTask, taskNumber, 1);
  } catch (const std::exception& error) {
    core::Log::Warning(std::string("squid game fashion mission: ") + error.what());
  }
}

void SquidGameMissionsManager::OnEventReceived(const app::ITilvaneGameEvent* gameEvent) {
  if (dynamic_cast<const app::ReferralCodeUsedByAnotherUserEvent*>(gameEvent))
    HandleMissionProgression(MissionType::InvitationCode, 1);
}

void SquidGameMissionsManager::CheckMissionsInitialState() {
  auto* prefs = _playerPrefsManager;
  if (_seasonPassManager && _seasonPassManager->CheckEventActivation() && prefs && prefs->SeasonPassData &&
      prefs->SeasonPassData->IsSeasonPassGoldenTicketPurchased()) {
    HandleMissionProgression(MissionType::SeasonPassGoldenTicket, 1);
    HandleMissionProgression(MissionType::SeasonPassStep, _seasonPassManager->GetSeasonPassStep());
  }
  if (_chainOfferManager && _chainOfferManager->CheckEventActivation() && prefs && prefs->LiveOpsData)
    HandleMissionProgression(MissionType::ChainOfferPurchase, prefs->LiveOpsData->ChainOfferCurrentPack());
  if (_parrotEventManager && _parrotEventManager->CheckEventActivation())
    HandleMissionProgression(MissionType::ParrotEventStep, _parrotEventManager->CurrentStep());
  if (_rewardPassManager && _rewardPassManager->CheckEventActivation() && prefs && prefs->RewardPassData &&
      prefs->RewardPassData->IsSeasonPassGoldenTicketPurchased())
    HandleMissionProgression(MissionType::RewardPassGoldenTicket, 1);
}

void SquidGameMissionsManager::SubmitMissionProgress(const Mission& mission,
                                                     const std::function<void()>& onMissionCompleted) {
  if (!IsActive() || mission.isStatic) return;
  MissionState* state = GetMissionState(mission);
  if (!state) return;
  if ((mission.isInfinite && state->submitted < state->value) || state->value >= GetMissionTargetValue(mission, *state) ||
      mission.type == MissionType::InvitationCode) {
    SetMissionAsDone(mission);
    if (onMissionCompleted) onMissionCompleted();
  }
  state = GetMissionState(mission);
  if (state && state->value != state->submitted) {
    state->submitted = state->value;
    Save();
  }
}

void SquidGameMissionsManager::SetMissionAsDone(const Mission& mission) {
  MissionState* state = GetMissionState(mission);
  if (!state) return;
  // The points are those of the progress not yet submitted: take them before the state moves on.
  const int score = GetMissionScore(mission);
  state->isDone = true;
  if (!mission.isInfinite && mission.type != MissionType::InvitationCode) {
    state->value = 0;
    state->submitted = 0;
  }
  state->numberOfDoneCnt += 1;
  Save();
  IncreaseScore(score);
  OnMissionsStateChange.Invoke();
  if (_emitter) _emitter->OnReward(GetMissionId(&mission));
}

void SquidGameMissionsManager::HandleStaticMission(const Mission& mission, std::function<void()> onMissionCompleted) {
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
    auto finish = [this, mission, onMissionCompleted = std::move(onMissionCompleted)](app::ShareResult result,
                                                                                      const std::string&) {
      if (result == app::ShareResult::NotShared) {
        if (_screens) _screens->ShowShareInvitationMessageFailed();
        return;
      }
      SetMissionAsDone(mission);
      if (onMissionCompleted) onMissionCompleted();
    };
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

void SquidGameMissionsManager::HandleInvitationCodeMission(std::function<void()> onComplete) {
  auto failed = [this] {
    if (_screens) _screens->ShowReferralCodeShareFailureMessage();
  };
  if (!_referralManager) {
    failed();
    return;
  }
  _referralManager->ShareReferralCode(failed, [this, onComplete = std::move(onComplete)] {
    const Mission* mission = GetMission(MissionType::InvitationCode);
    MissionState* state = mission ? GetMissionState(*mission) : nullptr;
    if (!state) return;
    state->customTotal += 1;
    Save();
    if (onComplete) onComplete();
  });
}

void SquidGameMissionsManager::CheckIfAllMissionsAreDone(std::function<void()> onAllMissionsComplete) {
  if (!AreAllMissionsDone() || !_playerPrefsManager || !_playerPrefsManager->SquidGameData ||
      _playerPrefsManager->SquidGameData->AreAllMissionsDone() || _isAllMissionsDoneMessageShown)
    return;
  _isAllMissionsDoneMessageShown = true;
  auto claim = [this, onAllMissionsComplete = std::move(onAllMissionsComplete)] {
    ClaimAllMissionsComplete(onAllMissionsComplete);
  };
  if (_screens)
    _screens->ShowAllMissionsComplete(_config ? _config->completeAllMissionsScore : 0, std::move(claim));
  else
    claim();
}

void SquidGameMissionsManager::ClaimAllMissionsComplete(const std::function<void()>& onComplete) {
  if (_playerPrefsManager && _playerPrefsManager->SquidGameData)
    _playerPrefsManager->SquidGameData->SetAreAllMissionsDone(true);
  IncreaseScore(_config ? _config->completeAllMissionsScore : 0);
  if (onComplete) onComplete();
}

void SquidGameMissionsManager::IncreaseScore(int score) {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  auto& data = *_playerPrefsManager->SquidGameData;
  data.SetScore(data.Score() + score);
  if (_tournamentManager) _tournamentManager->SubmitUserScoreToLeaderboard(score, nullptr);
}

void SquidGameMissionsManager::SetScore(int score) {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  const int current = _playerPrefsManager->SquidGameData->Score();
  if (current < score) IncreaseScore(score - current);
}

std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetAllMissions() const {
  std::vector<const Mission*> missions;
  if (!_config || !_playerPrefsManager || !_playerPrefsManager->SquidGameData) return missions;
  for (int index : _playerPrefsManager->SquidGameData->Missions())
    if (index >= 0 && index < static_cast<int>(_config->missions.size()))
      missions.push_back(&_config->missions[static_cast<std::size_t>(index)]);
  return missions;
}

std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetMissions() const {
  std::vector<const Mission*> missions = GetAllMissions();
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  if (missions.size() > count) missions.resize(count);
  return missions;
}

std::vector<const app::SquidGameMission*> SquidGameMissionsManager::GetUnDisappearedMissions(bool applyCountLimit) const {
  std::vector<const Mission*> missions;
  const std::size_t count = _config ? static_cast<std::size_t>(std::max(0, _config->numberOfSimultaneousMissions)) : 0;
  for (const Mission* mission : GetAllMissions()) {
    const MissionState* state = GetMissionState(*mission);
    if (!state || (mission->disappearWhenDone && state->isDone)) continue;
    missions.push_back(mission);
    if (applyCountLimit && missions.size() >= count) break;
  }
  return missions;
}

const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type) const {
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (mission->type == type) return mission;
  return nullptr;
}

const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type, int targetNumber) const {
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (mission->type == type && mission->targetNumber == targetNumber) return mission;
  return nullptr;
}

const app::SquidGameMission* SquidGameMissionsManager::GetMission(MissionType type, board::BeadColor beadColor,
                                                                  app::PowerUpType powerUpType, int targetNumber) const {
  const auto key =
      MissionLeagueKey::Normalised(type, beadColor, board::ExplosionType::None, powerUpType, targetNumber, WithExplosion);
  for (const Mission* mission : GetUnDisappearedMissions(true))
    if (key.Matches(*mission, WithExplosion)) return mission;
  return nullptr;
}

storage::SquidGameMissionState* SquidGameMissionsManager::GetMissionState(const Mission& mission) const {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return nullptr;
  const auto key = MissionLeagueKey::Of(mission, WithExplosion);
  for (auto& state : _playerPrefsManager->SquidGameData->MissionsState())
    if (key.Matches(state, WithExplosion)) return &state;
  return nullptr;
}

int SquidGameMissionsManager::GetMissionTargetValue(const Mission& mission, const MissionState& state) const {
  return mission.type == MissionType::InvitationCode ? state.customTotal : mission.targetAmount;
}

int SquidGameMissionsManager::GetMissionScore(const Mission& mission) const {
  int coefficient = 1;
  if (_playerPrefsManager && _playerPrefsManager->SquidGameData && _config) {
    const auto& data = *_playerPrefsManager->SquidGameData;
    const int index = data.JoinedWeek() - 1;
    if (data.JoinedWeek() == data.WeekNumber() && index >= 0 && index < static_cast<int>(_config->coefficients.size()))
      coefficient = _config->coefficients[static_cast<std::size_t>(index)];
  }
  if (!mission.isInfinite) return coefficient * mission.rewardPoints;
  const MissionState* state = GetMissionState(mission);
  return state ? coefficient * (state->value - state->submitted) : 0;
}

int SquidGameMissionsManager::GetMissionId(const Mission* mission) const {
  if (!mission || !_config || _config->missions.empty()) return -1;
  const Mission* first = _config->missions.data();
  if (mission < first || mission >= first + _config->missions.size()) return -1;
  return static_cast<int>(mission - first);
}

int SquidGameMissionsManager::GetMissionId(const MissionState& state) const { return GetMissionId(GetMission(state.type)); }

bool SquidGameMissionsManager::AreAllMissionsDone() const {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData || !_config) return false;
  int done = 0;
  for (const auto& state : _playerPrefsManager->SquidGameData->MissionsState())
    if (state.isDone) ++done;
  return done >= _config->numberOfSimultaneousMissions;
}

}  // namespace tilvane::live_events
