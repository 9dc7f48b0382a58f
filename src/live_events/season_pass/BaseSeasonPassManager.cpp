/*
 * Runs a season pass: items raise the step, and steps open normal and golden rewards. A Block from
 * the receiver goes through SaveLiveEventData into the stored data, from which Initialize sets the
 * event up and restarts the discount check. During play ProgressionTypeHandler turns a level's
 * result into collected items, while GoToNextStep, ClaimStepReward and OnPurchaseGoldenTicket move
 * the same stored data on. At the end OnEventFinished sets unclaimed rewards aside for ticket
 * owners, and GrantFinishedEventRewards hands them out on the map. The injected services are
 * optional, and a missing one skips its part of the work.
 */
#include "live_events/season_pass/BaseSeasonPassManager.h"

#include <cctype>
#include <chrono>
#include <stdexcept>

#include "app/config/CohortEntities.h"
#include "app/config/ShopPackage.h"
#include "app/config/SquidGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopManager.h"
#include "live_events/season_pass/IPassAnalytics.h"
#include "live_events/season_pass/IPassChatGift.h"
#include "live_events/season_pass/IPassMap.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "social/ProfileAvatarManager.h"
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

// Whitespace is dropped wherever it stands and case is ignored, so " True " reads as true; other
// words, "1" included, throw. The casts to unsigned char are needed because the character
// functions are undefined for negative values.
bool ParseBool(const std::string& text) {
  std::string word;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true") return true;
  if (word == "false") return false;
  throw std::invalid_argument("not a boolean: \"" + text + "\"");
}

// The whole text must be a number: "12" and "12 " give 12, while "12a" stops at used = 2 and
// throws. std::stoi itself throws when there are no digits or the value does not fit an int.
int ParseInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used]))) ++used;
  if (used != text.size()) throw std::invalid_argument("not an integer: \"" + text + "\"");
  return value;
}

}  // namespace

BaseSeasonPassManager::~BaseSeasonPassManager() { StopListeningToReceiver(); }

// The handler captures this, so it has to be removed before the manager is gone. The receiver
// remembered at subscription is used, not a fresh GetReceiver(), because the id belongs to that
// one. A second call finds null and changes nothing.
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
      .Optional(_newSquidGameMissionsManager)
      .Optional(_resourceManager)
      .Optional(_lifeManager)
      .Optional(_profileAvatarManager)
      .Optional(_analytics)
      .Optional(_chatGift)
      .Optional(_gameStateManager);
}

// May run many times, since SaveLiveEventData ends with it: the remembered receiver keeps the
// handler from being added twice, while the setup and the discount routine are redone on each
// call.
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
  // A block without both times describes no event; what is stored stays as it was.
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (auto* data = GetData()) {
    // Just the base part of the block is stored by this call, so the cohort indices and the
    // discount settings need their own setters below.
    data->SetLiveEventServerData(static_cast<const LiveEventServerData&>(block));
    data->SetCohortIndices(block.cohortIndices);
    data->SetDiscountHourFromEndToShow(block.discountHourFromEndToShow);
    data->SetDiscountHourDuration(block.discountHourDuration);
    data->SetDiscountMinStepToShow(block.discountMinStepToShow);
  } else {
    // With no stored data, Initialize has nothing to set up from, so the block is applied directly
    // together with the client data already held.
    Setup(block, liveEventClientData);
  }
  Initialize();
}

// Overwrites single progress values from text. Unknown keys are ignored. std::map walks in key
// order, so when a value does not parse, the exception leaves with the keys before it already
// stored.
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

// Puts the progress back to the start for a new run of the event. The rewards kept from a finished
// event are not touched, so they can still be handed out. The pack number stays as well, but
// GetCurrentPackIndex reads it only while the ticket is owned, and that flag is cleared here.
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
  // A new run chooses its lists again; otherwise CurrentConfigIndices would go on returning the
  // choice of the previous run.
  ChooseConfigIndices();
}

void BaseSeasonPassManager::ResetCustomData() {
  auto* data = GetData();
  if (!data) return;
  data->SetSeasonPassLastSubmittedHUDCollectedItems(0);
  data->SetGetNumberOfClaimableRewards(0);
  data->SetSeasonPassStepHud(0);
}

// Writes the event's working state to the stored data, from where Initialize reads it back into
// Setup.
void BaseSeasonPassManager::SaveData() {
  auto* data = GetData();
  if (!data) return;
  data->SetLiveEventServerData(liveEventServerData);
  data->SetLiveEventClientData(liveEventClientData);
}

