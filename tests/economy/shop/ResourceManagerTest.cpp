#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "economy/shop/ResourceHelper.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using app::ResourceType;
using app::PowerUpType;

class ResourceManagerTest : public level::testing::PlayerDataTest {
 protected:
  ResourceManagerTest() {
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<ShopStateManager>().FromInstance(shop);
    c.Bind<ResourceManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<ResourceManager>();
    resources().SetCoins(100);
  }
  storage::ResourcesData& resources() { return *prefs->ResourcesData; }
  int SunkCoins(app::CoreLevelContext ctx = app::CoreLevelContext::Main) {
    return prefs->DDAData->GetDDaContextData(ctx).levelSinkCoins;
  }

  server::DDADataManager ddaDataManager;
  ShopStateManager shop;
  di::Context context;
  ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, BuyingTakesTheCoinsAndCountsThemAsSpentOrOpensTheShop) {
  EXPECT_TRUE(manager->Buy(60, ShopOpenSource::InMatch));
  EXPECT_EQ(resources().Coins(), 40);
  EXPECT_EQ(SunkCoins(), 60);
  EXPECT_TRUE(shop.OpenedSources().empty());

  EXPECT_FALSE(manager->Buy(41, ShopOpenSource::PreMatch));
  EXPECT_EQ(resources().Coins(), 40) << "nothing taken";
  EXPECT_EQ(SunkCoins(), 60);
  EXPECT_EQ(shop.OpenedSources(), std::vector<ShopOpenSource>{ShopOpenSource::PreMatch});
  EXPECT_EQ(shop.OpenMethod(), EventTriggerMethod::OnDemand);

  EXPECT_TRUE(manager->HasEnoughCoinsOrOpenShop(40, ShopOpenSource::HeartPopup));
  EXPECT_FALSE(manager->HasEnoughCoinsOrOpenShop(41, ShopOpenSource::HeartPopup));
  EXPECT_EQ(shop.CurrentSource(), ShopOpenSource::HeartPopup);
  EXPECT_EQ(resources().Coins(), 40) << "asking takes nothing";
}

TEST_F(ResourceManagerTest, OnlyCoinsTakenCountAsSpentAndOnlyForTheMainLevel) {
  manager->ChangeGemAmount(25);
  EXPECT_EQ(resources().Coins(), 125);
  EXPECT_EQ(SunkCoins(), 0);
  manager->ChangeGemAmount(-5);
  EXPECT_EQ(SunkCoins(), 5);
  EXPECT_EQ(SunkCoins(app::CoreLevelContext::NL), 0);
}

TEST_F(ResourceManagerTest, GrantedItemsReachTheirBalances) {
  resources().SetLives(2);
  const std::vector<app::ShopItem> items = {{ResourceType::Star, 3},
                                            {ResourceType::Coin, 50},
                                            {ResourceType::Cash, 7},
                                            {ResourceType::Life, 1},
                                            {ResourceType::BombBlasterPowerUp, 2},
                                            {ResourceType::RainbowPowerUp, 1},
                                            {ResourceType::DoubleRocketPowerUp, 4},
                                            {ResourceType::HammerBooster, 1},
                                            {ResourceType::HandBooster, 2},
                                            {ResourceType::LineBlastBooster, 3},
                                            {ResourceType::ExtraMoveBooster, 5},
                                            {ResourceType::MapItemScenario, 9}};
  const int bomb = resources().BombBlasterPowerUpCount();
  const int rainbow = resources().RainbowPowerUpCount();
  const int rockets = resources().DoubleRocketPowerUpCount();
  const int hammer = resources().HammerBoosterCount();
  const int hand = resources().HandBoosterCount();
  const int line = resources().LineBlastBoosterCount();
  manager->GrantItems(items);
  EXPECT_EQ(resources().Stars(), 3);
  EXPECT_EQ(resources().Coins(), 150);
  EXPECT_EQ(SunkCoins(), 0);
  EXPECT_EQ(resources().Cash(), 7);
  EXPECT_EQ(resources().Lives(), 3);
  EXPECT_EQ(resources().BombBlasterPowerUpCount(), bomb + 2);
  EXPECT_EQ(resources().RainbowPowerUpCount(), rainbow + 1);
  EXPECT_EQ(resources().DoubleRocketPowerUpCount(), rockets + 4);
  EXPECT_EQ(resources().HammerBoosterCount(), hammer + 1);
  EXPECT_EQ(resources().HandBoosterCount(), hand + 2);
  EXPECT_EQ(resources().LineBlastBoosterCount(), line + 3);
  EXPECT_EQ(resources().ExtraMoveBoosterCount(), 5);
}

