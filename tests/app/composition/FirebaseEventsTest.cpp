// What the analytics service receives from the game's families: milestone wins, adverts and purchases.
#include <string>
#include <vector>

#include "GameRootFixture.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/FirebaseAdNetworkEventEmitter.h"
#include "analytics/FirebaseBusinessEventEmitter.h"
#include "analytics/FirebaseCoreProgressionEventEmitter.h"
#include "analytics/FirebaseEventEmitter.h"
#include "board/model/data/LevelModel.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {
namespace {

using services::AnalyticsEvent;

// The context has already recorded events when a test body begins, so the tests below call Sent
// once and drop its result before the call they are about.
class FirebaseEventsTest : public GameRootFixture {
 protected:
  template <class T>
  T& Get() {
    return root.Container().Resolve<T>();
  }
  // The analytics service's events since the last call.
  std::vector<AnalyticsEvent> Sent() {
    std::vector<AnalyticsEvent> sent;
    const auto& events = Get<services::AnalyticsRecorder>().Events();
    // Starts where the last call stopped. The position then moves to the end of the whole list,
    // past other services' events too, so none is looked at twice.
    for (std::size_t i = _seen; i < events.size(); ++i)
      if (events[i].service == "Analytics") sent.push_back(events[i]);
    _seen = events.size();
    return sent;
  }
  // Throws if the value is not text, so the amounts compared below have to be sent as strings.
  static std::string Text(const AnalyticsEvent& event, const std::string& key) {
    return std::get<std::string>(event.Parameter(key));
  }
  // Tells whether a parameter is there at all, for the check that a field is absent, which reading
  // its value could not express.
  static bool Has(const AnalyticsEvent& event, const std::string& key) {
    for (const auto& [name, value] : event.parameters)
      if (name == key) return true;
    return false;
  }
  analytics::FirebaseEventEmitter& Firebase() { return Get<analytics::FirebaseEventEmitter>(); }

 private:
  // Counts the recorder's events of all services, not just the ones returned. It would be wrong if
  // the recorder's list were ever shortened between two calls.
  std::size_t _seen = 0;
};

TEST_F(FirebaseEventsTest, OnlyMilestoneWinsAreFlaggedWithTheirStarAndCoins) {
  ASSERT_NE(Firebase().CoreProgress, nullptr);
  Sent();
  board::LevelModel level;
  // Level 50 is a milestone and level 51 is not. The same win is reported for both, so only the
  // level number can make the difference.
  level.levelNumber = 50;
  Firebase().CoreProgress->Win(level, 3, 120, CoreLevelContext::Main);
  const std::vector<AnalyticsEvent> won = Sent();
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0].name, "flag_complete_lvl_50");
  // The star is expected as "1" although 3 was passed to Win, while the 120 passed next to it
  // comes through as amount1.
  EXPECT_EQ(Text(won[0], "amount2"), "1");
  EXPECT_EQ(Text(won[0], "amount1"), "120");
  EXPECT_EQ(Text(won[0], "transaction_id"), "0");
  EXPECT_EQ(Text(won[0], "activity_name"), "result_win");

  level.levelNumber = 51;
  Firebase().CoreProgress->Win(level, 3, 120, CoreLevelContext::Main);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FirebaseEventsTest, AnAdvertsBoosterRewardTravelsAsItsItemAndACoinRewardAsItsAmount) {
  // The emitter is found by its class among those bound for advert events, and a null result is
  // turned into a failed assertion outside the lambda.
  auto* adverts = [&]() -> analytics::FirebaseAdNetworkEventEmitter* {
    for (auto* emitter : root.Container().ResolveAll<analytics::IAdNetworkEventEmitter>())
      if (auto* found = dynamic_cast<analytics::FirebaseAdNetworkEventEmitter*>(emitter)) return found;
    return nullptr;
  }();
  ASSERT_NE(adverts, nullptr);
  Sent();
  // The zone and the reward differ on purpose: the advert is in FreeRainbow but pays two hammers.
  // The event has to name the hammer, so the item comes from the reward and not from the zone.
  adverts->OnAdComplete(storage::AdZone::FreeRainbow, {ResourceType::HammerBooster, 2}, storage::AdNetwork::Tapsell);
  adverts->OnAdComplete(storage::AdZone::FreeGem, {ResourceType::Coin, 50}, storage::AdNetwork::Tapsell);
  const std::vector<AnalyticsEvent> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "ad_complete");
  EXPECT_EQ(Text(sent[0], "item_name"), "hammer");
  EXPECT_EQ(Text(sent[0], "amount"), "2");
  EXPECT_EQ(Text(sent[0], "transaction_id"), "0");
  EXPECT_EQ(Text(sent[1], "amount1"), "50");
  EXPECT_FALSE(Has(sent[1], "item_name"));
}

TEST_F(FirebaseEventsTest, APurchaseSendsTheRevenueThenItsItemsAndTheFirstPurchaseFlag) {
  ASSERT_NE(Firebase().Business, nullptr);
  ShopPackage package;
  package.UniqueId = "coins_500";  // a coin package of the shipped shop
  package.SKU = "coins.small";
  package.Price = 100;
  package.Items = {{ResourceType::Coin, 500}, {ResourceType::RainbowPowerUp, 1}, {ResourceType::HandBooster, 2}};
  Sent();
  // The flag is cleared before the purchase so that is_first has to be "true", whatever the stored
  // data held before.
  Get<storage::PlayerPrefsManager>().AnalyticsData->SetIsFirstPurchaseDone(false);
  Firebase().Business->Purchase(package, "token-1", 1.99f, "USD");
  Firebase().Business->FirstPurchase(package, 1.99f);
  const std::vector<AnalyticsEvent> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].call, "LogPurchase") << "the revenue event comes first";
  // The price is a float widened to double, which is not the same number as the double 1.99. The
  // expected side is widened in the same way, so an exact comparison holds.
  EXPECT_EQ(std::get<double>(sent[0].Parameter("price")), static_cast<double>(1.99f));
  EXPECT_EQ(sent[1].name, "purchase_success");
  EXPECT_EQ(Text(sent[1], "is_first"), "true");
  // The number in a field's name belongs to the kind of item and is not its place in the list: the
  // third item, two HandBooster, is found under 7.
  EXPECT_EQ(Text(sent[1], "sku_currency1_amount"), "500");
  EXPECT_EQ(Text(sent[1], "sku_currency_item2"), "rainbow");
  EXPECT_EQ(Text(sent[1], "sku_currency7_amount"), "2");
  EXPECT_EQ(Text(sent[1], "detail"), "token-1");
  EXPECT_EQ(Text(sent[1], "sku_type"), "coin");
  EXPECT_EQ(sent[2].name, "flag_first_purchase");
  EXPECT_EQ(Text(sent[2], "flag_name"), "first_purchase");
}

}  // namespace
}  // namespace tilvane::app