// The comparison is strict, unlike the one for the pre-start: with both numbers at 20, the
// pre-start opens at level 20 and the event at level 21. Without player data the level counts as
// 0.
bool BaseSeasonPassManager::CanActiveEvent() {
  const auto* config = GetConfig();
  return config && GetData() && CurrentLevel() > config->seasonPassUnlockLevelNumber;
}

bool BaseSeasonPassManager::CanPreActiveEvent() {
  const auto* config = GetConfig();
  return config && GetData() && CurrentLevel() >= config->seasonPassUnlockPreStartLevelNumber;
}

// Besides the context, this asks whether the pass is finished: once the last step is completed,
// the event no longer counts in a level even though it is still running.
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

// Chooses on first use. ChooseConfigIndices leaves a value behind on every path, which makes the
// dereference valid.
const storage::SeasonPassProgressionConfig& BaseSeasonPassManager::CurrentConfigIndices() {
  if (!_currentConfigIndices) ChooseConfigIndices();
  return *_currentConfigIndices;
}

// Picks the step list and the reward list for the player's cohort. When there are no cohort
// indices, an earlier choice is kept, and without one the default indices are used. Both indices
// are then checked against the configuration, if there is one.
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
    // With 2 step lists, indices 0 and 1 pass, and -1 or 2 is logged and becomes 0. An empty set
    // of lists also ends at 0, so readers of the index test for empty lists first.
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

// The number of lost tries is looked up just for NumberOfTry; the other types pass 0 to the
// configuration's score.
int BaseSeasonPassManager::GetAddedScoreWithProgressionType(app::LevelDifficulty difficulty,
                                                            app::CoreLevelContext context, int numberOfCollectedItems) {
  const auto* config = GetConfig();
  const auto* list = GetProgressionList();
  if (!config || !list) return 0;
  const int losses =
      list->stepProgressionType == app::StepProgressionType::NumberOfTry ? LoseCountInCurrentLevel(context) : 0;
  return config->GetScore(list->stepProgressionType, difficulty, numberOfCollectedItems, losses);
}

// Entry point for a level's result. LevelCompletion and NumberOfTry convert the level to points
// first, and CollectiveItems adds the collected number as it is. Nothing is added unless the event
// is active and counts in this context. The cases all return, so the throw below is reached only
// by a value outside the three.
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

// The maximum is compared with the total before the addition: at a maximum of 100, a total of 98
// takes 5 more and becomes 103, and from then on calls add nothing. The number to show is the
// latest amount, not a running sum.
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

// Sums the sizes from step 0 through the given step, that step included. With sizes 5, 10 and 20,
// step 1 gives 15, and a step past the end gives the full 35. A negative step gives 0, which
// HandleStepsProgression relies on when it starts at step 0.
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

// Tells how much of one step a running total fills. With sizes 5, 10 and 20, a total of 8 lacks 7
// of the 15 that end step 1, so 10 - 7 = 3 are in it. A total of 3 lacks 12 and gives 0, and a
// total of 20 lacks nothing and gives the full 10.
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

// Steps count from 0, so with 30 steps index 29 is the last. Completing it leaves the index where
// it is and marks the pass as finished, which stops the counting in IsEventActiveInContext and
// opens the final chest to ticket owners.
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
  // Cards from 0 through the step reached are open, hence the + 1. At step 4 that makes 5 cards
  // per track: with 3 normal and 1 golden claimed, a ticket owner has 10 - 3 - 1 = 6 left, and a
  // player without the ticket 5 - 3 = 2.
  const int n = std::max(data->SeasonPassStepHud(), data->SeasonPassStep()) + 1;
  const int normal = static_cast<int>(data->SeasonPassTotalClaimedNormalRewards().size());
  const int golden = static_cast<int>(data->SeasonPassTotalClaimedGoldenRewards().size());
  const int count = data->IsSeasonPassGoldenTicketPurchased() ? 2 * n - normal - golden : n - normal;
  data->SetGetNumberOfClaimableRewards(count);
  InvokeUpdateCollectableRewardsNumber();
}

// Predicts, without storing anything, whether a level's result would end the current step. With
// sizes 5 and 10, step 1 and 12 items submitted, 3 points reach the boundary of 15 and give true,
// and 2 give false. Zero points give false even if the boundary has already been reached.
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

// Looks at the normal track only. An empty RewardContent stands for a missing configuration or a
// step outside the list.
app::RewardContent BaseSeasonPassManager::GetNextLevelRewardType(int nextStep) {
  const auto* config = GetConfig();
  if (!config || config->listOfRewardLists.empty()) return {};
  const auto index = static_cast<std::size_t>(CurrentConfigIndices().rewardListIndex);
  const auto& rewards = config->listOfRewardLists[index < config->listOfRewardLists.size() ? index : 0].reward;
  if (nextStep < 0 || nextStep >= static_cast<int>(rewards.size())) return {};
  return rewards[static_cast<std::size_t>(nextStep)].normalReward;
}