TEST_F(ResourceManagerTest, InfinitePeriodsStartNowWhenEndedAndGrowWhileRunning) {
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 0);
  manager->GrantItem({ResourceType::InfiniteLife, 30});
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 30);
  harness.Clock().Advance(std::chrono::minutes(10));
  manager->GrantItem({ResourceType::InfiniteLife, 60});
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 80) << "20 left plus 60";
  manager->GrantItem({ResourceType::InfiniteRainbow, 15});
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteRainbow), 15);
}

TEST_F(ResourceManagerTest, PowerUpsAndExtraMoveBoostersChangeByTheirDelta) {
  resources().SetRainbowPowerUpCount(2);
  manager->ChangePowerUpAmountOfType(PowerUpType::Rainbow, -1);
  EXPECT_EQ(resources().RainbowPowerUpCount(), 1);
  resources().SetExtraMoveBoosterCount(1);
  manager->ConsumeExtraMoveBooster();
  manager->ConsumeExtraMoveBooster();
  EXPECT_EQ(resources().ExtraMoveBoosterCount(), 0);
}

TEST(ResourceHelperTest, BoostersAndPowerUpsHaveTheirResourceKinds) {
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(0), ResourceType::HandBooster);
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(1), ResourceType::LineBlastBooster);
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(2), ResourceType::HammerBooster);
  EXPECT_THROW(ResourceHelper::GetBoosterResourceType(3), std::out_of_range);
  EXPECT_EQ(ResourceHelper::GetPowerUpResourceType(PowerUpType::BombBlaster), ResourceType::BombBlasterPowerUp);
  EXPECT_EQ(ResourceHelper::GetPowerUpResourceType(PowerUpType::Rainbow), ResourceType::RainbowPowerUp);
  EXPECT_EQ(ResourceHelper::GetPowerUpResourceType(PowerUpType::DoubleRocket), ResourceType::DoubleRocketPowerUp);
  EXPECT_THROW(ResourceHelper::GetPowerUpResourceType(PowerUpType::None), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::economy

namespace tilvane::economy {
namespace {

class RewardManagerTest : public level::testing::PlayerDataTest {
 protected:
  RewardManagerTest() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<RewardManager>().AsSingle();
    context.Start();
    rewards = &c.Resolve<RewardManager>();
    prefs->ResourcesData->SetCoins(100);
  }
  di::Context context;
  RewardManager* rewards = nullptr;
};

TEST_F(RewardManagerTest, AWonLevelsCoinsAndCashAreSavedAndOnlyAMainLevelEarnsAStar) {
  storage::ResourcesData& resources = *prefs->ResourcesData;
  const int stars = resources.Stars(), cash = resources.Cash();
  rewards->GrantLevelRewards(app::CoreLevelContext::Main, 40, 8);
  EXPECT_EQ(resources.Coins(), 140);
  EXPECT_EQ(resources.Cash(), cash + 8);
  EXPECT_EQ(resources.Stars(), stars + 1);
  rewards->GrantLevelRewards(app::CoreLevelContext::CatEvent, 10, 0);
  EXPECT_EQ(resources.Coins(), 150);
  EXPECT_EQ(resources.Stars(), stars + 1);
  ASSERT_EQ(rewards->GrantedLevelRewards.size(), 2u);
  EXPECT_EQ(rewards->GrantedLevelRewards[1].coins, 10);
}

}  // namespace
}  // namespace tilvane::economy
