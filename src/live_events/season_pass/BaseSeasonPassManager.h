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
// The step rewards, the golden ticket purchase and the event's end handling are the rewards part's; their
// members here (ready rewards, finished-event rewards, the finish popup flag) keep what the map asks of
// them until it arrives.
//
// Bound once for the application; main thread only. Without a data object or a configuration the event
// never activates.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/RewardContent.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/framework/LiveEventManager.h"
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
class ShopManager;
}

namespace tilvane::live_events {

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
  // The end handling of a finished event belongs to the rewards part.
  void OnEventFinished() override {}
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
  // Clears both tutorial flags.
  void ResetTutorial();
  // The pass's mini popup in the lose view: everywhere but the medal race.
  bool IsSeasonPassMiniPopupActiveInLoseViewContextCondition() const;

  // Runs one discount check (the routine wakes once a second of the device clock).
  void CheckDiscount();
  bool IsDiscountRoutineRunning() const { return _discountAction.has_value(); }

  core::Event<> OnDiscountStateChange;
  rx::ReactiveProperty<TimeSpan> DiscountRemainingTime{TimeSpan::zero()};

  // --- What the map asks of the rewards part until it arrives. ---
  // Whether the player has step rewards ready that the map has not yet shown, and the step they reach.
  bool CheckReadyRewardPopupStepCondition() const { return ReadyRewardsStep > LastShownReadyRewardsStep; }
  int GetReadyRewardsStep() const { return ReadyRewardsStep; }
  int ReadyRewardsStep = 0;
  int LastShownReadyRewardsStep = 0;
  // The finish popup was shown: it waits no longer.
  void ReportFinishPopupShown() { SetShouldShowFinishPopup(false); }
  // The pass has ended with step rewards the player has not received. Granting them empties the list (with
  // `showPopup`, the finish popup follows).
  virtual bool HasFinishedEventRewards() const { return !FinishedEventRewards.empty(); }
  virtual void GrantFinishedEventRewards(bool showPopup) {
    GrantedFinishedEventRewards.insert(GrantedFinishedEventRewards.end(), FinishedEventRewards.begin(),
                                       FinishedEventRewards.end());
    FinishedEventRewards.clear();
    _shouldShowFinishPopup = showPopup;
  }
  bool ShouldShowFinishPopup() const { return _shouldShowFinishPopup; }
  void SetShouldShowFinishPopup(bool value) { _shouldShowFinishPopup = value; }
  std::vector<app::RewardContent> FinishedEventRewards;
  std::vector<app::RewardContent> GrantedFinishedEventRewards;

 protected:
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

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  // The receiver listened to (kept: the destructor cannot ask the concrete pass for it).
  server::LiveEventBlockReceiver<Block>* _subscribedReceiver = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  std::optional<storage::SeasonPassProgressionConfig> _currentConfigIndices;
  std::optional<ActionId> _discountAction;
  core::TimePoint _nextDiscountCheck{};
  bool _shouldShowFinishPopup = false;
};

}  // namespace tilvane::live_events
