/*
 * Turns won levels into score for a running event and replays that score step by step along a
 * reward ladder. A configuration block goes from the receiver to SaveLiveEventData, which stores
 * it and calls Initialize to load it back. Wins raise the saved score through OnWinLevel;
 * SetLastSeenScore later moves the seen score after it, and the ladder getters are worked out from
 * that seen score on every call. The saved data behind Data() is the shared state; without it
 * scores read as 0 and score writes are dropped.
 */
#include "live_events/new_mission/NewMissionManager.h"

#include <algorithm>

#include "app/config/CohortEntities.h"
#include "app/config/Language.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/NewMissionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {
namespace {

const app::NewMissionCohortConfig& EmptyRow() {
  // Callers receive a reference, so the fallback has to outlive the call; a local row would leave
  // them with a dangling one.
  static const app::NewMissionCohortConfig row;
  return row;
}

const app::NewMissionReward& EmptyReward() {
  static const app::NewMissionReward reward;
  return reward;
}

// The locale's entry, else the first entry, else the plain title.
std::string ResolveTitle(const server::NewMissionLiveEventServerData& block, std::string_view localeCode) {
  const auto& entries = block.localizedTitle.entries;
  for (const auto& entry : entries)
    if (app::CustomLocalizedStringLanguageExtension::ToLocaleCode(static_cast<app::Language>(entry.language)) ==
        localeCode)
      return entry.text;
  if (!entries.empty()) return entries.front().text;
  return block.title;
}

int CountOf(const CollectedPieces& pieces, std::int32_t kind) {
  const auto it = pieces.find(kind);
  // An absent kind counts as 0, and so does a negative count, so a win can't lower the score.
  return it == pieces.end() ? 0 : std::max(0, it->second);
}

}  // namespace

NewMissionManager::~NewMissionManager() { StopListeningToReceiver(); }

void NewMissionManager::StopListeningToReceiver() {
  // Removes from the receiver that was subscribed to, using the id it gave. The callback captures
  // this, so it must be gone before the manager is destroyed. Clearing both fields makes a second
  // call harmless and lets Initialize subscribe again.
  if (_subscribedReceiver) _subscribedReceiver->newMission.OnReinitialize.Remove(_reinitializeSubscription);
  _subscribedReceiver = nullptr;
  _reinitializeSubscription = 0;
}

void NewMissionManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager)
      .Optional(_newMissionConfig)
      .Optional(_cohortManager)
      .Optional(_receivers)
      .Optional(_strings);
}

storage::NewMissionData* NewMissionManager::Data() const {
  return _playerPrefsManager ? _playerPrefsManager->NewMissionData : nullptr;
}

void NewMissionManager::Initialize() {
  // Initialize runs again after every stored block, so this guard keeps the manager from
  // subscribing twice and handling each block twice.
  if (_receivers && !_subscribedReceiver) {
    _subscribedReceiver = _receivers;
    _reinitializeSubscription = _receivers->newMission.OnReinitialize.Add(
        [this](const server::NewMissionLiveEventServerData& block) { SaveLiveEventData(block); });
  }
  storage::NewMissionData* data = Data();
  if (!data) return;
  Setup(data->LiveEventServerData(), data->LiveEventClientData());
}

void NewMissionManager::SaveLiveEventData(const server::NewMissionLiveEventServerData& block) {
  // A missing block must not clear a running event.
  if (block.startTime < 1 || block.endTime < 1) return;
  storage::NewMissionData* data = Data();
  if (!data) {
    // With nowhere to store the block, the event is set up from it directly, keeping the client
    // data already in memory.
    Setup(block, liveEventClientData);
    return;
  }
  // Only the base schedule part is stored here, which is why the title and set id are saved
  // separately. All three must be written before Initialize, which reads the schedule back from
  // the saved data.
  data->SetLiveEventServerData(static_cast<const LiveEventServerData&>(block));
  // The title is resolved once, at save time, so a later language change shows only after another
  // block is saved.
  data->SetTitle(ResolveTitle(block, _strings ? _strings->SelectedLocaleCode() : std::string_view()));
  data->SetMissionSetId(block.missionSetId);
  Initialize();
}

void NewMissionManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  (void)parameters;
}

void NewMissionManager::SetActivationData() {
  storage::NewMissionData* data = Data();
  if (!data) return;
  data->SetScore(0);
  data->SetLastSeenScore(0);
}

void NewMissionManager::SaveData() {
  storage::NewMissionData* data = Data();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  data->SetLiveEventClientData(liveEventClientData);
}

bool NewMissionManager::CanActiveEvent() {
  if (!_playerPrefsManager || !_playerPrefsManager->CoreGameData) return false;
  // Reaching the unlock level is enough: with an unlock level of 20, a player at 20 qualifies.
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= GetConfig().unlockLevel;
}

bool NewMissionManager::IsEventActiveInContext(app::CoreLevelContext context) const {
  const auto& contexts = GetConfig().activeCoreContexts;
  return std::find(contexts.begin(), contexts.end(), context) != contexts.end();
}

bool NewMissionManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const {
  (void)value1;
  return IsEventActiveInContext(context);
}

const app::NewMissionCohortConfig& NewMissionManager::GetConfig() const {
  if (!_newMissionConfig || _newMissionConfig->cohorts.empty()) return EmptyRow();
  const std::string cohort = _cohortManager ? _cohortManager->GetCohort() : std::string();
  return app::GetCohortEntity(_newMissionConfig->cohorts, cohort, "NewMissionConfig cohorts");
}

