/*
 * Checks how remote configuration documents become typed records, and how bad ones are refused.
 * Containers of four families parse JSON, keep their last good record when a later document fails,
 * and write text that reads back unchanged. The shipped asset is then loaded and must list those
 * families in a fixed order, while faulty asset texts must raise an error that names the field at
 * fault.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/HybridConfigsConfig.h"
#include "server/LiveEventsRemoteConfigContainer.h"
#include "server/PaymentsConfigContainer.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/SibAppIdsConfigContainer.h"

namespace tilvane::server {
namespace {

TEST(PaymentsConfigTest, TheSegmentOfAVersionIsTheFirstWhoseRangeHoldsItElseTheFirst) {
  PaymentsConfig config;
  // The last two ranges overlap between 150 and 199, so the cases can tell the first match from a
  // later one.
  for (auto [min, max] : {std::pair{0, 100}, std::pair{100, 200}, std::pair{150, 300}}) {
    PaymentMarketConfigSegment segment;
    segment.minVersion = min;
    segment.maxVersion = max;
    config.paymentMarketSegments.push_back(segment);
  }
  // A range includes its minimum and excludes its maximum: 100 leaves 0-100 for 100-200, and 199
  // stays there although 150-300 holds it too. 300 and -5 lie in no range and fall back to the
  // first segment.
  struct Case {
    int versionCode;
    int expectedMin;
  } cases[] = {{0, 0}, {99, 0}, {100, 100}, {199, 100}, {200, 150}, {299, 150}, {300, 0}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.versionCode);
    EXPECT_EQ(config.GetPaymentMarketConfig(c.versionCode).minVersion, c.expectedMin);
  }
  // With no segments there is nothing to fall back to, so the lookup throws.
  EXPECT_THROW(PaymentsConfig().GetPaymentMarketConfig(1), std::logic_error);
}

TEST(ConfigFamiliesTest, DocumentsReadIntoTheirFamilyAndWrongTypesKeepTheRecord) {
  PaymentsConfigContainer payments;
  ASSERT_TRUE(payments.FromJson(R"({"allowConfigCache":false,"paymentMarketSegments":[{"minVersion":1,"maxVersion":9,
      "paymentMarkets":[{"market":3,"paymentMethods":[{"paymentMethod":3,"priority":2,"isBlocked":true,"failedLimitCount":4}]}]}]})"));
  const auto& method = payments.Record()->paymentMarketSegments.at(0).paymentMarkets.at(0);
  EXPECT_EQ(method.market, app::Market::Myket);
  EXPECT_EQ(method.paymentMethods.at(0).paymentMethod, app::PaymentMethod::ZarinPal);
  EXPECT_FALSE(payments.Record()->allowConfigCache);
  // A refused document must not leave a half-read record behind; the maxVersion of 9 from the
  // first document is still there below.
  EXPECT_FALSE(payments.FromJson(R"({"paymentMarketSegments":[{"paymentMarkets":[{"market":5}]}]})"))
      << "5 is no market";
  EXPECT_EQ(payments.Record()->paymentMarketSegments.at(0).maxVersion, 9);

  ShopPackagesConfigContainer shop;
  ASSERT_TRUE(shop.FromJson(R"({"cohortPackages":[{"type":2,"cohorts":[{"cohort":"B","useInDefaultCohort":true,
      "packages":[{"SKU":"coins_1","UniqueId":"coins_1","Price":100,"Items":[{"ResourceType":1,"Count":500}]}]}]}],
      "shopBundles":[{"localizedName":{"entries":[{"text":"Big","language":1}]},"isMostValue":true}]})"));
  EXPECT_EQ(shop.Record()->cohortPackages.at(0).cohorts.at(0).packages.at(0).SKU, "coins_1");
  EXPECT_EQ(shop.Record()->shopBundles.at(0).localizedName.entries.at(0).text, "Big");
  EXPECT_FALSE(shop.FromJson(R"({"cohortPackages":[{"type":6}]})")) << "no package type has the value 6";

  SibAppIdsConfigContainer sibApp;
  ASSERT_TRUE(sibApp.FromJson(R"({"sibAppSkuIds":[{"sku":"coins_1","sibAppID":"sa-77"}]})"));
  EXPECT_EQ(sibApp.Record()->sibAppSkuIds.at(0).sibAppID, "sa-77");

  LiveEventsRemoteConfigContainer live;
  // The empty object in "events" still counts as one event, so its fields may be left out.
  ASSERT_TRUE(live.FromJson(R"({"superball":{"forceDeactivateMaxNumber":2,"cohorts":[{"cohort":"A","events":[{}]}]}})"));
  EXPECT_EQ(live.Record()->superball.forceDeactivateMaxNumber, 2);
  EXPECT_EQ(live.Record()->superball.cohorts.at(0).events.size(), 1u);
  EXPECT_FALSE(live.FromJson(R"({"lavaQuest":{"cohorts":"A"}})"));

  // What the game writes for a record reads back as the same text, which is what the index hashes.
  const auto roundTrip = [](const auto& container) {
    SCOPED_TRACE(container.GetConfigID());
    // The parameter makes decltype a const reference, which has to be stripped before a fresh
    // container can be declared.
    std::remove_cvref_t<decltype(container)> copy;
    // ASSERT_TRUE returns from this lambda alone, so a failure in one family does not stop the
    // round trips of the others.
    ASSERT_TRUE(copy.FromJson(container.ToJson()));
    EXPECT_EQ(copy.ToJson(), container.ToJson());
  };
  // By now this container has refused a document, so the trip also shows that the record it kept
  // can still be written.
  roundTrip(payments);
  roundTrip(shop);
  roundTrip(sibApp);
  roundTrip(live);
}

}  // namespace
}  // namespace tilvane::server

namespace tilvane::server {
namespace {

TEST(HybridConfigsConfigTest, TheShippedAssetHoldsEveryFamilyAndTheRemoteSettings) {
  const HybridConfigsConfig config = HybridConfigsConfig::Load();
  EXPECT_FALSE(config.backendCollection.empty());
  EXPECT_FALSE(config.backendMainConfigKey.empty());
  std::vector<std::string> ids;
  for (const auto& asset : config.configs) ids.push_back(asset->GetConfigID());
  // The order counts as well as the names: the payments record is read from index 0 below.
  EXPECT_EQ(ids, (std::vector<std::string>{"PaymentsConfig", "ShopPackages", "SibAppIds", "LiveEventsRemoteConfig"}));
  PaymentsConfigContainer payments;
  payments.FromConfigAsset(config.configs.at(0).get());
  ASSERT_TRUE(payments.Record());
  for (const auto& market : payments.Record()->GetPaymentMarketConfig(1).paymentMarkets)
    EXPECT_FALSE(market.paymentMethods.empty());
}

TEST(HybridConfigsConfigTest, AnAssetOfAnUnknownFamilyOrWrongTypesNamesTheField) {
  struct Case {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"configs":[{"configId":"Sponsors","config":{}}]})", "configs[0].configId"},
      {R"({"configs":[{"configId":"SibAppIds","config":{"sibAppSkuIds":3}}]})", "sibAppSkuIds"},
      {R"({"configs":[{"configId":"SibAppIds","configMode":3,"config":{}}]})", "configMode"},
      {R"({"configs":[{"configId":"SibAppIds"}]})", "configs[0]"},
      {R"({"remoteConfigFetchRetries":-1})", "remoteConfigFetchRetries"},
  };
  // The message has to contain the field text, with the array index where one is given, so that an
  // error can be traced to its entry. The negative retry count shows that a value of the right
  // type can still be refused for its range.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      (void)HybridConfigsConfig::Parse(c.text, "asset");
      // Reached when Parse accepts a faulty text, which would otherwise pass unnoticed.
      ADD_FAILURE() << "read";
    } catch (const ConfigDocumentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::server
