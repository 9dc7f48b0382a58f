// The season pass and the reward pass data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"

namespace tilvane::storage {
namespace {

using PassDataTest = DataObjectsTest;

TEST_F(PassDataTest, ANewPassStartsAtPackOneWithNothingClaimed) {
  // Both members are cast to the shared base class because a braced list in a range-for needs one
  // element type, and two different pointer types would not give it one.
  for (SeasonPassBaseData* pass : {static_cast<SeasonPassBaseData*>(manager->SeasonPassData),
                                   static_cast<SeasonPassBaseData*>(manager->RewardPassData)}) {
    SCOPED_TRACE(pass->Key());
    EXPECT_EQ(pass->SeasPassPackNumber(), 1);
    EXPECT_EQ(pass->SeasonPassStep(), 0);
    EXPECT_TRUE(pass->SeasonPassClaimedNormalRewards().empty());
    EXPECT_TRUE(pass->SeasonPassTotalClaimedGoldenRewards().empty());
    EXPECT_TRUE(pass->CohortIndices().empty());
    EXPECT_FALSE(pass->IsSeasonPassPostActiveRx.Value());
  }
}

TEST_F(PassDataTest, AClaimedStepIsListedAndSavedOnce) {
  SeasonPassData& pass = *manager->SeasonPassData;
  pass.AddClaimedNormalReward(3);
  pass.AddClaimedNormalReward(3);
  pass.AddPostEventGoldenReward(1);
  pass.AddPostEventGoldenReward(1);
  EXPECT_EQ(pass.SeasonPassClaimedNormalRewards(), (std::vector<int>{3}));
  EXPECT_EQ(pass.SeasonPassPostEventGoldenRewards(), (std::vector<int>{1}));
  // Four calls leave two writes. The first 3 and the first 1 are each saved, while their repeats
  // are dropped before a save happens.
  EXPECT_EQ(WritesOf("SeasonPassData"), 2u);
}

TEST_F(PassDataTest, TheTotalsAcceptEachStepOnceAlsoAcrossRestarts) {
  SeasonPassData& pass = *manager->SeasonPassData;
  EXPECT_TRUE(pass.AddToTotalClaimedGoldenRewards(5));
  // Taken after the first accepted step, so the comparison below covers only what the refused
  // repeat does to the stored text.
  const std::string stored = Stored("SeasonPassData");
  EXPECT_FALSE(pass.AddToTotalClaimedGoldenRewards(5));
  EXPECT_EQ(Stored("SeasonPassData"), stored) << "a refused step saves nothing";
  EXPECT_TRUE(pass.AddToTotalClaimedNormalRewards(5)) << "the two totals are apart";

  RestartGame();
  // The pass is fetched from the manager again, so the refusal of 5 must come from the stored list
  // and not from anything remembered before the restart.
  SeasonPassData& restarted = *manager->SeasonPassData;
  EXPECT_FALSE(restarted.AddToTotalClaimedGoldenRewards(5));
  EXPECT_TRUE(restarted.AddToTotalClaimedGoldenRewards(6));
  EXPECT_EQ(restarted.SeasonPassTotalClaimedGoldenRewards(), (std::vector<int>{5, 6}));

  // Setting a total list replaces what the membership test knows.
  restarted.SetSeasonPassTotalClaimedGoldenRewards({});
  // Step 5 was refused just above and is accepted here. If the setter emptied only the list, the
  // membership test would still know 5 and return false.
  EXPECT_TRUE(restarted.AddToTotalClaimedGoldenRewards(5));
}

TEST_F(PassDataTest, TheTotalsFollowAModelReadFromTheServer) {
  SeasonPassData& pass = *manager->SeasonPassData;
  EXPECT_TRUE(pass.AddToTotalClaimedNormalRewards(1));
  // The server model holds only 4, while the local one holds only 1. After the read, 4 counts as
  // claimed and 1 is new again, so adding 1 appends it and the list becomes 4, 1.
  server.documents["SeasonPassData"] = R"({"totalClaimedNormalRewards":[4]})";
  ASSERT_TRUE(pass.ReadDataFromServer().IsCompletedSuccessfully());
  EXPECT_FALSE(pass.AddToTotalClaimedNormalRewards(4));
  EXPECT_TRUE(pass.AddToTotalClaimedNormalRewards(1));
  EXPECT_EQ(pass.SeasonPassTotalClaimedNormalRewards(), (std::vector<int>{4, 1}));
}

TEST_F(PassDataTest, TheHintedItemsNeverStayBelowTheSubmittedOnes) {
  struct Case {
    int hinted;
    int submitted;
    int hintedAfter;
    std::size_t saves;
  };
  // With 7 hinted and 12 submitted, the hinted number is raised to 12 and that costs a second
  // save. With 15 hinted it stays at 15, and with both at 12 nothing needs raising, so one save is
  // enough.
  const std::vector<Case> cases = {{7, 12, 12, 2}, {15, 12, 15, 1}, {12, 12, 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hinted);
    SeasonPassData& pass = *manager->SeasonPassData;
    pass.SetSeasonPassLastHintedCollectedItems(c.hinted);
    // Counted after the hinted setter, so the difference below holds only the writes of the
    // submitted setter. The same pass serves all the cases.
    const std::size_t writes = WritesOf("SeasonPassData");
    pass.SetSeasonPassLastSubmittedCollectedItems(c.submitted);
    EXPECT_EQ(pass.SeasonPassLastSubmittedCollectedItems(), c.submitted);
    EXPECT_EQ(pass.SeasonPassLastHintedCollectedItems(), c.hintedAfter);
    EXPECT_EQ(WritesOf("SeasonPassData") - writes, c.saves);
  }
}

TEST_F(PassDataTest, TheGoldenTicketTellsItsListenersOnEveryPurchase) {
  SeasonPassData& pass = *manager->SeasonPassData;
  int purchases = 0;
  const auto id = pass.IsGoldenTicketPurchased.Add([&] {
    ++purchases;
    // The listener runs ahead of the save of the same call, so the first purchase sees 0 writes
    // and the second sees 1.
    EXPECT_EQ(WritesOf("SeasonPassData"), static_cast<std::size_t>(purchases - 1)) << "told before the save";
  });
  pass.SetIsSeasonPassGoldenTicketPurchased(true);
  pass.SetIsSeasonPassGoldenTicketPurchased(true);
  pass.SetIsSeasonPassGoldenTicketPurchased(false);
  EXPECT_EQ(purchases, 2);
  // The call with false is saved like the others but does not reach the listener, hence 3 writes
  // against 2 purchases.
  EXPECT_EQ(WritesOf("SeasonPassData"), 3u);
  pass.IsGoldenTicketPurchased.Remove(id);
  pass.SetIsSeasonPassGoldenTicketPurchased(true);
  EXPECT_EQ(purchases, 2);
}

TEST_F(PassDataTest, PostActiveAlwaysNotifiesAndANegativePackIsRefused) {
  RewardPassData& pass = *manager->RewardPassData;
  std::vector<bool> notified;
  auto subscription =
      pass.IsSeasonPassPostActiveRx.SubscribeToChanges([&](const bool& value) { notified.push_back(value); });
  // The flag is already false on a new pass, yet setting it to false is still notified.
  // Subscribing itself delivers nothing, or the list would start with an extra entry.
  pass.SetIsSeasonPassPostActive(false);
  pass.SetIsSeasonPassPostActive(true);
  EXPECT_EQ(notified, (std::vector<bool>{false, true}));

  pass.SetSeasPassPackNumber(3);
  const std::string stored = Stored("RewardPassData");
  pass.SetSeasPassPackNumber(-1);
  EXPECT_EQ(pass.SeasPassPackNumber(), 3);
  EXPECT_EQ(Stored("RewardPassData"), stored);
  // Zero is the lowest number accepted: -1 left both the value and the stored text as they were,
  // while 0 replaces the 3.
  pass.SetSeasPassPackNumber(0);
  EXPECT_EQ(pass.SeasPassPackNumber(), 0);
}

TEST_F(PassDataTest, TheTwoPassesNeverShareState) {
  // The reward pass already has stored text before anything is changed, so a change to the season
  // pass that leaked into it would show up as a difference.
  const std::string rewardPass = Stored("RewardPassData");
  SeasonPassData& season = *manager->SeasonPassData;
  season.SetSeasonPassStep(8);
  season.AddClaimedGoldenReward(2);
  season.SetCohortIndices({SeasonPassProgressionConfig{"B", true, 1, 2}});
  EXPECT_EQ(Stored("RewardPassData"), rewardPass);
  EXPECT_EQ(manager->RewardPassData->SeasonPassStep(), 0);

  RestartGame();
  ASSERT_EQ(manager->SeasonPassData->CohortIndices().size(), 1u);
  EXPECT_EQ(manager->SeasonPassData->CohortIndices()[0].cohort, "B");
  EXPECT_EQ(manager->SeasonPassData->CohortIndices()[0].rewardListIndex, 2);
  EXPECT_TRUE(manager->RewardPassData->CohortIndices().empty());
}

}  // namespace
}  // namespace tilvane::storage
