/*
 * Drives the event from the player's saved data and the cohort row. A server block comes in
 * through the receiver's subscription, is saved, and is then set up by Initialize, which also
 * serves as the start-up path. The streak is written through SetSavedStep, and the game reads it
 * through CurrentStep, which clamps the stored number to the cohort's jars. The cohort row is
 * looked up on first use and kept until UpdateCohort drops it, so whatever depends on the number
 * of jars follows that cache.
 */
#include "live_events/parrot/ParrotEventManager.h"

#include <algorithm>
#include <charconv>

#include "analytics/IParrotEventEmitter.h"
#include "app/config/CohortEntities.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/CoreGameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {

ParrotEventManager::~ParrotEventManager() { StopListeningToReceiver(); }

void ParrotEventManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager)
      .Optional(_parrotConfig)
      .Optional(_cohortManager)
      .Optional(_receivers)
      .Optional(_squidGameMissionsManager)
      .Optional(_newSquidGameMissionsManager);
  in(_emitters);
}

storage::ProgressionEventsData* ParrotEventManager::Data() const {
  return _playerPrefsManager ? _playerPrefsManager->ProgressionEventsData : nullptr;
}

void ParrotEventManager::Initialize() {
  // Initialize runs again after each accepted server block, so the remembered receiver keeps this
  // to one subscription. The handler captures this, which is why the destructor must remove it.
  if (_receivers && !_subscribedReceiver) {
    _subscribedReceiver = _receivers;
    _reinitializeSubscription =
        _receivers->parrot.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  }
  if (_cohortManager && !_subscribedCohort) {
    _subscribedCohort = _cohortManager;
    _cohortSubscription = _cohortManager->OnCohortSet.Add([this] { UpdateCohort(); });
  }
  storage::ProgressionEventsData* data = Data();
  if (!data) return;
  Setup(data->ParrotLiveEventServerData(), data->ParrotLiveEventClientData());
}

void ParrotEventManager::Dispose() { StopListeningToReceiver(); }

void ParrotEventManager::StopListeningToReceiver() {
  // Removal goes through the pointer remembered when subscribing. Clearing it and the id makes a
  // second call harmless, as when Dispose is followed by destruction, and lets a later Initialize
  // subscribe again.
  if (_subscribedReceiver) _subscribedReceiver->parrot.OnReinitialize.Remove(_reinitializeSubscription);
  _subscribedReceiver = nullptr;
  _reinitializeSubscription = 0;
  if (_subscribedCohort) _subscribedCohort->OnCohortSet.Remove(_cohortSubscription);
  _subscribedCohort = nullptr;
  _cohortSubscription = 0;
}

void ParrotEventManager::SaveLiveEventData(const LiveEventServerData& block) {
  // A block without a positive start and end is dropped before it can replace the saved one.
  if (block.startTime <= 0 || block.endTime <= 0) return;
  // With player data the block is stored and Initialize reads it back beside the saved client
  // data. Without it the block goes straight to Setup with the client data in memory, because
  // Initialize then returns before its own Setup.
  if (storage::ProgressionEventsData* data = Data()) data->SetParrotLiveEventServerData(block);
  else Setup(block, liveEventClientData);
  Initialize();
}

void ParrotEventManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  const auto it = parameters.find("step");
  if (it == parameters.end()) return;
  const std::string& text = it->second;
  int step = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
  // Parsing stops at the first character that is no digit, so the end must be checked too: "3" is
  // taken, while "3a", an empty text and a number too large for int are refused. "-2" is stored as
  // it stands and reads as 0 through CurrentStep.
  if (error != std::errc() || end != text.data() + text.size()) {
    core::Log::Warning("parrot: the \"step\" parameter is no whole number; the streak is kept");
    return;
  }
  SetSavedStep(step);
}

void ParrotEventManager::SetActivationData() {
  SetSavedStep(0);
  if (_playerPrefsManager && _playerPrefsManager->AnalyticsClientSideData)
    _playerPrefsManager->AnalyticsClientSideData->SetParrotStepsFrequency({});
}

void ParrotEventManager::SaveData() {
  storage::ProgressionEventsData* data = Data();
  if (!data) return;
  data->SetParrotLiveEventServerData(liveEventServerData);
  data->SetParrotLiveEventClientData(liveEventClientData);
}

bool ParrotEventManager::CanActiveEvent() {
  if (!_playerPrefsManager || !_playerPrefsManager->CoreGameData || !_parrotConfig) return false;
  // The unlock level itself is not enough: with unlockLevelNumber 20 the event is open from level
  // 21.
  return _parrotConfig->unlockLevelNumber < _playerPrefsManager->CoreGameData->CurrentLevel();
}

