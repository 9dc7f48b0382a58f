#include "live_events/season_pass/BaseSeasonPassManager.h"

#include <cctype>
#include <chrono>
#include <stdexcept>

#include "app/config/CohortEntities.h"
#include "app/config/SquidGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "economy/shop/ShopManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/IPlayerCohort.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {

namespace {

using std::chrono::hours;
using std::chrono::seconds;

bool ParseBool(const std::string& text) {
  std::string word;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true") return true;
  if (word == "false") return false;
  throw std::invalid_argument("not a boolean: \"" + text + "\"");
}

int ParseInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used]))) ++used;
  if (used != text.size()) throw std::invalid_argument("not an integer: \"" + text + "\"");
  return value;
}

}  // namespace

BaseSeasonPassManager::~BaseSeasonPassManager() { StopListeningToReceiver(); }

void BaseSeasonPassManager::StopListeningToReceiver() {
  if (_subscribedReceiver) _subscribedReceiver->OnReinitialize.Remove(_reinitializeSubscription);
  _subscribedReceiver = nullptr;
  _reinitializeSubscription = 0;
}

void BaseSeasonPassManager::Inject(di::Injector& in) {
  LiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager)
      .Optional(_receivers)
      .Optional(_playerCohort)
      .Optional(_shopManager)
      .Optional(_coreMetaData)
      .Optional(_squidGameMissionsManager)
      .Optional(_newSquidGameMissionsManager);
}

void BaseSeasonPassManager::Initialize() {
  if (!_subscribedReceiver) {
    if (auto* receiver = GetReceiver()) {
      _reinitializeSubscription = receiver->OnReinitialize.Add([this](const Block& block) { SaveLiveEventData(block); });
      _subscribedReceiver = receiver;
    }
  }
  if (auto* data = GetData()) Setup(data->LiveEventServerData(), data->LiveEventClientData());
  StartDiscountRoutine();
}

void BaseSeasonPassManager::SaveLiveEventData(const Block& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (auto* data = GetData()) {
    data->SetLiveEventServerData(static_cast<const LiveEventServerData&>(block));
    data->SetCohortIndices(block.cohortIndices);
    data->SetDiscountHourFromEndToShow(block.discountHourFromEndToShow);
    data->SetDiscountHourDuration(block.discountHourDuration);
    data->SetDiscountMinStepToShow(block.discountMinStepToShow);
  } else {
    Setup(block, liveEventClientData);
  }
  Initialize();
}

void BaseSeasonPassManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  auto* data = GetData();
  if (!data) return;
  for (const auto& [key, value] : parameters) {
    if (key == "step")
      data->SetSeasonPassStep(ParseInt(value));
    else if (key == "collectedItems")
      data->SetSeasonPassCollectedItems(ParseInt(value));
    else if (key == "lastSubmittedCollectedItems")
      data->SetSeasonPassLastSubmittedCollectedItems(ParseInt(value));
    else if (key == "isPurchased")
      data->SetIsSeasonPassGoldenTicketPurchased(ParseBool(value));
    else if (key == "packNumber")
      data->SetSeasPassPackNumber(ParseInt(value));
  }
}

void BaseSeasonPassManager::SetActivationData() {
  if (auto* data = GetData()) {
    data->SetIsSeasonPassTutorialPartOneDone(false);
    data->SetIsSeasonPassTutorialPartTwoDone(false);
    data->SetIsSeasonPassActivationScenarioShown(false);
    data->SetSeasonPassStep(0);
    data->SetSeasonPassLastShowReadyRewardsStep(0);
    data->SetIsSeasonPassGoldenTicketPurchased(false);
    data->SetSeasonPassCollectedItems(0);
    data->SetSeasonPassLastSubmittedCollectedItems(0);
    data->SetSeasonPassLastHintedCollectedItems(0);
    data->SetSeasonPassClaimedNormalRewards({});
    data->SetSeasonPassClaimedGoldenRewards({});
    data->SetSeasonPassTotalClaimedNormalRewards({});
    data->SetSeasonPassTotalClaimedGoldenRewards({});
    data->SetIsSeasonPassLifeLimitIncreased(false);
    data->SetIsAllSeasonPassItemsCollected(false);
    data->SetIsSeasonPassFinalChestClaimed(false);
    data->SetDiscountFlag(false);
  }
  ResetCustomData();
  ChooseConfigIndices();
}

void BaseSeasonPassManager::ResetCustomData() {
  auto* data = GetData();
  if (!data) return;
  data->SetSeasonPassLastSubmittedHUDCollectedItems(0);
  data->SetGetNumberOfClaimableRewards(0);
  data->SetSeasonPassStepHud(0);
}

