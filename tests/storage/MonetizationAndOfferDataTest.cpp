// The piggy bank, installment offer, lucky bet, double coin, endless treasure, prize in box, personal
// offers and sponsoring data.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/BinaryDate.h"
#include "storage/MonetizationEventsData.h"
#include "storage/OfferData.h"
#include "storage/RecordJson.h"
#include "storage/SponsoringData.h"

namespace tilvane::storage {
namespace {

using app::ResourceType;
using MonetizationAndOfferDataTest = DataObjectsTest;

TEST_F(MonetizationAndOfferDataTest, FirstStartDatesThePrizeInBoxTwoDaysBackAndTheInstallmentsNow) {
  MonetizationEventsData& data = *manager->MonetizationEventsData;
  EXPECT_EQ(data.LastFreePrizeInBoxLocalTime(), BinaryDate::LocalNow(2 * BinaryDate::Day));
  EXPECT_EQ(data.LastPaymentReceivedTime(), BinaryDate::LocalNow());
  // Both installment times start at the same moment, so no time lies between them on a new model.
  EXPECT_EQ(data.InstallmentsFinishTime(), data.LastPaymentReceivedTime());
  EXPECT_EQ(data.PiggyBankCoin(), 0);
  EXPECT_EQ(data.PiggyBankTotalPurchasedCount(), 0);
  EXPECT_FALSE(data.IsPiggyBankIntroShown());
}

TEST_F(MonetizationAndOfferDataTest, PiggyBankSettersRefuseValuesOutOfTheirRange) {
  MonetizationEventsData& data = *manager->MonetizationEventsData;
  // Valid values come first, so that a refused call has something other than the defaults to leave
  // in place.
  data.SetPiggyBankCoin(40);
  data.SetPiggyBankTotalPurchasedCount(2);
  // One call and what must hold after it: stored tells whether the call may change the local text
  // and write to the server, coin and count are the values the object must then have.
  struct Case {
    const char* what;
    std::function<void()> set;
    bool stored;
    int coin;
    int count;
  };
  // The rows run in order on one object, so each expects what the earlier ones left: once 0 coins
  // are stored, the later rows expect 0 and not 40. Coins may be 0 but not negative. The purchase
  // count must be at least 1, although a new model starts at 0.
  const std::vector<Case> cases = {
      {"coins -5", [&] { data.SetPiggyBankCoin(-5); }, false, 40, 2},
      {"coins 0", [&] { data.SetPiggyBankCoin(0); }, true, 0, 2},
      {"purchase count 0", [&] { data.SetPiggyBankTotalPurchasedCount(0); }, false, 0, 2},
      {"purchase count -1", [&] { data.SetPiggyBankTotalPurchasedCount(-1); }, false, 0, 2},
      {"purchase count 1", [&] { data.SetPiggyBankTotalPurchasedCount(1); }, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both marks are taken anew for each row, so a row is judged by its own call only.
    const std::string before = Stored("MonetizationEventsData");
    const std::size_t writes = server.writes.size();
    c.set();
    EXPECT_EQ(Stored("MonetizationEventsData") != before, c.stored);
    EXPECT_EQ(server.writes.size() - writes, c.stored ? 1u : 0u);
    EXPECT_EQ(data.PiggyBankCoin(), c.coin);
    EXPECT_EQ(data.PiggyBankTotalPurchasedCount(), c.count);
  }
}

TEST_F(MonetizationAndOfferDataTest, EveryAssignmentOfThePiggyBankIntroNotifies) {
  MonetizationEventsData& data = *manager->MonetizationEventsData;
  std::vector<bool> notified;
  auto subscription =
      data.IsPiggyBankIntroShownRx.SubscribeToChanges([&](const bool& shown) { notified.push_back(shown); });
  // A new model already holds false, yet this assignment is told too. HasDailyRewardRx of
  // RewardData differs: it tells on change only.
  data.SetIsPiggyBankIntroShown(false);
  data.SetIsPiggyBankIntroShown(true);
  EXPECT_EQ(notified, (std::vector<bool>{false, true}));
  RestartGame();
  EXPECT_TRUE(manager->MonetizationEventsData->IsPiggyBankIntroShown());
}

TEST_F(MonetizationAndOfferDataTest, UpdatingConditionDataGivesEveryOfferTypeARecord) {
  OfferData& offers = *manager->OfferData;
  std::vector<OfferType> seen;
  // The updater gets a copy of a record and returns the one to store. It is not told the offer
  // type, so seen serves only to count the calls and None is a filler.
  offers.UpdateOfferConditionData([&](OfferConditionData record) {
    seen.push_back(OfferType::None);
    // Writes the number of the call into the record, from 1 to 6, so that the order of the calls
    // can be read back after the restart.
    record.lastShopRegretCount = static_cast<int>(seen.size());
    return record;
  });
  EXPECT_EQ(seen.size(), 6u) << "None included";
  EXPECT_EQ(WritesOf("OfferData"), 1u) << "saved once";

  RestartGame();
  // The stored text is parsed directly because a lookup by type would hide the order of the pairs.
  const auto stored = FromJsonText<OfferDataModel>(Stored("OfferData"));
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->offerConditionData.pairs.size(), 6u);
  for (int type = 0; type < 6; ++type) {
    EXPECT_EQ(stored->offerConditionData.pairs[type].key, static_cast<OfferType>(type));
    // Type 0 was updated by the first call and holds 1, type 5 by the sixth and holds 6.
    EXPECT_EQ(manager->OfferData->GetOfferConditionData(static_cast<OfferType>(type)).lastShopRegretCount, type + 1)
        << "in ascending order of type";
  }
}

TEST_F(MonetizationAndOfferDataTest, AnUpdaterThatThrowsStoresNothing) {
  OfferData& offers = *manager->OfferData;
  // Puts counts into the records first, so the comparison below also covers data that was there
  // before the update.
  offers.SubmitResourceBuyRegret(ResourceType::Coin, true);
  const std::string before = Stored("OfferData");
  int calls = 0;
  EXPECT_THROW(offers.UpdateOfferConditionData([&](OfferConditionData record) {
    // The third call throws when two records have already been returned with 9. The update has to
    // take effect for all types or for none.
    if (++calls == 3) throw std::runtime_error("bad offer condition");
    record.lastShopRegretCount = 9;
    return record;
  }),
               std::runtime_error);
  EXPECT_EQ(Stored("OfferData"), before);
  // None is type 0 and comes first, so its updated record was ready before the throw; the 0 shows
  // that it was not kept.
  EXPECT_EQ(offers.GetOfferConditionData(OfferType::None).lastShopRegretCount, 0) << "the model is as it was";
}

TEST_F(MonetizationAndOfferDataTest, CoinRegretsCountUpInEveryOfferTypeAndAFalseOneClearsThem) {
  OfferData& offers = *manager->OfferData;
  // Gives -1 for a missing entry, so that the last check tells a count set to 0 from an entry that
  // was removed.
  auto regrets = [&](OfferType type) {
    const auto counts = offers.GetOfferConditionData(type).lastResourceBuyRegretCounts.ToDictionary();
    const auto found = counts.find(ResourceType::Coin);
    return found == counts.end() ? -1 : found->second;
  };
  offers.SubmitResourceBuyRegret(ResourceType::Coin, true);
  offers.SubmitResourceBuyRegret(ResourceType::Coin, true);
  for (int type = 0; type < 6; ++type) EXPECT_EQ(regrets(static_cast<OfferType>(type)), 2) << type;
  offers.SubmitResourceBuyRegret(ResourceType::Coin, false);
  for (int type = 0; type < 6; ++type) EXPECT_EQ(regrets(static_cast<OfferType>(type)), 0) << type;
}

TEST_F(MonetizationAndOfferDataTest, ARegretCountAtTheTopOfItsRangeStaysThere) {
  // A count as a server copy or an edited save may hold it.
  server.documents["OfferData"] =
      R"({"offerConditionData":{"pairs":[{"key":0,"value":{"lastResourceBuyRegretCounts":{"pairs":[{"key":1,"value":2147483647}]}}}]}})";
  ASSERT_TRUE(manager->OfferData->ReadDataFromServer().IsCompletedSuccessfully());
  OfferData& offers = *manager->OfferData;
  // One more would overflow a signed int, which is undefined behaviour in C++, so the count for
  // None must stay at 2147483647. The same call takes Starter, which had no count, to 1.
  offers.SubmitResourceBuyRegret(ResourceType::Coin, true);
  auto coinRegrets = [&](OfferType type) {
    return offers.GetOfferConditionData(type).lastResourceBuyRegretCounts.ToDictionary().at(ResourceType::Coin);
  };
  EXPECT_EQ(coinRegrets(OfferType::None), 2147483647);
  EXPECT_EQ(coinRegrets(OfferType::Starter), 1);
}

TEST_F(MonetizationAndOfferDataTest, ResettingConditionDataDropsOneTypeButNeverNone) {
  OfferData& offers = *manager->OfferData;
  // Gives a coin count to every offer type, so that a dropped record can be told from one that was
  // kept.
  offers.SubmitResourceBuyRegret(ResourceType::Coin, true);
  const std::string before = Stored("OfferData");
  // A reset of None is ignored, and the equal text shows that its counts stay.
  offers.ResetOfferConditionData(OfferType::None);
  EXPECT_EQ(Stored("OfferData"), before);

  offers.ResetOfferConditionData(OfferType::Special);
  // A type whose record was dropped can still be read and gives one without counts, while Starter
  // keeps its own.
  EXPECT_TRUE(offers.GetOfferConditionData(OfferType::Special).lastResourceBuyRegretCounts.pairs.empty());
  EXPECT_FALSE(offers.GetOfferConditionData(OfferType::Starter).lastResourceBuyRegretCounts.pairs.empty());
}

TEST_F(MonetizationAndOfferDataTest, ADictionaryReadIsACopyUntilItIsSetBack) {
  OfferData& offers = *manager->OfferData;
  const std::string before = Stored("OfferData");
  auto purchases = offers.LastOfferPurchases();
  // The entry goes into the local map alone: neither the stored text nor a fresh read of the
  // object has it.
  purchases[OfferType::Double] = 638'000'000'000'000'000;
  EXPECT_EQ(Stored("OfferData"), before);
  EXPECT_TRUE(offers.LastOfferPurchases().empty());

  // Replaces the whole dictionary and saves it, so a caller that wants to add an entry has to
  // start from the map it has read.
  offers.SetLastOfferPurchases(purchases);
  RestartGame();
  EXPECT_EQ(manager->OfferData->LastOfferPurchases(), purchases);
}

TEST_F(MonetizationAndOfferDataTest, OfferConfigurationsAreKeptExactlyAsGiven) {
  // The offer's own configuration record, whatever fields it has.
  const std::string config =
      R"({"titles":[{"placement":2,"title":"Weekend","localizedTitle":{"entries":[{"text":"آخر هفته","language":3}]}}],)"
      R"("commonConfig":{"packages":{"segments":[0.5,2],"items":[{"sku":"pack_3","price":1.99}]}}})";
  RemoteActiveOfferData active;
  // The configuration is held as raw text and compared as text after the restart, so the order of
  // its keys and the form of numbers such as 0.5 and 1.99 must not change.
  active.offer.json = config;
  active.number = 7;
  manager->OfferData->SetRemoteActiveOffers({{OfferType::Special, active}});
  LocalOfferConfig local;
  // An empty list and a null must survive as well; leaving out null members would change the text.
  local.json = R"({"titles":[],"commonConfig":{"packages":null}})";
  manager->OfferData->SetLocalActiveOffers({{OfferType::Starter, local}});

  RestartGame();
  const auto remote = manager->OfferData->RemoteActiveOffers();
  ASSERT_EQ(remote.count(OfferType::Special), 1u);
  EXPECT_EQ(remote.at(OfferType::Special).offer.json, config);
  EXPECT_EQ(remote.at(OfferType::Special).number, 7);
  EXPECT_EQ(manager->OfferData->LocalActiveOffers().at(OfferType::Starter).json, local.json);
  // Inside a JSON string the quotes would be escaped, so finding the bare keys proves the nesting.
  EXPECT_NE(Stored("OfferData").find(R"("commonConfig":{"packages":{"segments")"), std::string::npos)
      << "stored as the nested record, not as a text";
}

TEST_F(MonetizationAndOfferDataTest, SponsoredIdsAppendWithRepeatsAndClear) {
  SponsoringData& sponsoring = *manager->SponsoringData;
  sponsoring.AddSponsoringMapObjectClaimedId(4);
  sponsoring.AddSponsoringMapObjectClaimedId(4);
  // Remote tasks and lucky wheel remote tasks have separate lists of seen ids: 9 goes into the
  // first, 2 into the second.
  sponsoring.AddRemoteTaskSeenId(9);
  sponsoring.AddLuckyWheelRemoteTaskSeenId(2);
  sponsoring.SetSponsoringEventActivations({{"spring-cola", 638'000'000'000'000'000}});
  // Five calls make five writes, the repeated claim of id 4 included.
  EXPECT_EQ(WritesOf("SponsoringData"), 5u);

  RestartGame();
  SponsoringData& restarted = *manager->SponsoringData;
  EXPECT_EQ(restarted.SponsoringMapObjectClaimedIds(), (std::vector<int>{4, 4}));
  EXPECT_EQ(restarted.RemoteTasksSeenIds(), (std::vector<int>{9}));
  EXPECT_EQ(restarted.SponsoringEventActivations().at("spring-cola"), 638'000'000'000'000'000);
  // Each clear empties one list, so all three calls are needed to forget the claimed and seen ids.
  restarted.ClearSponsoringMapObjectClaimedId();
  restarted.ClearRemoteTaskSeenId();
  restarted.ClearLuckyWheelRemoteTaskSeenId();
  EXPECT_TRUE(restarted.SponsoringMapObjectClaimedIds().empty());
  EXPECT_TRUE(restarted.RemoteTasksSeenIds().empty());
  EXPECT_TRUE(restarted.LuckyWheelRemoteTaskSeenIds().empty());
}

}  // namespace
}  // namespace tilvane::storage
