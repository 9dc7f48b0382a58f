// The economy's adapters over the features above it: the passes' raised life limit and the economy's reports
// to the analytics services' recorder; and the lower services reaching the shop: isolate mode and the update
// prompt's store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompositionFixture.h"
#include "GameRootFixture.h"
#include "app/composition/EconomyScreensBridge.h"
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/Texture2D.h"
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "app/composition/EconomyAdapters.h"
#include "app/config/BuildConfigs.h"
#include "app/config/FashionGameConfig.h"
#include "server/ShopPackagesConfig.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/UpdateManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/device/Application.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/ShopPackage.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "support/TestSecurity.h"

namespace tilvane::app {
namespace {

class EconomyAdaptersTest : public CompositionFixture {
 protected:
  // A real preference store over the folder opened by the base fixture, built directly by the test
  // with a null second argument. Both passes' raised flags are written to it.
  storage::PlayerPrefsManager prefs{testing::TestSecurity(), nullptr};
};

// The reward pass's limit while it runs with its limit raised, else the season pass's; else none.
TEST_F(EconomyAdaptersTest, APassRaisesTheLifeLimitOnlyWhileItRunsWithItsLimitRaised) {
  live_events::RewardPassManager rewardPass;
  live_events::SeasonPassManager seasonPass;
  RewardPassConfigs rewardConfigs;
  rewardConfigs.seasonPassMaxLifeLimit = 10;
  SeasonPassConfigs seasonConfigs;
  seasonConfigs.seasonPassMaxLifeLimit = 8;
  // Declared after the managers and the configurations, so it is destroyed before them. The cases
  // below change those objects after they were bound and expect the adapter to notice, so the
  // bindings must share the instances and not copy them.
  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
  c.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
  c.Bind<RewardPassConfigs>().FromInstance(rewardConfigs);
  c.Bind<SeasonPassConfigs>().FromInstance(seasonConfigs);
  c.Bind<PassLifeLimitAdapter>().AsSingle();
  // The two managers were constructed by the test and not by the container, so their dependencies
  // are handed over here, once everything has been bound and before the adapter is resolved.
  c.Inject(rewardPass);
  c.Inject(seasonPass);
  const auto& limit = c.Resolve<PassLifeLimitAdapter>();

  struct Case {
    const char* name;
    bool rewardRuns, rewardRaised, seasonRuns, seasonRaised;
    std::optional<int> expected;
  };
  // The raised flag counts only together with the running one. In the first row both flags are
  // raised but neither pass runs, so there is no limit. In the last row the reward pass runs
  // unraised, so its 10 is passed over and the season pass gives 8.
  const Case cases[] = {
      {"no pass runs", false, true, false, true, std::nullopt},
      {"the season pass, raised", false, false, true, true, 8},
      {"the season pass, not raised", false, false, true, false, std::nullopt},
      {"both raised: the reward pass first", true, true, true, true, 10},
      {"the reward pass runs unraised", true, false, true, true, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The two halves of the condition live in different places: whether a pass runs is in its
    // manager's client data, whether its limit is raised is in the player's stored data. Each case
    // writes all four values, so nothing carries over from the case before.
    rewardPass.liveEventClientData.isActive = k.rewardRuns;
    seasonPass.liveEventClientData.isActive = k.seasonRuns;
    prefs.RewardPassData->SetIsSeasonPassLifeLimitIncreased(k.rewardRaised);
    prefs.SeasonPassData->SetIsSeasonPassLifeLimitIncreased(k.seasonRaised);
    EXPECT_EQ(limit.GetRaisedLifeLimit(), k.expected);
  }
}

// A purchase goes to the business events without its token; buying and spending, lives bought and the
// wheel's rewards to the resource events, each passed to the services as the operation, then its sinks and
// sources.
// What the resource family's services hear, by operation.
class HeardResources final : public analytics::IResourceEventEmitter {
 public:
  // Left empty because no report in the test is about this operation. A call to it would leave no
  // trace in heard.
  void InventoryFailed(const std::string&, int, int) override {}
  void Sink(ResourceType type, int amount) override { Note("Sink", type, amount); }
  void Source(ResourceType type, int amount) override { Note("Source", type, amount); }
  void SourceGemFromShopPurchase(const std::string& sku, int amount) override {
    heard.push_back("SourceGemFromShopPurchase " + sku + " " + std::to_string(amount));
  }
  // Type and context are written as their numbers, and the prepaid mark appears only when it is
  // set. Three hammers for 900 in the main game become "BuyBoosterOrPowerUp 5 3 for 900 in 1".
  void BuyBoosterOrPowerUp(ResourceType type, int count, int price, bool isPrepaid, CoreLevelContext context) override {
    heard.push_back("BuyBoosterOrPowerUp " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count) +
                    " for " + std::to_string(price) + (isPrepaid ? " prepaid" : "") + " in " +
                    std::to_string(static_cast<int>(context)));
  }
  void SinkBoosterOrPowerUp(ResourceType type, int count, bool isPrepaid) override {
    heard.push_back("SinkBoosterOrPowerUp " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count) +
                    (isPrepaid ? " prepaid" : ""));
  }
  void SinkGemForRefillLife(int price) override { heard.push_back("SinkGemForRefillLife " + std::to_string(price)); }
  // The second argument is dropped, so the comparison below checks the number of lives and says
  // nothing about the other value.
  void SourceLifeOnBuy(int count, int) override { heard.push_back("SourceLifeOnBuy " + std::to_string(count)); }
  // Notes only how many items came, not which. The items themselves show up in the separate Source
  // lines that follow this one.
  void SourceResourcesFromLuckyWheel(int step, const std::vector<ShopItem>& items) override {
    heard.push_back("SourceResourcesFromLuckyWheel " + std::to_string(step) + " " + std::to_string(items.size()));
  }
  // Shared by Sink and Source, so a generic line differs from its counterpart only in the first
  // word. For example, 40 coins spent give "Sink 1 40", the coin's number being 1.
  void Note(const char* what, ResourceType type, int amount) {
    heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
  }
  // One list for all operations, so that the test compares their order as well as their content.
  std::vector<std::string> heard;
};

// The sponsor's wheel claims, as heard.
class HeardSponsoring final : public analytics::ISponsoringEventEmitter {
 public:
  // Ignored, since the test is only about the wheel's claims.
  void OnRemoteTaskSeen(std::int32_t, bool) override {}
  void OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<ShopItem>& items) override {
    heard.push_back("OnLuckyWheelRewardClaim " + std::to_string(step) + " " + std::to_string(items.size()));
  }
  std::vector<std::string> heard;
};

