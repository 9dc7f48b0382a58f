// The shop manager's lookups over a catalogue of cohort rows, the formula and segments, and the payment
// method choice.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/ProgressiveDiscountedPackagesConfigs.h"
#include "app/config/PurchasablePackage.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "platform/di/DiContainer.h"
#include "storage/LiveOpsData.h"
#include "economy/shop/ShopTestScope.h"
#include "storage/AnalyticsData.h"
#include "storage/GameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/CoreGameData.h"

namespace tilvane::economy {
namespace {

using testing::ShopTestScope;

class ShopLookupsTest : public ShopTestScope {
 protected:
  // Records two purchases of both editions' figures: paid 100 and 500, values 100 and 500.
  void TwoPurchases() {
    // Both sets of figures are the same, with totals of 100 + 500 = 600. When a result differs
    // between editions, the difference therefore comes from the formula or range chosen and not
    // from the data.
    storage::AnalyticsData& d = *prefs->AnalyticsData;
    d.SetUserPurchaseFrequency(2);
    d.SetUserPurchaseAmount(600);
    d.SetUserMinPurchaseAmount(100);
    d.SetUserMaxPurchaseAmount(500);
    d.SetPurchaseValue(600);
    d.SetMinPurchaseValue(100);
    d.SetMaxPurchaseValue(500);
  }
};

TEST_F(ShopLookupsTest, TheFormulaReadsTheEditionsPurchaseFigures) {
  app::MonetizationFormula formula;
  // The result is cut to a whole number, not rounded: 1300 / 7 is about 185.7 and gives 185.
  formula.a = 1;
  formula.c = 1;
  formula.e = 0.5f;
  formula.f = 0.01f;
  ShopManager& shop = Get<ShopManager>();
  // With all figures at zero the sum on top is 0, and the 1 added below keeps the division
  // defined: 0 / 1 = 0.
  EXPECT_EQ(shop.GetMonetizationFormulaResult(formula, formula), 0) << "no purchase yet";
  TwoPurchases();
  // (500 + 500 + 0.5 * 600) / (0.01 * 600 + 1) = 1300 / 7
  EXPECT_EQ(shop.GetMonetizationFormulaResult(formula, formula), 185);
  // The first argument is the foreign formula and the second the domestic one. Passing an empty
  // formula on one side shows which was used: 185 comes from the filled one, 0 from the empty one.
  app::MonetizationFormula zero;
  EXPECT_EQ(shop.GetMonetizationFormulaResult(zero, formula), 185) << "domestic edition: the domestic formula";
  // The manager has been resolved already, so it has to read the edition at each call and not keep
  // it from its creation.
  build.isForeign = true;
  EXPECT_EQ(shop.GetMonetizationFormulaResult(zero, formula), 0) << "foreign edition: the foreign formula";
  EXPECT_EQ(shop.GetUserPurchaseAmount(), 600);
}

// The progressive discount's bundle is the player's segment's, chosen once the event runs and kept for that
// event: a purchase during it does not move the player to another bundle; the next event chooses again.
TEST_F(ShopLookupsTest, TheProgressiveDiscountKeepsItsSegmentsBundleForTheEvent) {
  app::ProgressiveDiscountedPackagesConfigs configs;
  configs.formulaFactors.a = 1;  // the largest purchase
  configs.foreignFormulaFactors.a = 1;
  // The factor is the largest purchase alone, so 0 or 50 falls in the first bundle (up to 99) and
  // 500 in the second (100 to 999).
  configs.bundles.resize(2);
  configs.bundles[0].maxFactor = 99;
  configs.bundles[1].minFactor = 100;
  configs.bundles[1].maxFactor = 999;
  di::DiContainer c;
  // The fixture's own prefs and shop manager are bound here, so purchases recorded by TwoPurchases
  // reach the discount manager.
  c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  c.Bind<app::ProgressiveDiscountedPackagesConfigs>().FromInstance(configs);
  c.Bind<ShopManager>().FromInstance(Get<ShopManager>());
  c.Bind<ProgressiveDiscountManager>().AsSingle();
  auto& discount = c.Resolve<ProgressiveDiscountManager>();
  storage::LiveOpsData& data = *prefs->LiveOpsData;

  EXPECT_EQ(discount.CurrentBundleIndex(), 0) << "no purchase: the low segment";
  TwoPurchases();  // the largest purchase is 500
  EXPECT_EQ(discount.CurrentBundleIndex(), 1) << "before the event the segment follows the purchases";

  // This is a copy of the stored data, so a change counts only once it is set back, as is done
  // again for the next event.
  auto client = data.ProgressiveDiscountLiveEventClientData();
  client.isActive = true;
  client.lastEventNumber = 4;
  data.SetProgressiveDiscountLiveEventClientData(client);
  // The last answer before the event was 1, yet the first one during event 4 is 0. An index read
  // before the event is not kept; the first read while it is active fixes the choice.
  prefs->AnalyticsData->SetUserMaxPurchaseAmount(50);
  EXPECT_EQ(discount.CurrentBundleIndex(), 0);
  prefs->AnalyticsData->SetUserMaxPurchaseAmount(500);
  EXPECT_EQ(discount.CurrentBundleIndex(), 0) << "kept for event 4";

  // Only the event number changes here. The largest purchase is already back at 500, so the new
  // choice gives the second bundle.
  client.lastEventNumber = 5;
  data.SetProgressiveDiscountLiveEventClientData(client);
  EXPECT_EQ(discount.CurrentBundleIndex(), 1) << "the next event chooses again";
}

TEST_F(ShopLookupsTest, SegmentsReadTheEditionsRange) {
  // Factor ranges (domestic) and value ranges (foreign) deliberately differ.
  const std::vector<app::PurchasablePackage> segments = {
      {0, 99, 0, 9, "low"}, {100, 199, 10, 150, "middle"}, {200, 300, 151, 200, "high"}};
  struct Case {
    bool foreign;
    int value;
    const char* expected;
  };
  // 180 shows the two ranges apart: it lies in the factors 100 to 199, "middle", but in the values
  // 151 to 200, "high". Numbers outside every range go to the nearest end, so 1000 gives the last
  // segment and -5 the first.
  const Case cases[] = {{false, 150, "middle"}, {true, 150, "middle"}, {false, 180, "middle"}, {true, 180, "high"},
                        {false, 1000, "high"},  {true, 1000, "high"},  {false, -5, "low"},     {true, 5, "low"}};
  for (const Case& c : cases) {
    build.isForeign = c.foreign;
    const auto* chosen = Get<ShopManager>().GetSegmentPackage(c.value, segments);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->packageId, c.expected) << (c.foreign ? "foreign " : "domestic ") << c.value;
  }
  // The fallback to the nearest end needs at least one segment. An empty list gives null, which a
  // caller has to check for.
  EXPECT_EQ(Get<ShopManager>().GetSegmentPackage(10, std::vector<app::PurchasablePackage>{}), nullptr);
}

TEST_F(ShopLookupsTest, PackagesAreFoundInThePlayersRowThenTheDefaultRowThenAnyRow) {
  ShopManager& shop = Get<ShopManager>();
  // The price tells the rows apart: this package costs 59000 in row A and 49000 in row B, which
  // the cohort test below reads.
  EXPECT_EQ(shop.GetPackageWithId("coins_1200").Price, 59000) << "no cohort: the default row A";
  EXPECT_EQ(shop.GetPackageWithId("coins_500").Items.at(0).Count, 500) << "only in the default row";
  EXPECT_EQ(shop.GetPackageTypeWithId("coins_1200"), app::PackageType::Coin);
  EXPECT_EQ(shop.GetPackageTypeWithId("bundle_starter"), app::PackageType::Bundle);
  for (const char* id : {"nope", ""}) {
    // Written out instead of EXPECT_THROW so that the message can be compared too. The failure
    // line is reached only when nothing was thrown.
    try {
      (void)shop.GetPackageTypeWithId(id);
      ADD_FAILURE() << "no error for " << id;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "shop package not found with the given id");
    }
    EXPECT_THROW((void)shop.GetPackageWithId(id), std::out_of_range);
  }
  // An unknown id throws here as well. The false that Purchase can return has another meaning,
  // such as a shop that is switched off.
  EXPECT_THROW(shop.Purchase("nope", ShopStateEntity::Default), std::out_of_range);

