/*
 * Checks the data objects for the map and for the services around the game: what a new model
 * holds, which setters save, and what comes back after a restart. The tests reach the objects
 * through the fixture's manager. A setter changes the model and then stores it locally, also
 * mirrors it to the server, or leaves it for the next save; Stored shows the local text, while
 * WritesOf and server.writes show the mirrored ones. RestartGame loads the objects again, so a
 * value found after it must have been saved. Checks on times rely on the harness clock, which a
 * test moves by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/AdNetworkData.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/AnalyticsData.h"
#include "storage/CacheManagerData.h"
#include "storage/MetaGameData.h"
#include "storage/NetworkData.h"
#include "storage/RecordJson.h"
#include "storage/RewardData.h"
#include "storage/TasksData.h"

namespace tilvane::storage {
namespace {

using MapDataTest = DataObjectsTest;
using ServiceDataTest = DataObjectsTest;

// Gives the local time the given number of ticks ago, in the binary form that the data objects
// store. The kind is set to Local because the binary form carries it, and the expected numbers
// must match the stored ones exactly.
std::int64_t LocalNowMinus(std::int64_t ticks) {
  const app::DateTime now = app::DateTime::Now();
  return app::DateTime{now.Ticks - ticks, app::DateTimeKind::Local}.ToBinary();
}

TEST_F(MapDataTest, TasksUpToTheLastDoneOrListedOutOfOrderAreDone) {
  TasksData& tasks = *manager->TasksData;
  // A new model counts -3 as done but not 0, so its last done number lies somewhere from -3 to -1.
  EXPECT_FALSE(tasks.IsTaskDone(0));
  EXPECT_TRUE(tasks.IsTaskDone(-3));
  EXPECT_TRUE(tasks.IsTaskDone(-10));

  tasks.SetLastDoneTaskNumber(10);
  tasks.AddOutOfOrderTask(14);
  struct Case {
    int task;
    bool done;
  };
  // With 10 as the last done task and 14 listed, 9 and 10 are done by the limit and 14 by the
  // list. 11 shows that a listed task does not make the lower ones done, and 15 is covered by
  // neither.
  for (const auto& c : std::vector<Case>{{10, true}, {14, true}, {11, false}, {9, true}, {15, false}}) {
    EXPECT_EQ(tasks.IsTaskDone(c.task), c.done) << c.task;
  }
  tasks.RemoveOutOfOrderDoneTask(14);
  EXPECT_FALSE(tasks.IsTaskDone(14));

  tasks.AddIncompleteTask(12);
  EXPECT_TRUE(tasks.IsTaskIncomplete(12));
  tasks.RemoveIncompleteTask(12);
  EXPECT_FALSE(tasks.IsTaskIncomplete(12));
}

TEST_F(MapDataTest, TaskListSettersWaitForTheNextSave) {
  manager->TasksData->SetOutOfOrderDoneTasks({20, 21});
  // Nothing went to the server, and the restart below shows that local storage did not get the
  // list either.
  EXPECT_EQ(WritesOf("TasksData"), 0u);
  RestartGame();
  EXPECT_TRUE(manager->TasksData->OutOfOrderDoneTasks().empty());
  // The restart dropped the list, so it is set again. This time the next setter saves the whole
  // object and takes the list along.
  manager->TasksData->SetOutOfOrderDoneTasks({20, 21});
  manager->TasksData->SetLastOpenedRewardBoxTaskNumber(3);
  RestartGame();
  EXPECT_TRUE(manager->TasksData->IsTaskDone(21));
}

TEST_F(MapDataTest, ObjectVariationsKeepOneRecordPerObject) {
  MetaGameData& meta = *manager->MetaGameData;
  EXPECT_EQ(meta.GetObjectVariation("Fountain"), 0);
  EXPECT_FALSE(meta.HasObjectVariation("Fountain"));
  meta.SetObjectVariation("Fountain", 2);
  meta.SetObjectVariation("Fountain", 3);
  meta.SetObjectVariation("fountain", 1);  // names compare exactly
  ASSERT_EQ(meta.ObjectVariations().size(), 2u);
  EXPECT_EQ(meta.GetObjectVariation("Fountain"), 3);
  ASSERT_NE(meta.GetObjectVariationData("fountain"), nullptr);
  EXPECT_EQ(meta.GetObjectVariationData("fountain")->variation, 1);
  // For a name with no record this lookup gives null, where GetObjectVariation gives 0, so callers
  // have to test the pointer.
  EXPECT_EQ(meta.GetObjectVariationData("Bench"), nullptr);

  meta.AddRedesignCardId(4);
  // Adding the card raised this flag. Removing the card does not lower it, as the check after the
  // restart shows.
  EXPECT_TRUE(meta.IsNewCardUnlocked());
  EXPECT_TRUE(meta.HasRedesignCard(4));
  meta.RemoveRedesignCardId(4);
  EXPECT_FALSE(meta.HasRedesignCard(4));
  EXPECT_EQ(meta.RetrieveHintUseFreePowerUp(), app::PowerUpType::None);

  RestartGame();
  EXPECT_EQ(manager->MetaGameData->GetObjectVariation("Fountain"), 3);
  EXPECT_TRUE(manager->MetaGameData->IsNewCardUnlocked());
}

TEST_F(MapDataTest, NewRewardModelLiesInThePast) {
  const RewardData& reward = *manager->RewardData;
  EXPECT_TRUE(reward.HasFreeLuckyWheel());
  EXPECT_FALSE(reward.HasAdLuckyWheel());
  EXPECT_EQ(reward.LastTaskListAdTime(), LocalNowMinus(app::DateTime::TicksPerDay));
  // The server time of the free wheel starts at now while its local time starts two days back, so
  // the two are not interchangeable on a new model.
  EXPECT_EQ(reward.LastFreeWheelServerTime(), LocalNowMinus(0));
  EXPECT_EQ(reward.LastFreeWheelLocalTime(), LocalNowMinus(2 * app::DateTime::TicksPerDay));
  EXPECT_EQ(reward.LastAdWheelLocalTime(), LocalNowMinus(2 * app::DateTime::TicksPerDay));
  // Only a bound is tested: the time must lie more than 364 days back, whatever its exact start.
  EXPECT_LT(reward.LastHudButtonSponsoringRewardTime(), LocalNowMinus(364 * app::DateTime::TicksPerDay));
}

TEST_F(MapDataTest, DailyRewardFlagReachesTheServerWithTheNextMirroredSave) {
  RewardData& reward = *manager->RewardData;
  std::vector<bool> seen;
  auto subscription = reward.HasDailyRewardRx.SubscribeToChanges([&](const bool& value) { seen.push_back(value); });
  reward.SetHasDailyReward(true);
  reward.SetHasDailyReward(true);
  EXPECT_EQ(seen, (std::vector<bool>{true})) << "told on change only";
  // The flag is in local storage but not yet on the server, so until another setter mirrors the
  // object the two copies differ.
  EXPECT_EQ(WritesOf("RewardData"), 0u);
  EXPECT_TRUE(FromJsonText<RewardDataModel>(Stored("RewardData"))->HasDailyReward) << "saved locally";

  int rubika = 0;
  reward.OnReceivedRubikaReward.Add([&] { ++rubika; });
  reward.SetHasReceivedRubikaReward(true);
  EXPECT_EQ(rubika, 1);
  ASSERT_EQ(WritesOf("RewardData"), 1u);
  // This write came from the Rubika setter, but it holds the whole model as JSON, so the daily
  // reward flag travels with it.
  EXPECT_TRUE(FromJsonText<RewardDataModel>(server.writes.back().item.JsonValue)->HasDailyReward);
}

TEST_F(ServiceDataTest, NewAdZoneRecordCountsAsUsedTenDaysAgo) {
  AdNetworkData& ads = *manager->AdNetworkData;
  // The start value lies one second more than ten days back, so an expectation of exactly ten days
  // would fail.
  const std::int64_t expected = LocalNowMinus(10 * app::DateTime::TicksPerDay + app::DateTime::TicksPerSecond);
  EXPECT_EQ(ads.FreeLife().lastUsedTime, expected);
  EXPECT_EQ(ads.FreeLife().usedInADayCount, 0);
  EXPECT_EQ(ads.LastAdStageResetDateTime().Ticks, 0);
}

TEST_F(ServiceDataTest, AdZonesMapToTheirRecords) {
  AdNetworkData& ads = *manager->AdNetworkData;
  struct Case {
    AdZone zone;
    // A reference, so that the address taken below is that of the record inside the data object
    // and not of a copy.
    AdZoneData& record;
  };
  const std::vector<Case> cases = {
      {AdZone::FreeLife, ads.FreeLife()},
      {AdZone::FreeRainbow, ads.FreeRainbow()},
      {AdZone::FreeGem, ads.FreeGem()},
      {AdZone::ExtraMove, ads.ExtraMove()},
      {AdZone::PreLevelExtraMove, ads.PreLevelExtraMove()},
      {AdZone::ExtraGem, ads.ExtraGem()},
      {AdZone::LuckyWheel, ads.LuckyWheel()},
      {AdZone::TaskListRewarded, ads.TaskListRewarded()},
      {AdZone::TaskListNativeBanner, ads.TaskListNative()},
  };
  // Addresses are compared because new records may hold equal values, and a zone mapped to the
  // wrong record could then pass a comparison by value.
  for (const auto& c : cases) EXPECT_EQ(&ads.GetAdZoneData(c.zone), &c.record) << AdZoneName(c.zone);

  // A bad zone fails in two ways: None with invalid_argument and this exact text, a number outside
  // the enum with out_of_range. EXPECT_THROW cannot look at the message, hence the try block.
  try {
    ads.GetAdZoneData(AdZone::None);
    ADD_FAILURE() << "None was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "AdZone was passed as: None!!!");
  }
  EXPECT_THROW(ads.GetAdZoneData(static_cast<AdZone>(42)), std::out_of_range);

  // GetAdZoneData hands out the record itself, and the setters of the data object change that
  // record and store it, as the restart below shows.
  ads.SetUsedInADayCount(ads.GetAdZoneData(AdZone::ExtraGem), 2);
  ads.SetLastUsedTime(ads.GetAdZoneData(AdZone::ExtraGem), 123);
  RestartGame();
  EXPECT_EQ(manager->AdNetworkData->ExtraGem().usedInADayCount, 2);
  EXPECT_EQ(manager->AdNetworkData->ExtraGem().lastUsedTime, 123);
  EXPECT_TRUE(server.writes.empty()) << "advert data is local";
}

TEST_F(ServiceDataTest, AdStagesResetOncePerUtcDay) {
  // Late in the UTC day, already the next day in the local zone: the UTC date decides.
  harness.Clock().SetUnixSeconds(1767225600 + 22 * 3600);  // 2026-01-01 22:00 UTC
  // 22:00 UTC plus five hours is 03:00 on 2 January in the local zone.
  harness.Clock().SetLocalOffset(std::chrono::seconds(5 * 3600), "Asia/Tashkent");
  AdNetworkData& ads = *manager->AdNetworkData;

  // The values must differ from 0 and empty before each update, or a reset could not be told from
  // no reset.
  auto useSomeAdverts = [&] {
    ads.SetCurrentAdStage(2);
    ads.SetCurrentAdStageStep(1);
    ads.SetCurrentUsedAdCapacities({{AdNetwork::AdMob, 3}});
  };
  useSomeAdverts();
  ads.UpdateVisitedAdStagesToToday();  // first run: time stamp 0
  EXPECT_EQ(ads.CurrentAdStage(), 0);
  EXPECT_TRUE(ads.CurrentUsedAdCapacities().empty());
  // Day 1 is the UTC date; the local date would already give 2.
  EXPECT_EQ(ads.LastAdStageResetDateTime().Day(), 1);
  EXPECT_EQ(ads.LastAdStageResetDateTime().Kind, app::DateTimeKind::Utc);

  useSomeAdverts();
  harness.Clock().Advance(std::chrono::minutes(90));  // 23:30 UTC, same UTC day
  const std::string before = Stored("AdNetworkData");
  // The UTC day has not changed, so the call must leave the stages alone and save nothing, not
  // even a new time stamp.
  ads.UpdateVisitedAdStagesToToday();
  EXPECT_EQ(ads.CurrentAdStage(), 2);
  EXPECT_EQ(ads.CurrentUsedAdCapacities().at(AdNetwork::AdMob), 3);
  EXPECT_EQ(Stored("AdNetworkData"), before) << "nothing saved";

  harness.Clock().Advance(std::chrono::minutes(60));  // 00:30 UTC, the next day
  // It is now 05:30 on 2 January in the local zone, the same local day as at the first reset. A
  // comparison of local dates would miss this reset.
  ads.UpdateVisitedAdStagesToToday();
  EXPECT_EQ(ads.CurrentAdStage(), 0);
  EXPECT_EQ(ads.CurrentAdStageStep(), 0);
  EXPECT_EQ(ads.LastAdStageResetDateTime().Day(), 2);
}

TEST_F(ServiceDataTest, NewAnalyticsModelHoldsTheExtremesAsStartValues) {
  const AnalyticsData& analytics = *manager->AnalyticsData;
  // The minimum starts at the largest int and the maximum below at the smallest, so a first amount
  // such as 70 compares as both a new minimum and a new maximum. Until then a reader gets these
  // extremes and not a real amount.
  EXPECT_EQ(analytics.UserMinPurchaseAmount(), 2147483647);
  EXPECT_EQ(analytics.MinPurchaseValue(), 2147483647);
  EXPECT_EQ(analytics.UserMaxPurchaseAmount(), -2147483648);
  EXPECT_EQ(analytics.MaxPurchaseValue(), -2147483648);
  EXPECT_EQ(analytics.FirstOpenDate(), -1);
  EXPECT_EQ(analytics.LastPurchasedPackage(), "-");
  EXPECT_EQ(analytics.UserLastPurchaseType(), PackageType::None);

  manager->AnalyticsData->SetPurchaseValue(70);
  manager->AnalyticsData->SetUserPurchaseAmount(30);
  // The argument picks the field: true reads the purchase value, false the user's purchase amount.
  // The different numbers 70 and 30 would expose a swap.
  EXPECT_EQ(manager->AnalyticsData->GetPurchaseAmount(true), 70);
  EXPECT_EQ(manager->AnalyticsData->GetPurchaseAmount(false), 30);
  ASSERT_EQ(WritesOf("AnalyticsData"), 2u);
  EXPECT_TRUE(server.writes.back().syncInGuestMode);
}

TEST_F(ServiceDataTest, StepCountersKeepOneRecordPerStep) {
  AnalyticsClientSideData& counters = *manager->AnalyticsClientSideData;
  counters.IncreaseParrotStepFrequency(3);
  counters.IncreaseParrotStepFrequency(3);
  counters.IncreaseRocketCannonStepFrequency(1);
  RestartGame();
  // Two increases of step 3 make one record with frequency 2, while the rocket cannon steps are
  // counted in a list of their own.
  const auto& parrot = manager->AnalyticsClientSideData->ParrotStepsFrequency();
  ASSERT_EQ(parrot.size(), 1u);
  EXPECT_EQ(parrot[0].step, 3);
  EXPECT_EQ(parrot[0].frequency, 2);
  EXPECT_EQ(manager->AnalyticsClientSideData->RocketCannonStepsFrequency().size(), 1u);
}

// A small configuration record to store and parse. Fields names its members for the JSON code, and
// Self can be const or not, so one function can serve both writing and reading.
struct GeneralConfig {
  int version = 0;
  std::string status;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The order of these calls is the order of the keys in the stored text, which the test below
    // compares exactly.
    field("version", self.version);
    field("status", self.status);
  }
};

TEST_F(ServiceDataTest, StoredConfigurationIsParsedOncePerRun) {
  NetworkData& network = *manager->NetworkData;
  EXPECT_EQ(network.BackendGeneralConfigData<GeneralConfig>(), nullptr);

  network.SetBackendGeneralConfigData(std::optional<GeneralConfig>(GeneralConfig{3, "ok"}));
  ASSERT_NE(network.BackendGeneralConfigData<GeneralConfig>(), nullptr);
  EXPECT_EQ(network.BackendGeneralConfigData<GeneralConfig>()->version, 3);
  // The model keeps the configuration as JSON text inside its own record, apart from the parsed
  // object that the getter returns.
  EXPECT_EQ(network.GetDataModel().backendGeneralConfigData, R"({"version":3,"status":"ok"})");
  EXPECT_TRUE(server.writes.empty()) << "network data is saved locally only";

  RestartGame();
  const GeneralConfig* parsed = manager->NetworkData->BackendGeneralConfigData<GeneralConfig>();
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(parsed->status, "ok");
  // The text changing under it (a server read) does not re-parse within the run.
  manager->GetSecurePlayerPrefs().SetString("NetworkData", R"({"backendGeneralConfigData":"{\"version\":9}"})");
  // Equal pointers, not just equal contents, show that the object parsed first is handed out again
  // although the stored text now says version 9.
  EXPECT_EQ(manager->NetworkData->BackendGeneralConfigData<GeneralConfig>(), parsed);

  // Setting an empty optional drops the parsed object as well as the text, so the getter gives
  // null at once without a restart.
  manager->NetworkData->SetBackendGeneralConfigData(std::optional<GeneralConfig>());
  EXPECT_EQ(manager->NetworkData->BackendGeneralConfigData<GeneralConfig>(), nullptr);
  EXPECT_EQ(manager->NetworkData->GetDataModel().backendGeneralConfigData, "");

  // The outer record is valid JSON and only the configuration text inside it is not. Such a text
  // gives null and no exception.
  manager->GetSecurePlayerPrefs().SetString("NetworkData", R"({"backendCohortConfigData":"not json"})");
  RestartGame();
  EXPECT_EQ(manager->NetworkData->BackendCohortConfigData<GeneralConfig>(), nullptr);
}

TEST_F(ServiceDataTest, CachePathsAndKeyPersist) {
  manager->CacheManagerData->SetEncryptionKey("abcdefgh");
  manager->CacheManagerData->SetUrlToOneSessionPersistentPath({{"https://cdn/a.png", "/tmp/a"}});
  RestartGame();
  EXPECT_EQ(manager->CacheManagerData->EncryptionKey(), "abcdefgh");
  EXPECT_EQ(manager->CacheManagerData->UrlToOneSessionPersistentPath().at("https://cdn/a.png"), "/tmp/a");
  // Both values came back after the restart from local storage alone.
  EXPECT_TRUE(server.writes.empty());
}

}  // namespace
}  // namespace tilvane::storage