TEST_F(EconomyAdaptersTest, TheEconomysReportsReachTheResourceFamilyAsTheirOperationsWithoutThePurchaseToken) {
  services::AnalyticsRecorder recorder(harness.DataDir() / "analytics.jsonl");
  // The two listening services and the recorder come before the container, so they outlive the
  // objects it makes that refer to them.
  HeardResources service;
  HeardSponsoring sponsor;
  di::DiContainer c;
  c.Bind<analytics::ISponsoringEventEmitter>().FromInstance(sponsor);
  // SponsoringEventEmitter and ResourceEventEmitter stand between the adapter and the services.
  // The test binds its listeners under the interfaces and the real emitters as singletons, so the
  // whole path from a report to a service is run.
  c.Bind<analytics::SponsoringEventEmitter>().AsSingle();
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  c.Bind<analytics::IResourceEventEmitter>().FromInstance(service);
  c.Bind<analytics::ResourceEventEmitter>().AsSingle();
  c.Bind<EconomyAnalyticsAdapter>().AsSingle();
  auto& reports = c.Resolve<EconomyAnalyticsAdapter>();
  ShopPackage package;
  package.UniqueId = "coins_1200";
  package.SKU = "sku_coins_1200";
  package.Items = {{ResourceType::Coin, 1200}, {ResourceType::HammerBooster, 1}};
  // The package holds 1200 coins and a hammer, but the expected list has lines for the coins only:
  // the operation with the SKU, then one Source. The store's SKU is used there, not the package's
  // UniqueId.
  reports.Purchase(package, "secret-token-1");
  reports.SinkBoosterOrPowerUp(ResourceType::HammerBooster, 1, false);
  reports.SinkCoins(40);
  reports.BuyBoosterOrPowerUp(ResourceType::HammerBooster, 3, 900, false, CoreLevelContext::Main);
  reports.BuyBoosterOrPowerUp(ResourceType::RainbowPowerUp, 1, 0, true, CoreLevelContext::NL);
  reports.LivesBought(4, 900);
  reports.SourceResourcesFromLuckyWheel(2, {{ResourceType::Coin, 30}, {ResourceType::Life, 1}});
  reports.SponsoredLuckyWheelRewardClaimed(4, {{ResourceType::Coin, 50}});
  // The whole list is compared, so this also shows that the ordinary wheel reward reported just
  // before did not reach the sponsor. The claim's 1 is the number of items, not the 50 coins.
  EXPECT_EQ(sponsor.heard, std::vector<std::string>{"OnLuckyWheelRewardClaim 4 1"});

  // An operation is followed by its generic lines, the sink before the source: a purchase of 3
  // hammers for 900 gives the operation, "Sink 1 900" and "Source 5 3". A prepaid one still has
  // its sink, with an amount of 0. Lives bought give two operations, the price paid and then the 4
  // lives. SinkCoins has no operation of its own, so it is heard as one Sink.
  EXPECT_EQ(service.heard, (std::vector<std::string>{
                               "SourceGemFromShopPurchase sku_coins_1200 1200", "Source 1 1200",
                               "SinkBoosterOrPowerUp 5 1", "Sink 5 1",
                               "Sink 1 40",
                               "BuyBoosterOrPowerUp 5 3 for 900 in 1", "Sink 1 900", "Source 5 3",
                               "BuyBoosterOrPowerUp 3 1 for 0 prepaid in 3", "Sink 1 0", "Source 3 1",
                               "SinkGemForRefillLife 900", "Sink 1 900", "SourceLifeOnBuy 4", "Source 9 4",
                               "SourceResourcesFromLuckyWheel 2 2", "Source 1 30", "Source 9 1"}));
  for (const auto& event : recorder.Events()) {
    for (const auto& [key, value] : event.parameters) {
      // Parameters that are not text are passed over. The search is for a part of the token, so a
      // value that merely contains it would be caught too.
      if (const auto* text = std::get_if<std::string>(&value)) {
        EXPECT_EQ(text->find("secret-token"), std::string::npos) << event.name << " " << key;
      }
    }
  }
}