// The shop's segment formulas decide first, and the first candidate is the fallback. That fallback
// points into the caller's vector, so the vector must outlive the use of the result.
const app::SeasonPassPack* BaseSeasonPassManager::ChooseSegmentPack(
    const std::vector<app::SeasonPassPack>& candidates) const {
  const auto* config = GetConfig();
  if (_shopManager && config)
    if (const auto* pack =
            _shopManager->GetSegmentPackage(config->foreignMonetizationFormula, config->monetizationFormula, candidates))
      return pack;
  return candidates.empty() ? nullptr : &candidates.front();
}

// Finds the pack offered to this player: those whose level range, both ends included, holds the
// current level, or all packs when none does. At level 50, ranges 1 to 50 and 50 to 90 both stay
// in and the segment decides.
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
  // The candidates are copies, so the chosen one is found again in the configuration by its
  // package id, not by its address.
  for (std::size_t i = 0; i < config->packs.size(); ++i)
    if (config->packs[i].packageId == chosen->packageId) return static_cast<int>(i);
  return 0;
}

// Once the ticket is bought, the pack is the one stored at the purchase. Without this a change of
// level or segment could move an owner to another pack's golden rewards.
int BaseSeasonPassManager::GetCurrentPackIndex() {
  const auto* data = GetData();
  if (data && data->IsSeasonPassGoldenTicketPurchased()) return data->SeasPassPackNumber();
  return GetUserPackIndex();
}

const IPassTaskModel* BaseSeasonPassManager::GetTaskModel(int taskNumber) const {
  return _map ? _map->GetSeasonPassTaskModel(taskNumber) : nullptr;
}

// Follows the order of the configuration's scenarios and leaves out those the map has no model
// for. The result is empty when there is no map, which PreviewMapObjects relies on.
std::vector<const IPassTaskModel*> BaseSeasonPassManager::GetAllTaskModels() const {
  std::vector<const IPassTaskModel*> models;
  const auto* config = GetConfig();
  if (!config || !_map) return models;
  for (const app::ScenarioDetail& scenario : config->scenarioDetails) {
    if (const IPassTaskModel* model = GetTaskModel(scenario.scenarioNumber)) models.push_back(model);
  }
  return models;
}

// onFinish runs even when there is nothing to preview, so a caller waiting for it can go on. A
// non-empty list also proves that _map is set.
void BaseSeasonPassManager::PreviewMapObjects(const std::string& title, int blinkTaskNumber,
                                              std::function<void()> onFinish) {
  std::vector<const IPassTaskModel*> models = GetAllTaskModels();
  if (models.empty()) {
    if (onFinish) onFinish();
    return;
  }
  _map->PreviewTasks(models, title, blinkTaskNumber, std::move(onFinish));
}

void BaseSeasonPassManager::ResetTutorial() {
  auto* data = GetData();
  if (!data) return;
  data->SetIsSeasonPassTutorialPartOneDone(false);
  data->SetIsSeasonPassTutorialPartTwoDone(false);
}

// Only the medal race turns this off; when the core data is missing, the answer is true.
bool BaseSeasonPassManager::IsSeasonPassMiniPopupActiveInLoseViewContextCondition() const {
  return !_coreMetaData || _coreMetaData->CoreLevelContext != app::CoreLevelContext::MedalRace;
}

// Stops the earlier action first, so repeated calls from Initialize leave one action running. The
// empty time point lets the first tick check at once, and after that the action lets one check
// through per second.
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
  // Owning the ticket or reaching the time after the event ends the offer for good, so the ticking
  // stops too. It takes another StartDiscountRoutine to bring it back.
  if (data->IsSeasonPassGoldenTicketPurchased() || IsEventPostActive()) {
    data->SetDiscountFlag(false);
    OnOnDiscountStateChange();
    StopDiscountRoutine();
    return;
  }
  if (!IsEventActive() || RemainingTime.Value() <= TimeSpan::zero()) return;
  // Two conditions open the offer: enough steps done, and no more than the given number of hours
  // left in the event.
  const bool due = data->SeasonPassStep() >= data->DiscountMinStepToShow() &&
                   RemainingTime.Value() <= hours(data->DiscountHourFromEndToShow());
  if (due) {
    // The offer runs from its opening point for its own duration. For an event of 72 hours, 24
    // hours from the end and a duration of 6, it opens at hour 48 and ends at hour 54. A player
    // who gets the needed step at hour 50 has 4 hours left, since the end does not move.
    const core::TimePoint end = ClientStartTime() + hours(liveEventClientData.duration) -
                                hours(data->DiscountHourFromEndToShow()) + hours(data->DiscountHourDuration());
    const TimeSpan left = WholeSeconds(end - Now());
    DiscountRemainingTime.SetValue(left);
    // Opening the window raises nothing: listeners read the flag when they appear.
    if (!data->DiscountFlag()) data->SetDiscountFlag(true);
    // The flag may have been set just above when the first check comes after the end; it is taken
    // back in the same call.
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

// --- Rewards, the golden ticket and the end of the event. ---

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Must stay in ascending order: GetReadyRewardsStep gives up at the first value the player has not
// reached.
constexpr int ReadyRewardsMilestones[] = {5, 10, 15, 20, 25, 30};

}  // namespace

