// The chain offer, progressive discount, missions, decorative-items, parrot, cat, rocket cannon and
// fashion-game event data.
#include <gtest/gtest.h>

#include <vector>

#include "DataObjectsTest.h"
#include "storage/BinaryDate.h"
#include "storage/LiveOpsData.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::storage {
namespace {

using LiveOpsAndProgressionDataTest = DataObjectsTest;

TEST_F(LiveOpsAndProgressionDataTest, FirstStartGivesTheCatEventItsFlowersAndTheChainOfferNoPack) {
  // Taken before the clock moves, so that the stored times can be measured against the first start
  // even after the restart.
  const std::int64_t created = BinaryDate::LocalNow();
  ProgressionEventsData& progression = *manager->ProgressionEventsData;
  EXPECT_EQ(progression.CatEventStep(), 1);
  EXPECT_EQ(progression.CatEventLevelPack(), 1);
  EXPECT_EQ(progression.CatEventFlowers(), 3);
  EXPECT_EQ(progression.CatEventAttempts(), 1);
  // The flowers began recharging one day before the model was made.
  EXPECT_EQ(progression.CatEventFlowersChargeStartTime(), BinaryDate::LocalNow(BinaryDate::Day));
  // The DateTime object kept beside the binary number must give the same moment; measured in
  // ticks, it lies exactly one day before the first start.
  EXPECT_EQ(BinaryDate::ToDateTime(created).Ticks - progression.CatEventFlowersChargeStartTimeObject.Ticks,
            BinaryDate::Day);
  // The model already holds 3 flowers, but the reactive value stays at 0 until SetCatEventFlowers
  // runs. Code that needs the count at startup has to ask CatEventFlowers().
  EXPECT_EQ(progression.CatEventFlowersRx.Value(), 0) << "follows assignments only";
  EXPECT_EQ(progression.ParrotStep(), 0);

  LiveOpsData& liveOps = *manager->LiveOpsData;
  EXPECT_EQ(liveOps.ChainOfferCurrentPack(), -1);
  EXPECT_TRUE(liveOps.PurchasedChainOfferCardsTypes().empty());
  EXPECT_EQ(liveOps.MissionStepStartTime(), app::DateTime::Now().Ticks) << "local ticks, not the binary form";

  // A later start reads the stored times back instead of taking new ones.
  harness.Clock().AdvanceSeconds(3 * 3600);
  // Three hours have passed by now. Had the restart taken new start times, the flowers' time would
  // be three hours later than expected and the mission time would equal the current one.
  RestartGame();
  EXPECT_EQ(manager->ProgressionEventsData->CatEventFlowersChargeStartTimeObject.Ticks,
            BinaryDate::ToDateTime(created).Ticks - BinaryDate::Day);
  EXPECT_NE(manager->LiveOpsData->MissionStepStartTime(), app::DateTime::Now().Ticks);
}

TEST_F(LiveOpsAndProgressionDataTest, EveryAssignmentOfTheFlowersNotifiesAndSaves) {
  ProgressionEventsData& progression = *manager->ProgressionEventsData;
  std::vector<int> notified;
  auto subscription =
      progression.CatEventFlowersRx.SubscribeToChanges([&](const int& flowers) { notified.push_back(flowers); });

  // A new model has 3 flowers, so the first two assignments leave the count as it is. There is no
  // early return for an equal value here, unlike in NLData::SetTickets.
  for (const int flowers : {3, 3, 2}) progression.SetCatEventFlowers(flowers);

  EXPECT_EQ(notified, (std::vector<int>{3, 3, 2})) << "an unchanged count is told too";
  EXPECT_EQ(WritesOf("ProgressionEventsData"), 3u);
  RestartGame();
  EXPECT_EQ(manager->ProgressionEventsData->CatEventFlowers(), 2);
}

TEST_F(LiveOpsAndProgressionDataTest, TheRechargeStartKeepsItsDateWithIt) {
  ProgressionEventsData& progression = *manager->ProgressionEventsData;
  // The binary form carries the kind along with the time, so the test compares the Ticks of the
  // DateTime object and not the raw number given to the setter.
  const app::DateTime start = app::DateTime::Create(2025, 12, 30, 8, 15, 0, app::DateTimeKind::Local);
  progression.SetCatEventFlowersChargeStartTime(start.ToBinary());
  EXPECT_EQ(progression.CatEventFlowersChargeStartTimeObject.Ticks, start.Ticks);
  // The object must follow the number on both paths: at once when it is set, and again when the
  // data is loaded.
  RestartGame();
  EXPECT_EQ(manager->ProgressionEventsData->CatEventFlowersChargeStartTimeObject.Ticks, start.Ticks);
}

TEST_F(LiveOpsAndProgressionDataTest, ACardKindBoughtTwiceIsKeptTwice) {
  // The list is appended to without a search for the kind, and each call saves, so two equal cards
  // make two entries and two writes.
  manager->LiveOpsData->AddPurchasedChainOfferCardsTypes(ChainOfferCardType::Gold);
  manager->LiveOpsData->AddPurchasedChainOfferCardsTypes(ChainOfferCardType::Gold);
  EXPECT_EQ(WritesOf("LiveOpsData"), 2u);
  RestartGame();
  EXPECT_EQ(manager->LiveOpsData->PurchasedChainOfferCardsTypes(),
            (std::vector<ChainOfferCardType>{ChainOfferCardType::Gold, ChainOfferCardType::Gold}));
}

TEST_F(LiveOpsAndProgressionDataTest, EventRecordsAreStoredNestedAndChangedInPlaceUntilTheNextSave) {
  live_events::LiveEventServerData schedule;
  schedule.number = 12;
  schedule.isLive = true;
  schedule.endTime = 1'767'312'000;
  manager->ProgressionEventsData->SetParrotLiveEventServerData(schedule);
  // A change through the getter is the model's own, stored by the next save of the object.
  manager->ProgressionEventsData->ParrotLiveEventClientData().isActive = true;
  const std::string before = Stored("ProgressionEventsData");
  // SetParrotStep saves the whole object, so it also stores the isActive change above, which no
  // setter has announced.
  manager->ProgressionEventsData->SetParrotStep(4);
  EXPECT_NE(Stored("ProgressionEventsData"), before);

  RestartGame();
  // The whole record is compared, so a field lost in storage fails the test whenever its value
  // differs from the default.
  EXPECT_EQ(manager->ProgressionEventsData->ParrotLiveEventServerData(), schedule);
  EXPECT_TRUE(manager->ProgressionEventsData->ParrotLiveEventClientData().isActive);
  EXPECT_EQ(manager->ProgressionEventsData->ParrotStep(), 4);
}

}  // namespace
}  // namespace tilvane::storage