// A custom prize of the lucky wheel, as the economy hands it to the game's screens: the prize's screen draws
// the sponsor's picture by the name it registers, and forgets it with the screen; the spin ends once.
class CustomPrizeScreenTest : public GameRootFixture {};

TEST_F(CustomPrizeScreenTest, TheWheelsCustomPrizeShowsTheSponsorsPictureWhileItsScreenLives) {
  auto texture = std::make_shared<render::Texture2D>();
  texture->pixels.width = texture->pixels.height = 2;
  // Two by two pixels of four bytes each make the 16 bytes filled here. The array has to agree
  // with the width and height set above.
  texture->pixels.rgba.assign(16, 200);
  const auto picture = render::Sprite::Whole(texture);
  int ended = 0;
  // Held as the interface the economy uses, so the call takes the same way as one made by the
  // wheel.
  economy::IEconomyUI& screens = root.Container().Resolve<EconomyScreensBridge>();
  screens.ShowLuckyWheelCustomPrize(picture, "A cinema ticket", [&] { ++ended; });
  harness.RunFrames(2);
  // The bridge returns no screen, so the test looks for it in the engine after giving it two
  // frames to come up.
  auto* screen = harness.Engine().FindObjectOfType<economy::LuckyWheelCustomRewardCanvasController>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->description->GetText(), "A cinema ticket");
  ASSERT_TRUE(screen->prizeImage->gameObject().ActiveInHierarchy());
  // The name is copied, because the screen that holds it is gone by the time the registry is asked
  // again.
  const std::string name = screen->prizeImage->sprite;
  // Compares addresses: the name must lead to the very picture handed over, not to an equal one.
  EXPECT_EQ(render::RuntimeSprites::Find(name), picture.get()) << "drawn by its registered name";
  screen->continueButton->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(ended, 1);
  // The test still holds the picture at this point, so a null result means that the name was
  // dropped from the registry and not that the picture had died.
  EXPECT_EQ(render::RuntimeSprites::Find(name), nullptr);
}

class ShopSwitchesTest : public GameRootFixture {};

// The game's isolate mode reaches the shop it composes: the foreign edition keeps the shop but blocks the
// store's own purchase, the domestic one switches the whole shop off and its observers hear it.
TEST_F(ShopSwitchesTest, IsolateModeBlocksTheStoresPurchaseAbroadAndSwitchesTheShopOffAtHome) {
  auto& c = root.Container();
  // A reference to the configuration inside the container, so a change made here is seen by the
  // services that read it later in the test.
  BuildConfigs& build = c.Resolve<BuildConfigs>();
  auto& isolate = c.Resolve<IsolateModeManager>();
  auto& data = c.Resolve<economy::ShopData>();
  auto& shop = c.Resolve<economy::ShopManager>();
  int heard = 0;
  // Counts only changes to true. The subscription is kept in a variable so that it lasts until the
  // end of the test.
  auto subscription = data.IsShopDeactivatedRx.Subscribe([&](const bool& off) { heard += off ? 1 : 0; });
  // Read after subscribing, so that a value delivered at the moment of subscribing is not mistaken
  // for a notification caused by isolate mode.
  const int heardBefore = heard;
  ASSERT_FALSE(shop.IsShopDeactivated());

  build.isForeign = true;
  isolate.ActiveIsolateMode();
  EXPECT_TRUE(data.IsPrimaryIAPBlocked);
  // The result is an optional. An empty one passes as well as another method, since the rule is
  // only that the store's own purchase is no longer chosen.
  EXPECT_NE(c.Resolve<economy::IAPManager>().GetPaymentMethod(), std::optional(PaymentMethod::Market));
  EXPECT_FALSE(shop.IsShopDeactivated()) << "abroad the shop stays";
  EXPECT_FALSE(isolate.IsGeneralIsolateModeActive);

  // The same manager is activated a second time under the other edition. This works as a test
  // because the first activation was just shown to have left the general mode off.
  build.isForeign = false;
  isolate.ActiveIsolateMode();
  EXPECT_TRUE(isolate.IsGeneralIsolateModeActive);
  EXPECT_TRUE(shop.IsShopDeactivated());
  EXPECT_TRUE(data.IsShopDeactivated());
  // Exactly one more notification is allowed, so switching the shop off must not announce the
  // change twice.
  EXPECT_EQ(heard, heardBefore + 1);
  EXPECT_FALSE(shop.Purchase(app::ShopPackage{}, economy::ShopStateEntity::Null)) << "nothing is sold";
}