void BaseSeasonPassManager::SaveData() {
  auto* data = GetData();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  data->SetLiveEventClientData(liveEventClientData);
}

bool BaseSeasonPassManager::CanActiveEvent() {
  const auto* config = GetConfig();
  return config && GetData() && CurrentLevel() > config->seasonPassUnlockLevelNumber;
}

bool BaseSeasonPassManager::CanPreActiveEvent() {
  const auto* config = GetConfig();
  return config && GetData() && CurrentLevel() >= config->seasonPassUnlockPreStartLevelNumber;
}

bool BaseSeasonPassManager::IsEventActiveInContext(app::CoreLevelContext context) const {
  const auto* config = GetConfig();
  const auto* data = GetData();
  if (!config || !data || !liveEventClientData.isActive || data->IsAllSeasonPassItemsCollected()) return false;
  return std::find(config->activeContexts.begin(), config->activeContexts.end(), context) !=
         config->activeContexts.end();
}

bool BaseSeasonPassManager::IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const {
  (void)value1;
  return IsEventActiveInContext(context);
}

const storage::SeasonPassProgressionConfig& BaseSeasonPassManager::CurrentConfigIndices() {
  if (!_currentConfigIndices) ChooseConfigIndices();
  return *_currentConfigIndices;
}

void BaseSeasonPassManager::ChooseConfigIndices() {
  auto* data = GetData();
  if (data && !data->CohortIndices().empty()) {
    const std::string cohort = _playerCohort ? _playerCohort->GetCohort() : std::string();
    _currentConfigIndices = app::GetCohortEntity(data->CohortIndices(), cohort, "cohortIndices");
  }
  if (!_currentConfigIndices) _currentConfigIndices = storage::SeasonPassProgressionConfig{};
  // The indices come from the server: one beyond the authored lists falls back to the first list.
  if (const auto* config = GetConfig()) {
    auto& chosen = *_currentConfigIndices;
    if (chosen.stepListIndex < 0 || chosen.stepListIndex >= static_cast<int>(config->listOfStepLists.size())) {
      core::Log::Error("Season pass: stepListIndex " + std::to_string(chosen.stepListIndex) +
                       " is outside the authored step lists; the first is used");
      chosen.stepListIndex = 0;
    }
    if (chosen.rewardListIndex < 0 || chosen.rewardListIndex >= static_cast<int>(config->listOfRewardLists.size())) {
      core::Log::Error("Season pass: rewardListIndex " + std::to_string(chosen.rewardListIndex) +
                       " is outside the authored reward lists; the first is used");
      chosen.rewardListIndex = 0;
    }
  }
}

const app::SeasonPassStepList* BaseSeasonPassManager::GetProgressionList() {
  const auto* config = GetConfig();
  if (!config || config->listOfStepLists.empty()) return nullptr;
  // The choice was checked against the lists when it was made; a configuration given since may be shorter.
  const auto index = static_cast<std::size_t>(CurrentConfigIndices().stepListIndex);
  return &config->listOfStepLists[index < config->listOfStepLists.size() ? index : 0];
}

int BaseSeasonPassManager::CurrentLevel() const {
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
}

int BaseSeasonPassManager::LoseCountInCurrentLevel(app::CoreLevelContext context) const {
  if (!_playerPrefsManager || !_playerPrefsManager->DDAData) return 0;
  return _playerPrefsManager->DDAData->GetDDaContextData(context).loseCountInCurrentLevel;
}

int BaseSeasonPassManager::GetAddedScoreWithProgressionType(app::LevelDifficulty difficulty,
                                                            app::CoreLevelContext context, int numberOfCollectedItems) {
  const auto* config = GetConfig();
  const auto* list = GetProgressionList();
  if (!config || !list) return 0;
  const int losses =
      list->stepProgressionType == app::StepProgressionType::NumberOfTry ? LoseCountInCurrentLevel(context) : 0;
  return config->GetScore(list->stepProgressionType, difficulty, numberOfCollectedItems, losses);
}