void ParrotEventManager::OnEventStart() {
  for (analytics::IParrotEventEmitter* emitter : _emitters) emitter->OnStart();
}

// The services are told the streak reached; the step counts they report come from the player's data.
void ParrotEventManager::OnEventFinished() {
  // Read before the reset below, otherwise the emitters would be told 0.
  const int step = CurrentStep();
  for (analytics::IParrotEventEmitter* emitter : _emitters) emitter->OnFinish(step);
  SetSavedStep(0);
}

bool ParrotEventManager::IsEventActiveInContext(app::CoreLevelContext context) const {
  return context == app::CoreLevelContext::Main && IsEventActive();
}

bool ParrotEventManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const {
  (void)value1;
  return IsEventActiveInContext(context) && CurrentStep() > 0;
}

bool ParrotEventManager::CheckEventActivation() {
  if (IsEventActive()) return true;
  // Comes before the base check so that the schedule has no say for such a cohort; the unlock
  // level still has.
  if (IsPermanentlyActive() && CanActiveEvent()) {
    ActiveEvent(true);
    return true;
  }
  return BaseLiveEventManager::CheckEventActivation();
}

void ParrotEventManager::HandleTimer() {
  if (IsPermanentlyActive()) {
    RemainingTime.SetValue(TimeSpan::max());
    return;
  }
  BaseLiveEventManager::HandleTimer();
}

const app::ParrotCohort* ParrotEventManager::CurrentCohortConfig() const {
  // The flag marks the lookup as done, not the pointer, so a missing row is remembered too. Only
  // the row's address is kept: the configuration must stay in place while it is cached.
  if (!_cohortRead) {
    _cohortRead = true;
    _currentCohort = nullptr;
    if (_parrotConfig && !_parrotConfig->cohorts.empty()) {
      const std::string cohort = _cohortManager ? _cohortManager->GetCohort() : std::string();
      _currentCohort = &app::GetCohortEntity(_parrotConfig->cohorts, cohort, "ParrotConfig cohorts");
    } else if (_parrotConfig && !_loggedMissingCohort) {
      _loggedMissingCohort = true;
      core::Log::Warning("parrot: the configuration has no cohort row; the event has no jars");
    }
  }
  return _currentCohort;
}

int ParrotEventManager::TotalSteps() const {
  const app::ParrotCohort* cohort = CurrentCohortConfig();
  return cohort ? static_cast<int>(cohort->steps.size()) : 0;
}

bool ParrotEventManager::IsPermanentlyActive() const {
  const app::ParrotCohort* cohort = CurrentCohortConfig();
  return cohort && cohort->isPermanentlyActive;
}

int ParrotEventManager::SavedStep() const {
  const storage::ProgressionEventsData* data = Data();
  return data ? data->ParrotStep() : 0;
}

void ParrotEventManager::SetSavedStep(int step) {
  if (storage::ProgressionEventsData* data = Data()) data->SetParrotStep(step);
}

// A saved 7 with five jars reads as 5, and without a cohort row the range shrinks to 0 ... 0.
int ParrotEventManager::CurrentStep() const { return std::clamp(SavedStep(), 0, TotalSteps()); }

app::ParrotProgressionEventStep ParrotEventManager::GetStep(int index) const {
  const app::ParrotCohort* cohort = CurrentCohortConfig();
  // Must come before the clamp, whose upper bound would be -1 for an empty list, and std::clamp
  // needs bounds in order.
  if (!cohort || cohort->steps.empty()) return {};
  // With five jars a full streak of 5 gives the jar at index 4, so CurrentStep can be passed in
  // directly.
  return cohort->steps[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(cohort->steps.size()) - 1))];
}

void ParrotEventManager::IncrementStep() {
  // Leaves before the missions are told, so a win with all jars full counts for no mission step.
  if (!IsEventActive() || CurrentStep() >= TotalSteps()) return;
  if (_squidGameMissionsManager)
    _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ParrotEventStep, 1);
  if (_newSquidGameMissionsManager)
    _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ParrotEventStep, 1);
  SetSavedStep(CurrentStep() + 1);
}

void ParrotEventManager::ResetStep() {
  if (!IsEventActive() || CurrentStep() <= 0) return;
  SetSavedStep(0);
}

void ParrotEventManager::UpdateCohort() {
  // Dropped first, because CurrentStep clamps against the row read anew: a streak of 7 moving to a
  // row of four jars is saved as 4.
  _cohortRead = false;
  if (Data()) SetSavedStep(CurrentStep());
}

}  // namespace tilvane::live_events
