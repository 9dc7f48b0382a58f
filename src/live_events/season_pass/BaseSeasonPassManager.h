// The pass events (the season pass and the reward pass): a timed first-generation event whose points, earned
// by won levels, fill a track of steps; each passed step unlocks a card on the free track and one on the
// golden track. This base holds the event's data handling, its activation thresholds, how a won level
// scores, the step arithmetic, the choice of step and reward lists by cohort, the player's pack and the
// closing discount window. Each concrete pass supplies its saved data object, its configuration asset, its
// block receiver and its events.
//
// Points never pass steps by themselves: the pass popup's progress bar animates them into the submitted
// count and calls GoToNextStep for each passed step. Passing the last step marks every item collected; from
// then on the event scores nothing and its items leave the board.
//
// The rewards part: each step has a free card and a golden card (for golden ticket owners); the golden
// ticket comes with its pack's perks; at the end of the event a ticket owner's unclaimed rewards are kept and
// granted later on the map, also after a new activation.
//
// Bound once for the application; main thread only. Without a data object or a configuration the event
// never activates.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/RewardContent.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/framework/LiveEventManager.h"
#include "live_events/season_pass/SeasonPassStepCardState.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "server/LiveEventBlockReceiver.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
class SeasonPassBaseData;
}  // namespace tilvane::storage
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::app {
struct CoreMetaData;
}
namespace tilvane::economy {
class LifeManager;
class ResourceManager;
class ShopManager;
}
namespace tilvane::social {
class ProfileAvatarManager;
}
namespace tilvane::app {
class IGameStateManager;
struct ShopPackage;
enum class SquidGameMissionType;
}

namespace tilvane::live_events {

class IPassAnalytics;
class IPassChatGift;
class IPassMap;
class IPassTaskModel;
class SquidGameMissionsManager;
class NewSquidGameMissionsManager;

class BaseSeasonPassManager : public LiveEventManager<server::SeasonPassServerBlock> {
 public:
  using Block = server::SeasonPassServerBlock;

  ~BaseSeasonPassManager() override;
  void Inject(di::Injector& in);

  // Listens to the pass's block receiver (once), sets the lifecycle up from the saved records and
  // (re)starts the discount check, so a new configuration never runs a second one.
  void Initialize() override;
  // Stops listening to the block receiver, for a receiver that goes away before the pass.
  void StopListeningToReceiver();
  // A block whose startTime or endTime is 0 or less is ignored. Otherwise it becomes the saved schedule, its
  // cohort lists and discount fields are copied into the data object, and the event is initialised again.
  void SaveLiveEventData(const Block& block) override;
  // The developer panel's values, applied in the map's order: "step", "collectedItems",
  // "lastSubmittedCollectedItems" (integers), "isPurchased" (true or false), "packNumber"; other keys are
  // ignored. A value that does not parse throws std::invalid_argument (or std::out_of_range); the values
  // before it stay applied.
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  // The per-event reset of every pre-activation and activation; the configuration indices are chosen anew.
  void SetActivationData() override;
  void SaveData() override;
  // Active above the unlock level; pre-active from the pre-start level on.
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override;
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  // The client record is active, the last step is not passed and the configuration runs in the context.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override;
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override;

  // Clears the map button's copies: submitted HUD items, claimable rewards and HUD step.
  virtual void ResetCustomData();
  // The concrete pass's parts. Null without a player data store or configuration.
  virtual storage::SeasonPassBaseData* GetData() const = 0;
  virtual const app::SeasonPassBaseConfigs* GetConfig() const = 0;
  virtual void InvokeUpdateCollectableRewardsNumber() = 0;
  virtual void OnOnMainPopupClosed() = 0;
  virtual void OnOnDiscountStateChange() { OnDiscountStateChange.Invoke(); }

  // The chosen step list and reward list; chosen at first need and at every activation.
  const storage::SeasonPassProgressionConfig& CurrentConfigIndices();
  // The chosen step list; null without a configuration.
  const app::SeasonPassStepList* GetProgressionList();
  // The points of a won level under the chosen list's progression (LevelCompletion by difficulty,
  // CollectiveItems the given count, NumberOfTry by difficulty and the context's losses in the level).
  // Throws std::out_of_range naming "StepProgressionType", or "difficulty" under NumberOfTry.
  int GetAddedScoreWithProgressionType(app::LevelDifficulty difficulty, app::CoreLevelContext context,
                                       int numberOfCollectedItems);
  // The won level's points, added while the event is active and runs in the context. Same errors as above.
  void ProgressionTypeHandler(app::CoreLevelContext context, app::LevelDifficulty difficulty, int numberOfCollectedItems);
  // While active and below the maximum: adds the points (the sum may pass the maximum) and keeps them as the
  // number to show.
  void IncreaseCollectedItems(int amount);