void BaseSeasonPassManager::ProgressionTypeHandler(app::CoreLevelContext context, app::LevelDifficulty difficulty,
                                                   int numberOfCollectedItems) {
  const auto* list = GetProgressionList();
  if (!list) return;
  switch (list->stepProgressionType) {
    case app::StepProgressionType::LevelCompletion:
    case app::StepProgressionType::NumberOfTry: {
      if (!IsEventActive()) return;
      const int points = GetAddedScoreWithProgressionType(difficulty, context, numberOfCollectedItems);
      if (IsEventActiveInContext(context)) IncreaseCollectedItems(points);
      return;
    }
    case app::StepProgressionType::CollectiveItems:
      if (IsEventActive() && IsEventActiveInContext(context)) IncreaseCollectedItems(numberOfCollectedItems);
      return;
  }
  throw std::out_of_range("StepProgressionType: " + std::to_string(static_cast<int>(list->stepProgressionType)));
}

void BaseSeasonPassManager::IncreaseCollectedItems(int amount) {
  auto* data = GetData();
  const auto* config = GetConfig();
  if (!data || !config || !IsEventActive()) return;
  if (data->SeasonPassCollectedItems() >= config->seasonPassMaximumCollectiveItems) return;
  data->SetSeasonPassCollectedItems(data->SeasonPassCollectedItems() + amount);
  data->SetCollectiveItemNumberToShow(amount);
}

int BaseSeasonPassManager::GetStepCount() {
  const auto* list = GetProgressionList();
  return list ? static_cast<int>(list->stepsToReceiveReward.size()) : 0;
}

int BaseSeasonPassManager::GetStepSize(int step) {
  const auto* list = GetProgressionList();
  if (!list || step < 0 || step >= static_cast<int>(list->stepsToReceiveReward.size())) return 0;
  return list->stepsToReceiveReward[static_cast<std::size_t>(step)];
}

int BaseSeasonPassManager::GetAggregatedCollectedItemsInStep(int step) {
  const auto* list = GetProgressionList();
  if (!list || step < 0) return 0;
  const auto& steps = list->stepsToReceiveReward;
  const auto last = std::min<std::size_t>(static_cast<std::size_t>(step) + 1, steps.size());
  int sum = 0;
  for (std::size_t i = 0; i < last; ++i) sum += steps[i];
  return sum;
}

int BaseSeasonPassManager::GetAggregatedCollectedItemsInCurrentStep() {
  return GetAggregatedCollectedItemsInStep(GetSeasonPassStep());
}

int BaseSeasonPassManager::GetCollectedItemsInStep(int items, int step) {
  if (step < 0 || step >= GetStepCount()) return 0;
  const int size = GetStepSize(step);
  // A total still short of the step's start fills none of it.
  return std::max(0, size - std::max(0, GetAggregatedCollectedItemsInStep(step) - items));
}

int BaseSeasonPassManager::GetSeasonPassStep() const {
  const auto* data = GetData();
  return data ? data->SeasonPassStep() : 0;
}

void BaseSeasonPassManager::GoToNextStep() {
  auto* data = GetData();
  if (!data) return;
  const int step = data->SeasonPassStep();
  if (step < GetStepCount() - 1) {
    data->SetSeasonPassStep(step + 1);
    if (_squidGameMissionsManager)
      _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::SeasonPassStep, 1);
    if (_newSquidGameMissionsManager)
      _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::SeasonPassStep, 1);
    ScheduleNotificationsNow();
  } else {
    data->SetIsAllSeasonPassItemsCollected(true);
  }
}

void BaseSeasonPassManager::IncreaseSubmittedCollectedItems(int value) {
  if (auto* data = GetData())
    data->SetSeasonPassLastSubmittedCollectedItems(data->SeasonPassLastSubmittedCollectedItems() + value);
}

void BaseSeasonPassManager::CheckUncollectedRewardsNumber() {
  auto* data = GetData();
  if (!data) return;
  const int n = std::max(data->SeasonPassStepHud(), data->SeasonPassStep()) + 1;
  const int normal = static_cast<int>(data->SeasonPassTotalClaimedNormalRewards().size());
  const int golden = static_cast<int>(data->SeasonPassTotalClaimedGoldenRewards().size());
  const int count = data->IsSeasonPassGoldenTicketPurchased() ? 2 * n - normal - golden : n - normal;
  data->SetGetNumberOfClaimableRewards(count);
  InvokeUpdateCollectableRewardsNumber();
}

bool BaseSeasonPassManager::DoesCompleteStepWithCollectedItems(app::LevelDifficulty difficulty,
                                                               app::CoreLevelContext context,
                                                               int numberOfCollectedItems) {
  auto* data = GetData();
  const auto* config = GetConfig();
  if (!data || !config || !IsEventActive()) return false;
  if (data->SeasonPassCollectedItems() >= config->seasonPassMaximumCollectiveItems) return false;
  const int points = GetAddedScoreWithProgressionType(difficulty, context, numberOfCollectedItems);
  return points > 0 &&
         points + data->SeasonPassLastSubmittedCollectedItems() >= GetAggregatedCollectedItemsInCurrentStep();
}

