// A pass's saved state: the season pass and the reward pass are two objects of this class, each under
// its own key and never sharing state. Mirrored to the server, not for guest accounts. Record and list
// getters return the model's own value: a change made through them is stored by the next save (the two
// total lists are read-only here, as the membership caches follow them).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/services/SharedEvent.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/DatabaseModel.h"
#include "storage/SeasonPassDataModel.h"

namespace tilvane::storage {

class SeasonPassBaseData : public DatabaseModel<SeasonPassDataModel> {
 public:
  using DatabaseModel::DatabaseModel;
  using ServerData = live_events::LiveEventServerData;
  using ClientData = live_events::LiveEventClientData;

  // Told of every assignment of the post-active flag, also of an unchanged one; false until the first.
  rx::ReactiveProperty<bool> IsSeasonPassPostActiveRx{false};
  // Raised when the golden ticket is set as purchased, before the save.
  app::SharedEvent<> IsGoldenTicketPurchased;

  ClientData& LiveEventClientData() { return DataModel.liveEventClientData; }
  void SetLiveEventClientData(ClientData value) { Set(DataModel.liveEventClientData, std::move(value)); }
  ServerData& LiveEventServerData() { return DataModel.liveEventServerData; }
  void SetLiveEventServerData(ServerData value) { Set(DataModel.liveEventServerData, std::move(value)); }
  bool IsSeasonPassPostActive() const { return DataModel.isPostActive; }
  bool IsSeasonPassActivationScenarioShown() const { return DataModel.isActivationScenarioShown; }
  void SetIsSeasonPassActivationScenarioShown(bool value) { Set(DataModel.isActivationScenarioShown, value); }
  int SeasonPassStep() const { return DataModel.step; }
  void SetSeasonPassStep(int value) { Set(DataModel.step, value); }
  int SeasonPassLastShowReadyRewardsStep() const { return DataModel.lastShowReadyRewardsStep; }
  void SetSeasonPassLastShowReadyRewardsStep(int value) { Set(DataModel.lastShowReadyRewardsStep, value); }
  int SeasPassPackNumber() const { return DataModel.packNumber; }
  bool IsSeasonPassTutorialPartOneDone() const { return DataModel.isTutorialPartOneDone; }
  void SetIsSeasonPassTutorialPartOneDone(bool value) { Set(DataModel.isTutorialPartOneDone, value); }
  bool IsSeasonPassTutorialPartTwoDone() const { return DataModel.isTutorialPartTwoDone; }
  void SetIsSeasonPassTutorialPartTwoDone(bool value) { Set(DataModel.isTutorialPartTwoDone, value); }
  bool IsSeasonPassGoldenTicketPurchased() const { return DataModel.isGoldenTicketPurchased; }
  int SeasonPassCollectedItems() const { return DataModel.collectedItems; }
  void SetSeasonPassCollectedItems(int value) { Set(DataModel.collectedItems, value); }
  int SeasonPassLastSubmittedCollectedItems() const { return DataModel.lastSubmittedCollectedItems; }
  int SeasonPassLastHintedCollectedItems() const { return DataModel.lastHintedCollectedItems; }
  void SetSeasonPassLastHintedCollectedItems(int value) { Set(DataModel.lastHintedCollectedItems, value); }
  std::vector<int>& SeasonPassClaimedNormalRewards() { return DataModel.claimedNormalRewards; }
  void SetSeasonPassClaimedNormalRewards(std::vector<int> value) {
    Set(DataModel.claimedNormalRewards, std::move(value));
  }
  std::vector<int>& SeasonPassClaimedGoldenRewards() { return DataModel.claimedGoldenRewards; }
  void SetSeasonPassClaimedGoldenRewards(std::vector<int> value) {
    Set(DataModel.claimedGoldenRewards, std::move(value));
  }
  const std::vector<int>& SeasonPassTotalClaimedNormalRewards() const { return DataModel.totalClaimedNormalRewards; }
  const std::vector<int>& SeasonPassTotalClaimedGoldenRewards() const { return DataModel.totalClaimedGoldenRewards; }
  bool HasPostEventRewards() const { return DataModel.hasPostEventRewards; }
  void SetHasPostEventRewards(bool value) { Set(DataModel.hasPostEventRewards, value); }
  std::vector<int>& SeasonPassPostEventNormalRewards() { return DataModel.postEventNormalRewards; }
  void SetSeasonPassPostEventNormalRewards(std::vector<int> value) {
    Set(DataModel.postEventNormalRewards, std::move(value));
  }
  std::vector<int>& SeasonPassPostEventGoldenRewards() { return DataModel.postEventGoldenRewards; }
  void SetSeasonPassPostEventGoldenRewards(std::vector<int> value) {
    Set(DataModel.postEventGoldenRewards, std::move(value));
  }
  int PostEventGoldenRewardsPackIndex() const { return DataModel.postEventGoldenRewardsPackIndex; }
  void SetPostEventGoldenRewardsPackIndex(int value) { Set(DataModel.postEventGoldenRewardsPackIndex, value); }
  bool IsSeasonPassLifeLimitIncreased() const { return DataModel.isLifeLimitIncreased; }
  void SetIsSeasonPassLifeLimitIncreased(bool value) { Set(DataModel.isLifeLimitIncreased, value); }
  bool IsSeasonPassFinalChestClaimed() const { return DataModel.isFinalChestClaimed; }
  void SetIsSeasonPassFinalChestClaimed(bool value) { Set(DataModel.isFinalChestClaimed, value); }
  bool IsAllSeasonPassItemsCollected() const { return DataModel.isAllItemsCollected; }
  void SetIsAllSeasonPassItemsCollected(bool value) { Set(DataModel.isAllItemsCollected, value); }
  int SeasonPassLastSubmittedHUDCollectedItems() const { return DataModel.lastSubmittedHudCollectedItems; }
  void SetSeasonPassLastSubmittedHUDCollectedItems(int value) { Set(DataModel.lastSubmittedHudCollectedItems, value); }
  int GetNumberOfClaimableRewards() const { return DataModel.numberOfClaimableRewards; }
  void SetGetNumberOfClaimableRewards(int value) { Set(DataModel.numberOfClaimableRewards, value); }
  int SeasonPassStepHud() const { return DataModel.stepHud; }
  void SetSeasonPassStepHud(int value) { Set(DataModel.stepHud, value); }
  bool DiscountFlag() const { return DataModel.rewardPassDiscountFlag; }
  void SetDiscountFlag(bool value) { Set(DataModel.rewardPassDiscountFlag, value); }
  std::vector<SeasonPassProgressionConfig>& CohortIndices() { return DataModel.cohortIndices; }
  void SetCohortIndices(std::vector<SeasonPassProgressionConfig> value) {
    Set(DataModel.cohortIndices, std::move(value));
  }
  int DiscountHourFromEndToShow() const { return DataModel.discountHourFromEndToShow; }
  void SetDiscountHourFromEndToShow(int value) { Set(DataModel.discountHourFromEndToShow, value); }
  int DiscountHourDuration() const { return DataModel.discountHourDuration; }
  void SetDiscountHourDuration(int value) { Set(DataModel.discountHourDuration, value); }
  int DiscountMinStepToShow() const { return DataModel.discountMinStepToShow; }
  void SetDiscountMinStepToShow(int value) { Set(DataModel.discountMinStepToShow, value); }
  int CollectiveItemNumberToShow() const { return DataModel.collectiveItemNumberToShow; }
  void SetCollectiveItemNumberToShow(int value) { Set(DataModel.collectiveItemNumberToShow, value); }