  // The points at which step s is passed: the sum of the first s + 1 steps (steps past the list count 0); 0
  // for a negative s.
  int GetAggregatedCollectedItemsInStep(int step);
  int GetAggregatedCollectedItemsInCurrentStep();
  // How much of step s a total of `items` points fills: from 0 to the step's size; 0 past the list.
  int GetCollectedItemsInStep(int items, int step);
  // The size of step s; 0 past the list.
  int GetStepSize(int step);
  int GetStepCount();
  // Passes the current step: the next step, one SeasonPassStep progress to both mission leagues and a
  // reschedule of the notifications; at the last step, every item counts as collected instead.
  void GoToNextStep();
  void IncreaseSubmittedCollectedItems(int value);
  // Stores the number of rewards the player can claim and tells the listeners.
  void CheckUncollectedRewardsNumber();
  // Whether the points the level would score complete the current step (the leave warning).
  bool DoesCompleteStepWithCollectedItems(app::LevelDifficulty difficulty, app::CoreLevelContext context,
                                          int numberOfCollectedItems);
  // The free-track reward of a step; an empty reward past the list.
  app::RewardContent GetNextLevelRewardType(int nextStep);
  int GetSeasonPassStep() const;

  // The index in `packs` of the player's pack: the packs of the player's level band (every pack when none
  // holds it), narrowed by the shop's segment choice. 0 without packs.
  int GetUserPackIndex();
  // The bought pack with the golden ticket, else the player's pack.
  int GetCurrentPackIndex();
  // The map task of that number in task context SeasonPass; null off the map or when the map has none.
  const IPassTaskModel* GetTaskModel(int taskNumber) const;
  // The map tasks of every scenarioDetails entry, in list order; those the map lacks are left out.
  std::vector<const IPassTaskModel*> GetAllTaskModels() const;
  // The map's preview of the scenarios' decorations (the purchase popup's and the step cards' preview), titled
  // `title`, with the objects of task `blinkTaskNumber` blinking (none when negative). Off the map, or without
  // a task to show, `onFinish` runs at once.
  void PreviewMapObjects(const std::string& title, int blinkTaskNumber, std::function<void()> onFinish);
  // Clears both tutorial flags.
  void ResetTutorial();
  // The pass's mini popup in the lose view: everywhere but the medal race.
  bool IsSeasonPassMiniPopupActiveInLoseViewContextCondition() const;

  // Runs one discount check (the routine wakes once a second of the device clock).
  void CheckDiscount();
  bool IsDiscountRoutineRunning() const { return _discountAction.has_value(); }

  core::Event<> OnDiscountStateChange;
  rx::ReactiveProperty<TimeSpan> DiscountRemainingTime{TimeSpan::zero()};

  // --- Rewards, the golden ticket and the end of the event. ---
  // The map scene attaches itself for its lifetime; detaching another map than the attached one does nothing.
  // A rewards canvas goes with its map without closing: the kept rewards it showed stay kept.
  void AttachMap(IPassMap* map) { _map = map; }
  void DetachMap(IPassMap* map) {
    if (_map != map) return;
    _map = nullptr;
    _finishRewardsCanvasOpen = false;
  }
  // The chosen reward list; null without a configuration.
  const app::RewardList* GetRewardList();
  // Step i's free reward, or its golden reward of the current pack; null past the list.
  const app::RewardContent* GetStepReward(int step, bool golden);
  // A card is unlocked once the step is reached (golden cards also need the ticket), claimed once its reward
  // is taken (Resource and Chest: in the track's claimed list; Scenario: its map task done; LifeLimitIncrease:
  // the perk set), else ready to claim.
  SeasonPassStepCardState GetStepCardState(int step, bool golden);
  // Takes the card's reward: Resource and Chest are granted and the step goes into the track's claimed list,
  // then its total list; Scenario plays the map task and, once it has played, goes into the total list;
  // LifeLimitIncrease sets the perk, fills the lives to the raised maximum and goes into the total list. Each
  // first entry of a total list reschedules the notifications. `onClaimed` runs once the card is complete.
  // A card that is not ready to claim is left alone.
  void ClaimStepReward(int step, bool golden, std::function<void()> onClaimed = {});
  // Records a card as complete in its track's total list; its first entry reschedules the notifications.
  // True when it was not there before.
  bool OnAnyClaimDone(int step, bool golden) { return GetData() && AddToTotal(step, golden); }
  // Starts the shop's purchase of a pack's package (the purchase buttons pass the plain or discounted id).
  void OnPurchaseClick(const std::string& packageId);
  // The shop's successful purchase of the pass's golden ticket package: the ticket, its pack, the extra
  // move, the second package's step skip, analytics, the team gift, the golden avatar frame, the purchase
  // event and the missions, in that order. A package that matches no pack still gives the ticket and what
  // does not need the pack (the error is logged, the pack number kept, no skip, an empty sku reported).
  virtual void OnPurchaseGoldenTicket(const app::ShopPackage& package);
  // The second package's skip of `pack.steps` steps, unless the step is above `pack.maxStep`: the step
  // moves on, their points are collected (while active, below the maximum) and submitted, and the
  // notifications are rescheduled.
  void HandleStepsProgression(const app::SeasonPassPack& pack);
  // Active without the golden ticket: the lives popups and mini popups advertise it.
  bool CanShowPurchasePopups() const;
  // Active with the life-limit perk taken: the perk counts only while the event runs.
  bool IsLifeLimitIncreased() const;
  // The map task number of entry `scenarioIndex` of scenarioDetails. Throws std::out_of_range naming
  // "scenarioDetails" outside the list (the configuration's load check rules this out for its rewards).
  int GetScenarioNumber(int scenarioIndex) const;
  // The final chest belongs to golden ticket owners: ready to claim once every item is collected, claimed
  // after, unlocked while the track runs; locked otherwise.
  SeasonPassStepCardState GetFinalChestState() const;
  // Shows the final chest of the current pack in the rewards canvas; on its close every item is granted,
  // the chest marked claimed and reported, then `onClosed` runs. Only when ready to claim and on the map:
  // otherwise nothing shows, `onClosed` never runs and the result is false.
  bool ClaimFinalChest(std::function<void()> onClosed = {});
  // Ready rewards: the step has reached readyRewardsPopupMinLevel; the milestone (5, 10, ... 30) the step
  // has reached and the popup has not shown yet, else -1.
  bool CheckReadyRewardPopupStepCondition() const;
  int GetReadyRewardsStep() const;
  // The end of the event: golden ticket owners' unclaimed rewards below the step are kept for later, the
  // finish popup is asked for, the step returns to 0, the golden frame goes, and the finish popup is queued
  // when the map is in its default state.
  void OnEventFinished() override;
  bool ShouldShowFinishPopup() const { return _shouldShowFinishPopup; }
  void SetShouldShowFinishPopup(bool value) { _shouldShowFinishPopup = value; }
  // The finish popup was shown: it waits no longer.
  void ReportFinishPopupShown() { _shouldShowFinishPopup = false; }
  bool HasFinishedEventRewards() const;
  // The rewards kept at the end of the event, on the map only. Interactive: summed by resource in the
  // rewards canvas, granted when it closes (at once when nothing shows); otherwise granted at once, each
  // reported (a Scenario marks its task done, the perk grants nothing). The kept data is cleared after.
  // An error is logged; an interactive grant is then tried once more without the canvas; the data is
  // cleared either way. Indices past the current reward list are skipped with a log.
  void GrantFinishedEventRewards(bool interactive);
  // The own avatar's golden frame on and off.
  void GildProfileAvatar();
  void UnGildProfileAvatarFrame();