app::RewardContent BaseSeasonPassManager::GetNextLevelRewardType(int nextStep) {
  const auto* config = GetConfig();
  if (!config || config->listOfRewardLists.empty()) return {};
  const auto index = static_cast<std::size_t>(CurrentConfigIndices().rewardListIndex);
  const auto& rewards = config->listOfRewardLists[index < config->listOfRewardLists.size() ? index : 0].reward;
  if (nextStep < 0 || nextStep >= static_cast<int>(rewards.size())) return {};
  return rewards[static_cast<std::size_t>(nextStep)].normalReward;
}

const app::SeasonPassPack* BaseSeasonPassManager::ChooseSegmentPack(
    const std::vector<app::SeasonPassPack>& candidates) const {
  const auto* config = GetConfig();
  if (_shopManager && config)
    if (const auto* pack =
            _shopManager->GetSegmentPackage(config->foreignMonetizationFormula, config->monetizationFormula, candidates))
      return pack;
  return candidates.empty() ? nullptr : &candidates.front();
}

int BaseSeasonPassManager::GetUserPackIndex() {
  const auto* config = GetConfig();
  if (!config || config->packs.empty()) return 0;
  const int level = CurrentLevel();
  std::vector<app::SeasonPassPack> candidates;
  for (const auto& pack : config->packs)
    if (pack.minLevel <= level && level <= pack.maxLevel) candidates.push_back(pack);
  if (candidates.empty()) candidates = config->packs;
  const auto* chosen = ChooseSegmentPack(candidates);
  if (!chosen) return 0;
  for (std::size_t i = 0; i < config->packs.size(); ++i)
    if (config->packs[i].packageId == chosen->packageId) return static_cast<int>(i);
  return 0;
}

int BaseSeasonPassManager::GetCurrentPackIndex() {
  const auto* data = GetData();
  if (data && data->IsSeasonPassGoldenTicketPurchased()) return data->SeasPassPackNumber();
  return GetUserPackIndex();
}

void BaseSeasonPassManager::ResetTutorial() {
  auto* data = GetData();
  if (!data) return;
  data->SetIsSeasonPassTutorialPartOneDone(false);
  data->SetIsSeasonPassTutorialPartTwoDone(false);
}

bool BaseSeasonPassManager::IsSeasonPassMiniPopupActiveInLoseViewContextCondition() const {
  return !_coreMetaData || _coreMetaData->CoreLevelContext != app::CoreLevelContext::MedalRace;
}

void BaseSeasonPassManager::StartDiscountRoutine() {
  StopDiscountRoutine();
  _nextDiscountCheck = core::TimePoint{};
  _discountAction = AddActionToBeDoneInTicks([this] {
    const core::TimePoint now = Now();
    if (now < _nextDiscountCheck) return;
    _nextDiscountCheck = now + seconds(1);
    CheckDiscount();
  });
}

void BaseSeasonPassManager::StopDiscountRoutine() {
  if (_discountAction) RemoveActionToBeDoneInTicks(*_discountAction);
  _discountAction.reset();
}

void BaseSeasonPassManager::CheckDiscount() {
  auto* data = GetData();
  if (!data) return;
  if (data->IsSeasonPassGoldenTicketPurchased() || IsEventPostActive()) {
    data->SetDiscountFlag(false);
    OnOnDiscountStateChange();
    StopDiscountRoutine();
    return;
  }
  if (!IsEventActive() || RemainingTime.Value() <= TimeSpan::zero()) return;
  const bool due = data->SeasonPassStep() >= data->DiscountMinStepToShow() &&
                   RemainingTime.Value() <= hours(data->DiscountHourFromEndToShow());
  if (due) {
    const core::TimePoint end = ClientStartTime() + hours(liveEventClientData.duration) -
                                hours(data->DiscountHourFromEndToShow()) + hours(data->DiscountHourDuration());
    const TimeSpan left = WholeSeconds(end - Now());
    DiscountRemainingTime.SetValue(left);
    // Opening the window raises nothing: listeners read the flag when they appear.
    if (!data->DiscountFlag()) data->SetDiscountFlag(true);
    if (left <= TimeSpan::zero()) {
      data->SetDiscountFlag(false);
      OnOnDiscountStateChange();
      StopDiscountRoutine();
    }
  } else if (data->DiscountFlag()) {
    data->SetDiscountFlag(false);
    OnOnDiscountStateChange();
  }
}

}  // namespace tilvane::live_events