  std::vector<std::string> order;
  for (const auto& p : shop.GetPackagesOfType(app::PackageType::Coin)) order.push_back(p.UniqueId);
  EXPECT_EQ(order, (std::vector<std::string>{"coins_500", "coins_1200", "coins_2500"})) << "by SortOrder";

  EXPECT_EQ(shop.GetPackageSku(shop.GetPackageWithId("coins_500")), "sku_coins_500");
  // The same package has a different SKU in each edition, so the SKU has to be asked for through
  // the manager and not derived from the id.
  build.isForeign = true;
  EXPECT_EQ(shop.GetPackageSku(shop.GetPackageWithId("coins_500")), "foreign.coins_500");
  EXPECT_FLOAT_EQ(shop.GetCurrentPrice(shop.GetPackageWithId("coins_500")), 1.99f);
  EXPECT_EQ(shop.GetCurrentCurrency(shop.GetPackageWithId("coins_500")), "USD");
}

TEST_F(ShopLookupsTest, ThePlayersCohortRowComesFirst) {
  struct FixedCohort final : storage::IPlayerCohort {
    std::string GetCohort() override { return "B"; }
  } cohortB;
  // The shop manager alone, over the same catalogue, for a player of cohort B.
  Stop();
  // The fixture's own members are replaced, so that Get resolves from the container built here.
  sandbox = std::make_unique<services::StoreSandbox>(testing::SandboxOptions(harness.DataDir() / "store.json"));
  context = std::make_unique<di::Context>();
  auto& c = context->Container();
  // Build, configs, cache and remote are the fixture's objects, which leaves the cohort as the
  // difference that decides the row. Everything is bound before the context starts.
  c.Bind<app::BuildConfigs>().FromInstance(build);
  c.Bind<server::HybridConfigsConfig>().FromInstance(configs);
  c.Bind<server::ConfigCacheProvider>().FromInstance(cache);
  c.Bind<server::RemoteConfigProvider>().FromInstance(remote);
  c.Bind<server::ConfigContainer>().To<server::ShopPackagesConfigContainer>().AsSingle();
  c.Bind<server::ServerData>().AsSingle();
  c.Bind<server::HybridConfigManager>().AsSingle();
  c.Bind<storage::IPlayerCohort>().FromInstance(cohortB);
  c.Bind<ShopManager>().AsSingle();
  context->Start();
  ShopManager& shop = Get<ShopManager>();
  EXPECT_EQ(shop.GetPackageWithId("coins_1200").Price, 49000) << "row B";
  // A lookup by id falls back to the default row, but the listing below does not. Row B has one
  // coin pack, so one is listed, although coins_500 can still be found by its id.
  EXPECT_EQ(shop.GetPackageWithId("coins_500").Price, 29000) << "not in B: the default row";
  EXPECT_EQ(shop.GetPackagesOfType(app::PackageType::Coin).size(), 1u) << "the shop shows B's row";
}