  // Stores, tells IsSeasonPassPostActiveRx even when unchanged, saves.
  void SetIsSeasonPassPostActive(bool value);
  // A negative pack number is ignored (nothing stored or saved).
  void SetSeasPassPackNumber(int value);
  // Stores; raises IsGoldenTicketPurchased when set to true (each time); saves.
  void SetIsSeasonPassGoldenTicketPurchased(bool value);
  // Stores and saves; then raises the hinted count to the value when it is lower (a second save).
  void SetSeasonPassLastSubmittedCollectedItems(int value);
  // Store, save, and rebuild the list's membership cache.
  void SetSeasonPassTotalClaimedNormalRewards(std::vector<int> value);
  void SetSeasonPassTotalClaimedGoldenRewards(std::vector<int> value);

  // Append the step index and save, unless it is already in the list (then nothing happens).
  void AddClaimedNormalReward(int index);
  void AddClaimedGoldenReward(int index);
  void AddPostEventNormalReward(int index);
  void AddPostEventGoldenReward(int index);
  // Append the step index to the total list and save: true; false, with nothing saved, when it is there.
  bool AddToTotalClaimedNormalRewards(int index);
  bool AddToTotalClaimedGoldenRewards(int index);

  // A model replaced whole (read from the server) drops the membership caches with it.
  bool ReplaceModelFromText(std::string_view text) override;
  void ResetModel() override;

 private:
  void AddIfAbsent(std::vector<int>& list, int index);
  bool AddToTotal(std::vector<int>& list, std::optional<std::unordered_set<int>>& cache, int index);

  // Membership caches of the two total lists, built at first use.
  std::optional<std::unordered_set<int>> _totalClaimedNormalRewardsSet;
  std::optional<std::unordered_set<int>> _totalClaimedGoldenRewardsSet;
};

}  // namespace tilvane::storage