// As in GetProgressionList, the index is checked again here and falls back to the first list. The
// pointer leads into the configuration, so it is for immediate use.
const app::RewardList* BaseSeasonPassManager::GetRewardList() {
  const auto* config = GetConfig();
  if (!config || config->listOfRewardLists.empty()) return nullptr;
  const auto index = static_cast<std::size_t>(CurrentConfigIndices().rewardListIndex);
  return &config->listOfRewardLists[index < config->listOfRewardLists.size() ? index : 0];
}

// The golden track holds one reward per pack at each step, picked by the player's pack. Null means
// that no such card exists, and GetStepCardState reports it as None.
const app::RewardContent* BaseSeasonPassManager::GetStepReward(int step, bool golden) {
  const auto* list = GetRewardList();
  if (!list || step < 0 || step >= static_cast<int>(list->reward.size())) return nullptr;
  const auto& reward = list->reward[static_cast<std::size_t>(step)];
  if (!golden) return &reward.normalReward;
  const int pack = GetCurrentPackIndex();
  if (pack < 0 || pack >= static_cast<int>(reward.goldenRewards.size())) return nullptr;
  return &reward.goldenRewards[static_cast<std::size_t>(pack)];
}

SeasonPassStepCardState BaseSeasonPassManager::GetStepCardState(int step, bool golden) {
  auto* data = GetData();
  const auto* reward = GetStepReward(step, golden);
  if (!data || !reward) return SeasonPassStepCardState::None;
  // The step reached is itself open: at step 3 the cards 0 to 3 are unlocked, the golden ones only
  // with the ticket.
  const bool unlocked = data->SeasonPassStep() >= step && (!golden || data->IsSeasonPassGoldenTicketPurchased());
  if (!unlocked) return SeasonPassStepCardState::Locked;
  bool claimed = false;
  // What counts as claimed depends on the kind of reward. Resources and chests have their step in
  // the track's claimed list. The life limit is a single flag, so claiming it once shows every
  // life limit card as claimed, whatever its step or track.
  switch (reward->rewardType) {
    case app::RewardType::Resource:
    case app::RewardType::Chest:
      claimed = Contains(golden ? data->SeasonPassClaimedGoldenRewards() : data->SeasonPassClaimedNormalRewards(), step);
      break;
    case app::RewardType::Scenario:
      // Off the map the task list is not at hand: the card's total entry, made when the task played, tells.
      claimed = _map ? _map->IsTaskDone(GetScenarioNumber(reward->scenarioNumber))
                     : Contains(golden ? data->SeasonPassTotalClaimedGoldenRewards()
                                       : data->SeasonPassTotalClaimedNormalRewards(),
                                step);
      break;
    case app::RewardType::LifeLimitIncrease:
      claimed = data->IsSeasonPassLifeLimitIncreased();
      break;
  }
  return claimed ? SeasonPassStepCardState::Claimed : SeasonPassStepCardState::ReadyToClaim;
}

// Expects stored data, which its callers have checked. The notifications are rescheduled only when
// the step is new to the total list.
bool BaseSeasonPassManager::AddToTotal(int step, bool golden) {
  auto* data = GetData();
  const bool first = golden ? data->AddToTotalClaimedGoldenRewards(step) : data->AddToTotalClaimedNormalRewards(step);
  if (first) ScheduleNotificationsNow();
  return first;
}

