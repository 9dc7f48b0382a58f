// The economy's adapters over the features above it: the passes' raised life limit and the economy's reports
// to the analytics services' recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompositionFixture.h"
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/composition/EconomyAdapters.h"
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
  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
  c.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
  c.Bind<RewardPassConfigs>().FromInstance(rewardConfigs);
  c.Bind<SeasonPassConfigs>().FromInstance(seasonConfigs);
  c.Bind<PassLifeLimitAdapter>().AsSingle();
  c.Inject(rewardPass);
  c.Inject(seasonPass);
  const auto& limit = c.Resolve<PassLifeLimitAdapter>();

  struct Case {
    const char* name;
    bool rewardRuns, rewardRaised, seasonRuns, seasonRaised;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"no pass runs", false, true, false, true, std::nullopt},
      {"the season pass, raised", false, false, true, true, 8},
      {"the season pass, not raised", false, false, true, false, std::nullopt},
      {"both raised: the reward pass first", true, true, true, true, 10},
      {"the reward pass runs unraised", true, false, true, true, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    rewardPass.liveEventClientData.isActive = k.rewardRuns;
    seasonPass.liveEventClientData.isActive = k.seasonRuns;
    prefs.RewardPassData->SetIsSeasonPassLifeLimitIncreased(k.rewardRaised);
    prefs.SeasonPassData->SetIsSeasonPassLifeLimitIncreased(k.seasonRaised);
    EXPECT_EQ(limit.GetRaisedLifeLimit(), k.expected);
  }
}

// A purchase goes to the business events without its token; spending and the wheel's rewards to the resource
// events.
// What the resource family's services hear, by operation.
class HeardResources final : public analytics::IResourceEventEmitter {
 public:
  void InventoryFailed(const std::string&, int, int) override {}
  void SourceGemFromShopPurchase(const std::string& sku, int amount) override {
    heard.push_back("SourceGemFromShopPurchase " + sku + " " + std::to_string(amount));
  }
  void SinkBoosterOrPowerUp(ResourceType type, int count, bool isPrepaid) override {
    heard.push_back("SinkBoosterOrPowerUp " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count) +
                    (isPrepaid ? " prepaid" : ""));
  }
  void SinkGemForRefillLife(int price) override { heard.push_back("SinkGemForRefillLife " + std::to_string(price)); }
  void SourceLifeOnBuy(int count, int) override { heard.push_back("SourceLifeOnBuy " + std::to_string(count)); }
  void SourceResourcesFromLuckyWheel(int step, const std::vector<ShopItem>& items) override {
    heard.push_back("SourceResourcesFromLuckyWheel " + std::to_string(step) + " " + std::to_string(items.size()));
  }
  std::vector<std::string> heard;
};

TEST_F(EconomyAdaptersTest, TheEconomysReportsReachTheFamiliesAndCoinsSpentTheRecorderWithoutThePurchaseToken) {
  services::AnalyticsRecorder recorder(harness.DataDir() / "analytics.jsonl");
  HeardResources service;
  di::DiContainer c;
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  c.Bind<analytics::IResourceEventEmitter>().FromInstance(service);
  c.Bind<analytics::ResourceEventEmitter>().AsSingle();
  c.Bind<EconomyAnalyticsAdapter>().AsSingle();
  auto& reports = c.Resolve<EconomyAnalyticsAdapter>();
  ShopPackage package;
  package.UniqueId = "coins_1200";
  package.SKU = "sku_coins_1200";
  package.Items = {{ResourceType::Coin, 1200}, {ResourceType::HammerBooster, 1}};
  reports.Purchase(package, "secret-token-1");
  reports.SinkBoosterOrPowerUp(ResourceType::HammerBooster, 1, false);
  reports.SinkCoins(40);
  reports.LivesBought(4, 900);
  reports.SourceResourcesFromLuckyWheel(2, {{ResourceType::Coin, 30}, {ResourceType::Life, 1}});

  EXPECT_EQ(service.heard, (std::vector<std::string>{"SourceGemFromShopPurchase sku_coins_1200 1200",
                                                     "SinkBoosterOrPowerUp 5 1", "SinkGemForRefillLife 900",
                                                     "SourceLifeOnBuy 4", "SourceResourcesFromLuckyWheel 2 2"}));
  ASSERT_EQ(recorder.Events().size(), 1u);
  EXPECT_EQ(recorder.Events()[0].service + "/" + recorder.Events()[0].name, "Resource/sink");
  EXPECT_EQ(std::get<std::int64_t>(recorder.Events()[0].Parameter("amount")), 40);
  for (const auto& [key, value] : recorder.Events()[0].parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find("secret-token"), std::string::npos) << key;
    }
  }
}

}  // namespace
}  // namespace tilvane::app