// The update prompt opens the game's page through the store's own helper: the App Store by the game's id and
// SibApp by its page link (both settings), nothing for a market without a store.
TEST_F(ShopSwitchesTest, TheUpdatePromptOpensTheBuildsStorePageThroughItsHelper) {
  auto& c = root.Container();
  BuildConfigs& build = c.Resolve<BuildConfigs>();
  // The market is changed for each case and put back at the end, as the configuration is shared by
  // everything in the container.
  const Market before = build.market;
  const std::string package = build.packageName;
  const std::vector<std::pair<Market, std::string>> cases = {
      {Market::CafeBazaar, "https://cafebazaar.ir/app/" + package},
      {Market::Dev, "https://play.google.com/store/apps/details?id=" + package},
      {Market::Ios, "https://apps.apple.com/app/id1460000001"},
      {Market::SibApp, "https://sibapp.com/applications/tilvane"},
  };
  for (const auto& [market, page] : cases) {
    // Clears the list of opened pages, so that each case is compared with a list of exactly one
    // address and not with those left by the cases before it.
    device::Application::Reset();
    build.market = market;
    c.Resolve<UpdateManager>().OpenAppPageInMarket();
    EXPECT_EQ(device::Application::OpenedURLs(), std::vector<std::string>{page}) << static_cast<int>(market);
  }
  device::Application::Reset();
  build.market = static_cast<Market>(5);
  c.Resolve<UpdateManager>().OpenAppPageInMarket();
  // Nothing at all may be opened, so an empty address passed on to the application would fail here
  // too.
  EXPECT_TRUE(device::Application::OpenedURLs().empty());
  build.market = before;
}

// Every package the game sells through the store has a product in the store the game ships with, in both
// editions: a priced package of the catalogue, but for the fashion shop's packs bought with coins.
TEST_F(ShopSwitchesTest, EveryPackageTheShippedCatalogueSellsHasAStorePrice) {
  auto& c = root.Container();
  BuildConfigs& build = c.Resolve<BuildConfigs>();
  const bool edition = build.isForeign;
  auto& shop = c.Resolve<economy::ShopManager>();
  const auto catalogue = shop.GetCohortPackagesContainer();
  // The container is walked through below, so the test stops here if there is no catalogue.
  ASSERT_TRUE(catalogue);
  std::vector<std::string> forCoins;
  // Collects the packs that the fashion configuration marks as not purchasable. They can carry a
  // price above zero, but it is in coins, so a store product must not be demanded for them.
  for (const auto& pack : c.Resolve<FashionGameConfig>().fashionShopPackages)
    if (!pack.isPurchasable) forCoins.push_back(pack.packageId);
  int sold = 0;
  // The edition is switched before any price is asked, so the same catalogue is checked against
  // the products of both editions.
  for (const bool foreign : {true, false}) {
    build.isForeign = foreign;
    for (const auto& group : catalogue->cohortPackages)
      for (const auto& row : group.cohorts)
        for (const ShopPackage& package : row.packages) {
          // A package without a price is skipped, as are the packs collected above. A package
          // listed in several cohorts is checked each time it occurs.
          if (package.Price <= 0 || std::ranges::find(forCoins, package.UniqueId) != forCoins.end()) continue;
          ++sold;
          EXPECT_GT(shop.GetCurrentPrice(package), 0.0f) << package.UniqueId << (foreign ? " abroad" : " at home");
          EXPECT_FALSE(shop.GetCurrentCurrency(package).empty()) << package.UniqueId;
        }
  }
  build.isForeign = edition;
  // Makes sure that the loops found something to check. Each row counts once per edition, so a
  // package listed in three cohorts adds six, and more than 40 means at least 21 rows.
  EXPECT_GT(sold, 40);
}

}  // namespace
}  // namespace tilvane::app