// Grants one card if it is ready, and silently ignores other states, so a second tap on a claimed
// card gives nothing. Resources, chests and the life limit are settled within the call; a scenario
// is settled when its task has finished on the map.
void BaseSeasonPassManager::ClaimStepReward(int step, bool golden, std::function<void()> onClaimed) {
  auto* data = GetData();
  const auto* config = GetConfig();
  if (!data || !config || GetStepCardState(step, golden) != SeasonPassStepCardState::ReadyToClaim) return;
  // The state check has ruled out null here, because a missing reward is reported as None. The
  // copy stays valid whatever the calls below do to the configuration.
  const app::RewardContent reward = *GetStepReward(step, golden);
  switch (reward.rewardType) {
    case app::RewardType::Resource:
    case app::RewardType::Chest:
      if (_resourceManager) {
        if (reward.rewardType == app::RewardType::Chest)
          _resourceManager->GrantItems(reward.chestItems);
        else
          _resourceManager->GrantItem(reward.resourceType, reward.amount);
      }
      if (golden)
        data->AddClaimedGoldenReward(step);
      else
        data->AddClaimedNormalReward(step);
      AddToTotal(step, golden);
      break;
    case app::RewardType::Scenario: {
      if (!_map) return;
      // Recording the step, counting and onClaimed wait for the map's callback, so the function
      // returns without the common ending below. The data is looked up again in the callback, as
      // it may be gone by then.
      _map->DoSeasonPassTask(GetScenarioNumber(reward.scenarioNumber), [this, step, golden, onClaimed] {
        if (!GetData()) return;
        AddToTotal(step, golden);
        CheckUncollectedRewardsNumber();
        if (onClaimed) onClaimed();
      });
      return;
    }
    case app::RewardType::LifeLimitIncrease:
      data->SetIsSeasonPassLifeLimitIncreased(true);
      // The perk raised the maximum: the lives fill up to it.
      if (_lifeManager) _lifeManager->ChangeLivesCount(config->seasonPassMaxLifeLimit);
      AddToTotal(step, golden);
      break;
  }
  CheckUncollectedRewardsNumber();
  if (onClaimed) onClaimed();
}

void BaseSeasonPassManager::OnPurchaseClick(const std::string& packageId) {
  if (_shopManager) _shopManager->Purchase(packageId, economy::ShopStateEntity::Null);
}

// Runs after the shop has sold a ticket package. It finds the pack, stores the ticket, skips steps
// if the package includes them, and then tells analytics, chat, avatar, listeners and missions.
// The ticket and pack number are stored first, so what follows already sees an owner.
void BaseSeasonPassManager::OnPurchaseGoldenTicket(const app::ShopPackage& package) {
  auto* data = GetData();
  const auto* config = GetConfig();
  if (!data) return;
  const app::SeasonPassPack* found = nullptr;
  int foundIndex = -1;
  bool secondPackage = false;
  if (config) {
    // A match on a second package wins over an ordinary one: the search goes on after an ordinary
    // match and stops at a second package. Optional ids that are empty are not compared.
    for (std::size_t i = 0; i < config->packs.size() && !secondPackage; ++i) {
      const auto& pack = config->packs[i];
      const auto& id = package.UniqueId;
      if ((!pack.secondPackageId.empty() && id == pack.secondPackageId) ||
          (!pack.discountedSecondPackageId.empty() && id == pack.discountedSecondPackageId)) {
        found = &pack;
        foundIndex = static_cast<int>(i);
        secondPackage = true;
      } else if (!found && (id == pack.packageId || (!pack.discountedPackageId.empty() && id == pack.discountedPackageId))) {
        found = &pack;
        foundIndex = static_cast<int>(i);
      }
    }
  }
  // A paid purchase is never lost: the ticket and the booster follow even when the package matches no pack.
  data->SetIsSeasonPassGoldenTicketPurchased(true);
  if (found)
    data->SetSeasPassPackNumber(foundIndex);
  else
    core::Log::Error(std::string("[") + TypeName() + "]: the bought package \"" + package.UniqueId +
                     "\" matches no pack of the configuration; the ticket is given without its pack");
  if (_resourceManager) _resourceManager->GrantItem(app::ResourceType::ExtraMoveBooster, 1);
  if (found && secondPackage) HandleStepsProgression(*found);
  SendAnalyticsEventPurchaseGoldenTicket(found ? found->sku : std::string());
  SendSpecialSeasonPassMessage();
  GildProfileAvatar();
  InvokeOnGoldenTicketPurchased();
  AdvanceGoldenTicketMissions();
}

// Moves a buyer of a second package ahead by the pack's number of steps, unless the player is
// already beyond the pack's maxStep.
void BaseSeasonPassManager::HandleStepsProgression(const app::SeasonPassPack& pack) {
  auto* data = GetData();
  if (!data) return;
  const int step = data->SeasonPassStep();
  if (step > pack.maxStep) return;
  // The items of the skipped steps are credited, so that totals and step agree. From step 2 with 3
  // steps to skip, the sum through step 4 less the sum through step 1 leaves the sizes of steps 2,
  // 3 and 4. Both the collected and the submitted total receive it.
  const int skipped = GetAggregatedCollectedItemsInStep(step + pack.steps - 1) - GetAggregatedCollectedItemsInStep(step - 1);
  data->SetSeasonPassStep(step + pack.steps);
  IncreaseCollectedItems(skipped);
  IncreaseSubmittedCollectedItems(skipped);
  ScheduleNotificationsNow();
}

