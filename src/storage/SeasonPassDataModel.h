// The stored shape of a pass (the season pass and the reward pass share it): the current event, its
// steps and claimed rewards, the rewards left after the event, and the reward pass's discount rules.
#pragma once
#include <string>
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::storage {

// One cohort's choice of step list and reward list.
struct SeasonPassProgressionConfig {
  std::string cohort;  // with useInDefaultCohort: the cohort entity
  bool useInDefaultCohort = false;
  int stepListIndex = 0;
  int rewardListIndex = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("stepListIndex", self.stepListIndex);
    field("rewardListIndex", self.rewardListIndex);
  }
};

struct SeasonPassDataModel {
  live_events::LiveEventClientData liveEventClientData;
  live_events::LiveEventServerData liveEventServerData;
  bool isPostActive = false;
  bool isActivationScenarioShown = false;
  int step = 0;
  int lastShowReadyRewardsStep = 0;
  int packNumber = 1;
  bool isTutorialPartOneDone = false;
  bool isTutorialPartTwoDone = false;
  bool isGoldenTicketPurchased = false;
  int collectedItems = 0;
  int lastSubmittedCollectedItems = 0;
  int lastHintedCollectedItems = 0;
  std::vector<int> claimedNormalRewards;  // step indexes
  std::vector<int> claimedGoldenRewards;
  std::vector<int> totalClaimedNormalRewards;
  std::vector<int> totalClaimedGoldenRewards;
  bool hasPostEventRewards = false;
  std::vector<int> postEventNormalRewards;
  std::vector<int> postEventGoldenRewards;
  int postEventGoldenRewardsPackIndex = 0;
  bool isLifeLimitIncreased = false;
  bool isFinalChestClaimed = false;
  bool isAllItemsCollected = false;
  int lastSubmittedHudCollectedItems = 0;
  int numberOfClaimableRewards = 0;
  int stepHud = 0;
  bool rewardPassDiscountFlag = false;
  std::vector<SeasonPassProgressionConfig> cohortIndices;
  int discountHourFromEndToShow = 0;
  int discountHourDuration = 0;
  int discountMinStepToShow = 0;
  int collectiveItemNumberToShow = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventClientData", self.liveEventClientData);
    field("liveEventServerData", self.liveEventServerData);
    field("isPostActive", self.isPostActive);
    field("isActivationScenarioShown", self.isActivationScenarioShown);
    field("step", self.step);
    field("lastShowReadyRewardsStep", self.lastShowReadyRewardsStep);
    field("packNumber", self.packNumber);
    field("isTutorialPartOneDone", self.isTutorialPartOneDone);
    field("isTutorialPartTwoDone", self.isTutorialPartTwoDone);
    field("isGoldenTicketPurchased", self.isGoldenTicketPurchased);
    field("collectedItems", self.collectedItems);
    field("lastSubmittedCollectedItems", self.lastSubmittedCollectedItems);
    field("lastHintedCollectedItems", self.lastHintedCollectedItems);
    field("claimedNormalRewards", self.claimedNormalRewards);
    field("claimedGoldenRewards", self.claimedGoldenRewards);
    field("totalClaimedNormalRewards", self.totalClaimedNormalRewards);
    field("totalClaimedGoldenRewards", self.totalClaimedGoldenRewards);
    field("hasPostEventRewards", self.hasPostEventRewards);
    field("postEventNormalRewards", self.postEventNormalRewards);
    field("postEventGoldenRewards", self.postEventGoldenRewards);
    field("postEventGoldenRewardsPackIndex", self.postEventGoldenRewardsPackIndex);
    field("isLifeLimitIncreased", self.isLifeLimitIncreased);
    field("isFinalChestClaimed", self.isFinalChestClaimed);
    field("isAllItemsCollected", self.isAllItemsCollected);
    field("lastSubmittedHudCollectedItems", self.lastSubmittedHudCollectedItems);
    field("numberOfClaimableRewards", self.numberOfClaimableRewards);
    field("stepHud", self.stepHud);
    field("rewardPassDiscountFlag", self.rewardPassDiscountFlag);
    field("cohortIndices", self.cohortIndices);
    field("discountHourFromEndToShow", self.discountHourFromEndToShow);
    field("discountHourDuration", self.discountHourDuration);
    field("discountMinStepToShow", self.discountMinStepToShow);
    field("collectiveItemNumberToShow", self.collectiveItemNumberToShow);
  }
};

}  // namespace tilvane::storage
