// The piggy bank, lives and power-up managers over the saved balances.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "economy/shop/LifeManager.h"
#include "app/config/PiggyBankConfigs.h"
#include "economy/shop/PiggyBankManager.h"
#include "economy/shop/PowerUpsManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using app::PowerUpType;

// Runs the piggy bank, lives and power-up managers as components of one game object, over the
// player data supplied by the base fixture. The constructor binds that data and a three-pack piggy
// bank configuration, starts the context, and then injects the managers, so a test body finds them
// ready. The tests write a saved level, balance or end time through prefs and check what a manager
// makes of it; the stored data is the state they share.
class BalancesManagersTest : public level::testing::PlayerDataTest {
 protected:
  BalancesManagersTest() {
    configs.activationMinimumLevel = 15;
    configs.packs = {{1, 100, 300, 1, "a", "A"}, {2, 100, 500, 2, "b", "B"}, {10, 100, 800, 3, "c", "C"}};
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::PiggyBankConfigs>().FromInstance(configs);
    context.Start();
    auto& host = engine::GameObject::Create("Managers");
    piggyBank = &host.AddComponent<PiggyBankManager>();
    lives = &host.AddComponent<LifeManager>();
    powerUps = &host.AddComponent<PowerUpsManager>();
    // AddComponent creates the managers outside the container's bindings, so their dependencies
    // are filled in here by hand, after the bindings exist.
    c.Inject(*piggyBank);
    c.Inject(*lives);
    c.Inject(*powerUps);
  }
  storage::MonetizationEventsData& bank() { return *prefs->MonetizationEventsData; }

  app::PiggyBankConfigs configs;
  di::Context context;
  PiggyBankManager* piggyBank = nullptr;
  LifeManager* lives = nullptr;
  PowerUpsManager* powerUps = nullptr;
};

TEST_F(BalancesManagersTest, ThePiggyBankOpensAtItsLevelAndMovesThroughItsPacksByPurchases) {
  prefs->CoreGameData->SetCurrentLevel(14);
  EXPECT_FALSE(piggyBank->IsActive());
  prefs->CoreGameData->SetCurrentLevel(15);
  EXPECT_TRUE(piggyBank->IsActive());

  struct Case {
    int bought;
    int factor;
  };
  EXPECT_EQ(piggyBank->GetPiggyBankLevelReward(10), 10) << "none bought: the first pack";
  // A pack lasts for as many purchases as its first number, and its fourth number multiplies the
  // level reward. Pack one covers count 0, pack two counts 1 and 2, pack three counts 3 to 12.
  // Count 13 is past them all and stays on the last pack.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{12, 3}, Case{13, 3}}) {
    bank().SetPiggyBankTotalPurchasedCount(c.bought);
    EXPECT_EQ(piggyBank->GetPiggyBankLevelReward(10), 10 * c.factor) << c.bought << " bought";
  }
}

TEST_F(BalancesManagersTest, CoinsAddedToThePiggyBankStopAtItsCapacity) {
  bank().SetPiggyBankCoin(250);
  EXPECT_FALSE(piggyBank->IsPiggyBankFull());
  piggyBank->IncreasePiggyBankCoin(30);
  EXPECT_EQ(bank().PiggyBankCoin(), 280);
  // 280 + 30 would make 310, but the first pack holds 300, so the surplus 10 coins are dropped.
  piggyBank->IncreasePiggyBankCoin(30);
  EXPECT_EQ(bank().PiggyBankCoin(), 300);
  EXPECT_TRUE(piggyBank->IsPiggyBankFull());
}

TEST_F(BalancesManagersTest, LivesAreShownUpToTheMaximumAndInfiniteLivesAreFollowed) {
  prefs->ResourcesData->SetLives(8);
  EXPECT_EQ(lives->GetCurrentLives(), LifeManager::MaxLives);
  prefs->ResourcesData->SetLives(2);
  EXPECT_EQ(lives->GetCurrentLives(), 2);

  EXPECT_FALSE(lives->HasInfiniteLife.Value());
  // The offset is subtracted from now, so a negative one gives a time ahead: the infinite lives
  // end in two minutes. A frame is run after each change before the flag is read, and the
  // three-minute advance lands one minute past the end.
  prefs->ResourcesData->SetInfiniteLifeEndTime(storage::BinaryDate::LocalNow(-2 * storage::BinaryDate::Minute));
  harness.RunFrames(1);
  EXPECT_TRUE(lives->HasInfiniteLife.Value());
  harness.Clock().Advance(std::chrono::minutes(3));
  harness.RunFrames(1);
  EXPECT_FALSE(lives->HasInfiniteLife.Value());
}

TEST_F(BalancesManagersTest, PowerUpStocksAndInfiniteTimesAreByType) {
  prefs->ResourcesData->SetDoubleRocketPowerUpCount(6);
  EXPECT_EQ(powerUps->GetNumberOfPowerUp(PowerUpType::DoubleRocket), 6);
  prefs->ResourcesData->SetInfiniteRainbowEndTime(storage::BinaryDate::LocalNow(-90 * storage::BinaryDate::Second));
  EXPECT_EQ(powerUps->GetRemainingTime(PowerUpType::Rainbow), std::chrono::seconds(90));
  EXPECT_EQ(powerUps->GetRemainingTime(PowerUpType::BombBlaster), std::chrono::seconds(0)) << "ended";
  EXPECT_THROW(powerUps->GetNumberOfPowerUp(PowerUpType::None), std::out_of_range);
  EXPECT_THROW(powerUps->GetRemainingTime(PowerUpType::None), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::economy