const app::NewMissionSet& NewMissionManager::GetMissionSet() const {
  const storage::NewMissionData* data = Data();
  return GetConfig().GetSet(data ? data->MissionSetId() : std::string());
}

int NewMissionManager::GetTotalScore() const {
  const storage::NewMissionData* data = Data();
  return data ? std::max(0, data->Score()) : 0;
}

int NewMissionManager::GetLastSeenScore() const {
  const storage::NewMissionData* data = Data();
  // The upper bound is the total already raised to at least 0, so the clamp's range is always
  // valid. A saved 30 against a total of 12 reads as 12.
  return data ? std::clamp(data->LastSeenScore(), 0, GetTotalScore()) : 0;
}

std::string NewMissionManager::Title() const {
  const storage::NewMissionData* data = Data();
  return data ? data->Title() : std::string();
}

// Relies on targets in ascending order. With targets 10, 25 and 45, a seen score of 9 gives step
// 0, exactly 10 gives step 1, and 45 or more stays on step 2, so the finished ladder shows a full
// last step instead of running past the end.
int NewMissionManager::StepIndexOf(int lastSeenScore) const {
  const auto& steps = GetMissionSet().rewardSteps;
  if (steps.empty()) return -1;
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (lastSeenScore < steps[k].targetScore) return static_cast<int>(k);
  return static_cast<int>(steps.size()) - 1;
}

// A set without steps also gives 0 here, so check that the ladder has steps before indexing with
// the result.
int NewMissionManager::GetCurrentSeenRewardStepIndex() const { return std::max(0, StepIndexOf(GetLastSeenScore())); }

int NewMissionManager::GetLastSeenStepMaxScore() const {
  const int k = StepIndexOf(GetLastSeenScore());
  return k > 0 ? GetMissionSet().rewardSteps[k - 1].targetScore : 0;
}

int NewMissionManager::GetLastSeenVisualScore() const { return GetLastSeenScore() - GetLastSeenStepMaxScore(); }

int NewMissionManager::GetCurrentSeenStepMaxTotalScore() const {
  const int k = StepIndexOf(GetLastSeenScore());
  return k >= 0 ? GetMissionSet().rewardSteps[k].targetScore : 0;
}

int NewMissionManager::GetCurrentSeenStepMaxScore() const {
  // With targets 10, 25 and 45 and a seen score of 18, the step runs from 10 to 25: its size is 15
  // and the visual score is 8.
  return GetCurrentSeenStepMaxTotalScore() - GetLastSeenStepMaxScore();
}

const app::NewMissionReward& NewMissionManager::GetCurrentSeenStepReward() const {
  const int k = StepIndexOf(GetLastSeenScore());
  return k >= 0 ? GetMissionSet().rewardSteps[k].reward : EmptyReward();
}

const app::NewMissionReward& NewMissionManager::GetFinalReward() const {
  const auto& steps = GetMissionSet().rewardSteps;
  return steps.empty() ? EmptyReward() : steps.back().reward;
}

int NewMissionManager::ScoreToIncrease(app::CoreLevelContext context, const CollectedPieces& collectedBeads,
                                       const CollectedPieces& collectedExplosives) const {
  if (!IsEventActive() || !IsEventActiveInContext(context)) return 0;
  const app::NewMissionMainTarget& target = GetMainTarget();
  if (target.targetType == app::NewMissionTargetType::CollectBead)
    return CountOf(collectedBeads, static_cast<std::int32_t>(target.beadColor));
  // Any target type other than CollectBead is counted as an explosive.
  return CountOf(collectedExplosives, static_cast<std::int32_t>(target.explosionType));
}

void NewMissionManager::OnWinLevel(app::CoreLevelContext context, const CollectedPieces& collectedBeads,
                                   const CollectedPieces& collectedExplosives) {
  const int gain = ScoreToIncrease(context, collectedBeads, collectedExplosives);
  storage::NewMissionData* data = Data();
  if (gain <= 0 || !data) return;
  // Adds to the clamped total, not the raw saved value: a stored -5 and a gain of 3 give 3.
  data->SetScore(GetTotalScore() + gain);
}

void NewMissionManager::SetLastSeenScore(int newLastSeenScore) {
  storage::NewMissionData* data = Data();
  if (!data) return;
  // The step's start must be read before the write, since it depends on the seen score being
  // replaced. With targets 10, 25 and 45 and a seen score of 18, passing 15 stores 25, which
  // begins step 2 at visual score 0. Passing 15 again would then count from 25 and store 40.
  const int stepStart = GetLastSeenStepMaxScore();
  data->SetLastSeenScore(newLastSeenScore + stepStart);
}

bool NewMissionManager::CheckFinishEvent() {
  const auto& steps = GetMissionSet().rewardSteps;
  // Tests the seen score, not the total, so the event stays open until the progress bar has caught
  // up with the last target.
  if (steps.empty() || GetLastSeenScore() < steps.back().targetScore) return false;
  FinishEvent();
  return true;
}

// The activation check comes first so that it runs even when points are already scored; swapping
// the operands would skip it then.
bool NewMissionManager::CanShowActivationPopup() { return CheckEventActivation() && GetTotalScore() == 0; }

void NewMissionManager::OnProgressBarAnimationDone() {
  // The listener is taken out and the field cleared before the call, so a listener that registers
  // a new one while running doesn't have it wiped afterwards.
  std::function<void()> done = std::move(_onProgressBarAnimationDone);
  _onProgressBarAnimationDone = nullptr;
  if (done) done();
}

}  // namespace tilvane::live_events