TEST_F(ShopLookupsTest, ThePaymentMethodIsTheFirstUsableByPriority) {
  IAPManager& iap = Get<IAPManager>();
  EXPECT_EQ(iap.GetPaymentMethod(), app::PaymentMethod::Market);
  // The block is kept in ShopData, and the next call for a method already takes it into account.
  iap.DeActivePrimaryIAP();
  EXPECT_TRUE(Get<ShopData>().IsPrimaryIAPBlocked);
  EXPECT_EQ(iap.GetPaymentMethod(), app::PaymentMethod::ZarinPal) << "no Market once blocked";
  EXPECT_TRUE(iap.HasAlternativePaymentMethod());

  // The gateway opens its page and pays through the store sandbox's gateway. The return link is a field's
  // value: its own query cannot add fields to the page.
  iapConfig.zarinPalDeepLink = "tilvane://zarinpal?paid=1&sku=sku_coins_15000";
  prefs->ResourcesData->SetCoins(0);
  ASSERT_TRUE(BuyAndWait("coins_500"));
  EXPECT_EQ(Coins(), 500);
  ASSERT_EQ(sandbox->OpenedGatewayPages().size(), 1u);
  // In the return link "&" becomes %26 and "=" becomes %3D. Unescaped, its "sku=sku_coins_15000"
  // would be a second sku field of the page. Escaped, the page has one sku, coins_500, and 500
  // coins are paid out.
  EXPECT_EQ(sandbox->OpenedGatewayPages()[0],
            "https://pay.tilvane.example/zarinpal?sku=sku_coins_500&method=3"
            "&return=tilvane%3A%2F%2Fzarinpal%3Fpaid%3D1%26sku%3Dsku_coins_15000");
}