bool BaseSeasonPassManager::CanShowPurchasePopups() const {
  const auto* data = GetData();
  return data && IsEventActive() && !data->IsSeasonPassGoldenTicketPurchased();
}

bool BaseSeasonPassManager::IsLifeLimitIncreased() const {
  const auto* data = GetData();
  return data && IsEventActive() && data->IsSeasonPassLifeLimitIncreased();
}

// Translates a reward's index into the scenario list to the map's task number. An index outside
// the list throws, so callers meet the exception before the map is asked for a task.
int BaseSeasonPassManager::GetScenarioNumber(int scenarioIndex) const {
  const auto* config = GetConfig();
  if (!config || scenarioIndex < 0 || scenarioIndex >= static_cast<int>(config->scenarioDetails.size()))
    throw std::out_of_range("scenarioDetails: no entry " + std::to_string(scenarioIndex));
  return config->scenarioDetails[static_cast<std::size_t>(scenarioIndex)].scenarioNumber;
}

// Without the ticket the chest is Locked. With it, an unfinished pass shows Unlocked and a
// finished one ReadyToClaim, then Claimed. A claimed flag on an unfinished pass gives Locked.
SeasonPassStepCardState BaseSeasonPassManager::GetFinalChestState() const {
  const auto* data = GetData();
  if (!data || !data->IsSeasonPassGoldenTicketPurchased()) return SeasonPassStepCardState::Locked;
  const bool finished = data->IsAllSeasonPassItemsCollected();
  const bool claimed = data->IsSeasonPassFinalChestClaimed();
  if (finished) return claimed ? SeasonPassStepCardState::Claimed : SeasonPassStepCardState::ReadyToClaim;
  return claimed ? SeasonPassStepCardState::Locked : SeasonPassStepCardState::Unlocked;
}

// True means that the reward display was opened, not that the chest was granted: the items, the
// claimed flag and onClosed follow when the display reports back.
bool BaseSeasonPassManager::ClaimFinalChest(std::function<void()> onClosed) {
  const auto* config = GetConfig();
  if (!config || !_map || GetFinalChestState() != SeasonPassStepCardState::ReadyToClaim) return false;
  const int pack = GetCurrentPackIndex();
  if (pack < 0 || pack >= static_cast<int>(config->packs.size())) return false;
  // Copied so that the items shown are the ones granted, even if the configuration changes while
  // the display is open.
  const std::vector<app::ShopItem> items = config->packs[static_cast<std::size_t>(pack)].finalChestItems;
  _map->ShowRewards(items, [this, items, onClosed = std::move(onClosed)] {
    auto* data = GetData();
    // Closed twice, or claimed meanwhile: the chest is granted once.
    if (!data || data->IsSeasonPassFinalChestClaimed()) return;
    if (_resourceManager) _resourceManager->GrantItems(items);
    data->SetIsSeasonPassFinalChestClaimed(true);
    if (_analytics) _analytics->OnClaimFinalChestReward(GetEventType(), items);
    if (onClosed) onClosed();
  });
  return true;
}

bool BaseSeasonPassManager::CheckReadyRewardPopupStepCondition() const {
  const auto* data = GetData();
  const auto* config = GetConfig();
  return data && config && data->SeasonPassStep() >= config->readyRewardsPopupMinLevel;
}

// Returns the lowest milestone that is reached and not yet shown, or -1. At step 12 with 5 shown
// last, 5 is passed over and 10 is returned; with 10 shown last, the loop meets 15 and returns -1.
// Several missed milestones come one at a time, as the last shown step moves up.
int BaseSeasonPassManager::GetReadyRewardsStep() const {
  const auto* data = GetData();
  if (!data) return -1;
  const int step = data->SeasonPassStep();
  const int lastShown = data->SeasonPassLastShowReadyRewardsStep();
  for (const int milestone : ReadyRewardsMilestones) {
    if (step < milestone) return -1;
    if (lastShown < milestone) return milestone;
  }
  return -1;
}

