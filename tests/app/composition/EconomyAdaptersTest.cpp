// The economy's adapters over the features above it: the passes' raised life limit and the economy's reports
// to the analytics services' recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompositionFixture.h"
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
TEST_F(EconomyAdaptersTest, TheEconomysReportsReachTheRecorderWithoutThePurchaseToken) {
  services::AnalyticsRecorder recorder(harness.DataDir() / "analytics.jsonl");
  di::DiContainer c;
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  c.Bind<EconomyAnalyticsAdapter>().AsSingle();
  auto& reports = c.Resolve<EconomyAnalyticsAdapter>();
  ShopPackage package;
  package.UniqueId = "coins_1200";
  package.SKU = "sku_coins_1200";
  package.Price = 59000;
  package.HasDiscount = true;
  package.DiscountedPrice = 49000;
  package.value = 199;
  reports.Purchase(package, "secret-token-1");
  reports.SinkBoosterOrPowerUp(ResourceType::HammerBooster, 1, false);
  reports.SinkCoins(40);
  reports.SourceResourcesFromLuckyWheel(2, {{ResourceType::Coin, 30}, {ResourceType::Life, 1}});

  std::vector<std::string> names;
  for (const auto& event : recorder.Events()) names.push_back(event.service + "/" + event.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Business/purchase", "Resource/sink_booster_or_power_up", "Resource/sink",
                                             "Resource/source", "Resource/source"}));
  const auto& purchase = recorder.Events().front();
  EXPECT_EQ(std::get<std::string>(purchase.Parameter("package_id")), "coins_1200");
  EXPECT_EQ(std::get<std::int64_t>(purchase.Parameter("price")), 49000) << "the list price";
  for (const auto& [key, value] : purchase.parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find("secret-token"), std::string::npos) << key;
    }
  }
  EXPECT_EQ(std::get<std::int64_t>(recorder.Events()[2].Parameter("amount")), 40);
  EXPECT_EQ(std::get<std::int64_t>(recorder.Events()[4].Parameter("amount")), 1);
}

}  // namespace
}  // namespace tilvane::app