  // The concrete pass's purchase event, for its popups. The id removes the subscription.
  virtual std::uint64_t SubscribeToOnGoldenRewardPurchased(std::function<void()> action) = 0;
  virtual void UnSubscribeToOnGoldenRewardPurchased(std::uint64_t id) = 0;

 protected:
  // The concrete pass's parts of the purchase and of its reports.
  virtual const char* TypeName() const = 0;
  virtual void SendAnalyticsEventPurchaseGoldenTicket(const std::string& sku);
  virtual void SendAnalyticsEventOnClaimReward(const app::RewardContent& rewardContent, int scenarioNumber);
  virtual void SendSpecialSeasonPassMessage() = 0;
  virtual void InvokeOnGoldenTicketPurchased() = 0;
  // Advances the concrete pass's golden-ticket missions in both mission leagues.
  virtual void AdvanceGoldenTicketMissions() = 0;
  void AdvanceMissions(app::SquidGameMissionType type);
  void CacheGiftMessage(int messageType);
  IPassMap* Map() const { return _map; }
  // The pass's block receiver; null without the receivers.
  virtual server::LiveEventBlockReceiver<Block>* GetReceiver() const = 0;
  // The shop's segment choice among the candidate packs (never empty); the first without a shop.
  virtual const app::SeasonPassPack* ChooseSegmentPack(const std::vector<app::SeasonPassPack>& candidates) const;
  storage::PlayerPrefsManager* PlayerPrefs() const { return _playerPrefsManager; }
  server::LiveEventConfigReceivers* Receivers() const { return _receivers; }

 private:
  void ChooseConfigIndices();
  int CurrentLevel() const;
  int LoseCountInCurrentLevel(app::CoreLevelContext context) const;
  void StartDiscountRoutine();
  void StopDiscountRoutine();
  bool IsOnMap() const;
  bool AddToTotal(int step, bool golden);
  void ShowFinishedEventRewards();
  void GrantPostEventRewardsNow();
  void GrantPostEventReward(const app::RewardContent& reward);
  void ClearPostEventRewards();
  // The recorded (golden, then normal) rewards that the current reward list still holds.
  std::vector<const app::RewardContent*> PostEventRewards(bool logSkipped);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  IPassAnalytics* _analytics = nullptr;
  IPassChatGift* _chatGift = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  IPassMap* _map = nullptr;
  // While the rewards canvas of the kept rewards shows, a second grant waits for its close.
  bool _finishRewardsCanvasOpen = false;
  // The receiver listened to (kept: the destructor cannot ask the concrete pass for it).
  server::LiveEventBlockReceiver<Block>* _subscribedReceiver = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  std::optional<storage::SeasonPassProgressionConfig> _currentConfigIndices;
  std::optional<ActionId> _discountAction;
  core::TimePoint _nextDiscountCheck{};
  bool _shouldShowFinishPopup = false;
};

}  // namespace tilvane::live_events