// Saves what a ticket owner has left to claim and resets the step. Without the ticket no rewards
// are kept, though the finish popup is still due.
void BaseSeasonPassManager::OnEventFinished() {
  auto* data = GetData();
  if (!data) return;
  if (data->IsSeasonPassGoldenTicketPurchased()) {
    std::vector<int> golden;
    std::vector<int> normal;
    // Has to run before the step is set to 0 below, or the loop would find nothing. At step 3 it
    // looks at the steps 0, 1 and 2.
    for (int i = 0; i < data->SeasonPassStep(); ++i) {
      if (!Contains(data->SeasonPassClaimedGoldenRewards(), i)) golden.push_back(i);
      if (!Contains(data->SeasonPassClaimedNormalRewards(), i)) normal.push_back(i);
    }
    data->SetSeasonPassPostEventGoldenRewards(std::move(golden));
    data->SetSeasonPassPostEventNormalRewards(std::move(normal));
    // The pack is stored with the rewards because the next activation clears the ticket, and
    // GetCurrentPackIndex would then answer for a new offer.
    data->SetPostEventGoldenRewardsPackIndex(GetCurrentPackIndex());
    data->SetHasPostEventRewards(true);
  }
  _shouldShowFinishPopup = true;
  data->SetSeasonPassStep(0);
  UnGildProfileAvatarFrame();
  // IsOnMap comes first, as it also proves that _map is set.
  if (IsOnMap() && _map->IsMapInDefaultState()) _map->QueueFinishPopup(GetEventType());
}

bool BaseSeasonPassManager::HasFinishedEventRewards() const {
  const auto* data = GetData();
  return data && data->HasPostEventRewards();
}

// Having a map is not enough when the game state is known: the state must be Map as well. Without
// a state manager the map alone decides.
bool BaseSeasonPassManager::IsOnMap() const {
  return _map && (!_gameStateManager || _gameStateManager->CurrentState().Value() == app::GameState::Map);
}

// Resolves the kept step indices against the present reward list, golden before normal, and leaves
// out those that no longer fit. The pointers lead into the configuration and are meant for use
// right away. logSkipped is off for the display and on for the grant, so one handout does not
// report the same gap twice.
std::vector<const app::RewardContent*> BaseSeasonPassManager::PostEventRewards(bool logSkipped) {
  std::vector<const app::RewardContent*> rewards;
  auto* data = GetData();
  const auto* list = GetRewardList();
  if (!data || !list) return rewards;
  const int count = static_cast<int>(list->reward.size());
  const int pack = data->PostEventGoldenRewardsPackIndex();
  auto skip = [&](const char* track, int index) {
    if (logSkipped)
      core::Log::Warning(std::string("[") + TypeName() + "]: the kept " + track + " reward of step " +
                         std::to_string(index) + " is not in the reward list any more; skipped");
  };
  for (const int i : data->SeasonPassPostEventGoldenRewards()) {
    // The step's own list, never a copy: the rewards handed out point into it.
    const std::vector<app::RewardContent>* golden =
        i >= 0 && i < count ? &list->reward[static_cast<std::size_t>(i)].goldenRewards : nullptr;
    if (golden == nullptr || pack < 0 || pack >= static_cast<int>(golden->size())) {
      skip("golden", i);
      continue;
    }
    rewards.push_back(&(*golden)[static_cast<std::size_t>(pack)]);
  }
  for (const int i : data->SeasonPassPostEventNormalRewards()) {
    if (i < 0 || i >= count) {
      skip("free", i);
      continue;
    }
    rewards.push_back(&list->reward[static_cast<std::size_t>(i)].normalReward);
  }
  return rewards;
}

// Hands out what OnEventFinished kept, with a display when interactive. The open flag turns away a
// second call while the display is up. Exceptions are logged and go no further, and the kept
// rewards are then cleared, so the next call does not run into the same failure.
void BaseSeasonPassManager::GrantFinishedEventRewards(bool interactive) {
  if (!HasFinishedEventRewards() || !IsOnMap() || _finishRewardsCanvasOpen) return;
  try {
    if (interactive)
      ShowFinishedEventRewards();
    else
      GrantPostEventRewardsNow();
    return;
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[") + TypeName() +
                     "]: Exception occured in GrantRewards. Reseting post event reward settings. Exception: " + e.what());
  }
  _finishRewardsCanvasOpen = false;
  if (interactive) {
    // Only an interactive call gets a second attempt, this time without the display; the other
    // kind has just failed at this very grant.
    try {
      GrantPostEventRewardsNow();
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[") + TypeName() +
                       "]: Exception occured in GrantRewards. Reseting post event reward settings. Exception: " + e.what());
    }
  }
  ClearPostEventRewards();
}