TEST_F(ShopLookupsTest, AMethodThatFailedItsLimitIsSkipped) {
  Restart(testing::Payments(2));
  sandbox->SetOutcome(services::StoreSandbox::Outcome::Fail);
  for (int i = 0; i < 2; ++i) {
    // Checked before each purchase: Market is still chosen after one failure and is passed over
    // only after the second, which reaches the limit of 2.
    EXPECT_EQ(Get<IAPManager>().GetPaymentMethod(), app::PaymentMethod::Market) << "failure " << i;
    // BuyAndWait is true for a failed or cancelled purchase as well, so it says that the purchase
    // ended and not that it succeeded.
    ASSERT_TRUE(BuyAndWait("coins_500"));
  }
  EXPECT_EQ(Get<IAPManager>().GetPaymentMethod(), app::PaymentMethod::ZarinPal);
  sandbox->SetOutcome(services::StoreSandbox::Outcome::Cancel);
  ASSERT_TRUE(BuyAndWait("coins_500"));
  EXPECT_EQ(Get<IAPManager>().GetPaymentMethod(), app::PaymentMethod::ZarinPal) << "a cancel is no failure";
}

TEST_F(ShopLookupsTest, TheShopOpensOnDemandCollapsedAndClosesCleanly) {
  ShopStateManager& states = Get<ShopStateManager>();
  ShopData& data = Get<ShopData>();
  // Set beforehand, so that the collapsed page found below is the work of opening the shop.
  data.IsShopPageExpanded = true;
  states.OpenShopOnDemand(ShopOpenSource::HeartPopup);
  EXPECT_EQ(data.OpenMethod, EventTriggerMethod::OnDemand);
  // Pins the number behind the enum value, so reordering the sources makes this fail.
  EXPECT_EQ(static_cast<int>(data.OpenSource), 4);
  EXPECT_TRUE(data.IsShopShowing);
  EXPECT_FALSE(data.IsShopPageExpanded);
  EXPECT_EQ(states.CurrentState(), ShopStateEntity::Default);
  EXPECT_EQ(world.journal, std::vector<std::string>{"shop collapsed"});
  EXPECT_EQ(designEvents.openOnNoGem, 1) << "one shop-open-on-no-gem event";

  states.CloseShop();
  EXPECT_FALSE(data.IsShopShowing);
  EXPECT_EQ(data.OpenMethod, EventTriggerMethod::None);
  EXPECT_EQ(data.OpenSource, ShopOpenSource::None);
  EXPECT_EQ(states.CurrentState(), ShopStateEntity::Null);
  // The journal is never cleared, so the entry from opening comes first. The order matters too:
  // the shop is hidden before offers are checked.
  EXPECT_EQ(world.journal, (std::vector<std::string>{"shop collapsed", "shop hidden", "offer check"}));

  // The event count runs on from the first opening, so an unchanged 1 means that this opening sent
  // none. Closing had reset method and source to None, so both values are set anew here.
  states.OpenShopOnButtonClick();
  EXPECT_EQ(designEvents.openOnNoGem, 1) << "a tap on a shop icon is no lack of coins";
  EXPECT_EQ(data.OpenMethod, EventTriggerMethod::Button);
  EXPECT_EQ(data.OpenSource, ShopOpenSource::MetaShopIcon);
}

TEST_F(ShopLookupsTest, DeactivatingTheShopTellsItsObserversAndStopsPurchases) {
  std::vector<bool> seen;
  // Subscribing delivers the current value at once, which is the leading false. The list is
  // declared before the subscription and so outlives it.
  auto subscription = Get<ShopData>().IsShopDeactivatedRx.Subscribe([&](const bool& off) { seen.push_back(off); });
  Get<ShopManager>().DeactivateShop();
  Get<ShopManager>().DeactivateShop();
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true})) << "each switch-off is told, even when off already";
  // The id is a known one, so the refusal comes from the switch: Purchase returns false and does
  // not throw.
  EXPECT_FALSE(Get<ShopManager>().Purchase("coins_500", ShopStateEntity::Default));
}

TEST_F(ShopLookupsTest, TheAlternativePaymentNoticeNeedsTheForeignEditionAnotherMethodAndTheLevel) {
  build.isForeign = false;
  EXPECT_FALSE(Get<ShopManager>().CanShowAlternativePaymentNotif()) << "domestic";
  // Only the edition changes between these two checks, so it alone turns the notice on.
  build.isForeign = true;
  EXPECT_TRUE(Get<ShopManager>().CanShowAlternativePaymentNotif()) << "foreign, ZarinPal offered, level 0 reached";
  // The edition, the other method and the level still hold; the flag stored in the player's data
  // is enough to stop the notice.
  prefs->GameData->SetIsAlternativePaymentNotifShown(true);
  EXPECT_FALSE(Get<ShopManager>().CanShowAlternativePaymentNotif()) << "shown once";
  EXPECT_FALSE(Get<ShopManager>().CanShowReceiptEmailCheckbox()) << "no isolate mode";
}

}  // namespace
}  // namespace tilvane::economy