// Builds the display from resources and chests, adding up equal ones: 50 and 30 of one resource
// appear as a single item of 80. Tasks and the life limit are not displayed, so when they are all
// there is, the grant happens at once.
void BaseSeasonPassManager::ShowFinishedEventRewards() {
  std::vector<app::ShopItem> items;
  auto add = [&items](const app::ShopItem& item) {
    for (auto& summed : items)
      if (summed.ResourceType == item.ResourceType) {
        summed.Count += item.Count;
        return;
      }
    items.push_back(item);
  };
  for (const auto* reward : PostEventRewards(false)) {
    if (reward->rewardType == app::RewardType::Resource) add(app::ShopItem{reward->resourceType, reward->amount});
    if (reward->rewardType == app::RewardType::Chest)
      for (const auto& item : reward->chestItems) add(item);
  }
  if (items.empty()) {
    GrantPostEventRewardsNow();
    return;
  }
  // Set before the call so that a display closing immediately is still recognised. The callback
  // clears it first, which makes a second close do nothing.
  _finishRewardsCanvasOpen = true;
  _map->ShowRewards(items, [this] {
    if (!_finishRewardsCanvasOpen) return;
    _finishRewardsCanvasOpen = false;
    try {
      // The grant works from the kept lists, not from the summed items, so the undisplayed tasks
      // are covered too.
      GrantPostEventRewardsNow();
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[") + TypeName() +
                       "]: Exception occured in GrantRewards. Reseting post event reward settings. Exception: " + e.what());
      ClearPostEventRewards();
    }
  });
}

// An exception in the loop skips the clearing here, which is why the callers clear in their own
// handlers.
void BaseSeasonPassManager::GrantPostEventRewardsNow() {
  for (const auto* reward : PostEventRewards(true)) GrantPostEventReward(*reward);
  ClearPostEventRewards();
}

// Grants one kept reward and reports it, with -1 as the scenario number for everything except a
// task.
void BaseSeasonPassManager::GrantPostEventReward(const app::RewardContent& reward) {
  switch (reward.rewardType) {
    case app::RewardType::Chest:
      if (_resourceManager) _resourceManager->GrantItems(reward.chestItems);
      SendAnalyticsEventOnClaimReward(reward, -1);
      return;
    case app::RewardType::Resource:
      if (_resourceManager) _resourceManager->GrantItem(reward.resourceType, reward.amount);
      SendAnalyticsEventOnClaimReward(reward, -1);
      return;
    case app::RewardType::Scenario: {
      const int task = GetScenarioNumber(reward.scenarioNumber);
      // The task is marked as done instead of being played, unlike the claim during the event, so
      // nothing has to be waited for.
      if (_map) _map->MarkSeasonPassTaskDone(task);
      SendAnalyticsEventOnClaimReward(reward, task);
      return;
    }
    case app::RewardType::LifeLimitIncrease:
      // The perk belongs to the event that has ended.
      SendAnalyticsEventOnClaimReward(reward, -1);
      return;
  }
}

// Lists, pack index and flag belong together. HasFinishedEventRewards looks just at the flag, so
// clearing it closes the way into GrantFinishedEventRewards.
void BaseSeasonPassManager::ClearPostEventRewards() {
  auto* data = GetData();
  if (!data) return;
  data->SetSeasonPassPostEventGoldenRewards({});
  data->SetSeasonPassPostEventNormalRewards({});
  data->SetPostEventGoldenRewardsPackIndex(0);
  data->SetHasPostEventRewards(false);
}

void BaseSeasonPassManager::GildProfileAvatar() {
  if (_profileAvatarManager) _profileAvatarManager->GildProfileAvatar();
}

void BaseSeasonPassManager::UnGildProfileAvatarFrame() {
  if (_profileAvatarManager) _profileAvatarManager->UnGildProfileAvatar();
}

void BaseSeasonPassManager::SendAnalyticsEventPurchaseGoldenTicket(const std::string& sku) {
  if (_analytics) _analytics->OnPurchaseGoldenTicket(GetEventType(), sku);
}

void BaseSeasonPassManager::SendAnalyticsEventOnClaimReward(const app::RewardContent& rewardContent, int scenarioNumber) {
  if (_analytics) _analytics->OnClaimReward(GetEventType(), true, rewardContent, scenarioNumber);
}

// The two mission managers are independent, and each one present advances by 1.
void BaseSeasonPassManager::AdvanceMissions(app::SquidGameMissionType type) {
  if (_squidGameMissionsManager) _squidGameMissionsManager->HandleMissionProgression(type, 1);
  if (_newSquidGameMissionsManager) _newSquidGameMissionsManager->HandleMissionProgression(type, 1);
}

void BaseSeasonPassManager::CacheGiftMessage(int messageType) {
  if (_chatGift) _chatGift->CacheSpecialBaseSeasonPassMessage(liveEventServerData.deadline, messageType);
}

}  // namespace tilvane::live_events
