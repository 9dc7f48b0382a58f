#include <gtest/gtest.h>

#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/LevelAnalyticsSystem.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "board/model/data/LevelModel.h"
#include "app/services/PreLevelData.h"
#include "platform/di/DiContainer.h"

namespace tilvane::analytics {
namespace {

class LevelAnalyticsSystemTest : public ::testing::Test {
 protected:
  LevelAnalyticsSystemTest() {
    level.levelNumber = 42;
    container.Bind<board::LevelModel>().FromInstance(level);
    container.Bind<CoreLevelAnalyticsData>().FromInstance(data);
    events.Bind(container);
    container.BindInterfacesAndSelfTo<LevelAnalyticsSystem>().AsSingle();
    system = &container.Resolve<LevelAnalyticsSystem>();
    // A real id, so that the -1 seen after Operate must come from closing the attempt.
    data.MatchId = 7;
  }

  board::LevelModel level;
  CoreLevelAnalyticsData data;
  testing::AnalyticsStandIns events;
  di::DiContainer container;
  LevelAnalyticsSystem* system = nullptr;
};

TEST_F(LevelAnalyticsSystemTest, AWonAttemptReportsEachPurchaseByItsNumberAndTheConsumedPowerUps) {
  // Two extra moves give two lines numbered 1 and 2, while the power-up gives one line that
  // carries its count.
  data.IsWin = true;
  data.PurchasedExtraMoves = 2;
  data.ConsumedRainbowPowerUp = 1;
  system->Operate();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"MovePurchased level=42 win=1 1", "MovePurchased level=42 win=1 2",
                                                    "ConsumedRainbowPowerUps level=42 win=1 1"}));
  EXPECT_EQ(data.MatchId, -1);
}

TEST_F(LevelAnalyticsSystemTest, AnAttemptStillInTheMiddleOfTheLevelIsClosedButReportsNothing) {
  data.IsInTheMiddleOfLevel = true;
  data.PurchasedExtraMoves = 1;
  data.ConsumedHammerBooster = 3;
  system->Operate();
  EXPECT_TRUE(events.lines.empty());
  EXPECT_EQ(data.MatchId, -1);
}

TEST(CoreLevelAnalyticsDataTest, ResettingKeepsWhetherTheAttemptIsInTheMiddleOfTheLevel) {
  CoreLevelAnalyticsData data;
  data.IsInTheMiddleOfLevel = true;
  data.MatchId = 3;
  data.PurchasedExtraMoves = 2;
  data.AverageRemainedTargetOnHammerBooster = 1.5f;
  data.ResetData();
  EXPECT_TRUE(data.IsInTheMiddleOfLevel);
  EXPECT_EQ(data.MatchId, -1);
  EXPECT_EQ(data.PurchasedExtraMoves, 0);
  // The average survives the reset along with the middle-of-level flag; the match id and the
  // purchase count do not.
  EXPECT_EQ(data.AverageRemainedTargetOnHammerBooster, 1.5f);
}

TEST(PreLevelDataTest, APowerUpIsActiveWhenPickedOrFreeWithoutLimit) {
  app::PreLevelData data;
  EXPECT_FALSE(data.IsAnyPowerUpActive());
  // An unlimited power-up counts without being picked, but only for its own type: Rainbow stays
  // inactive until it is selected.
  data.HasInfinitePowerUp[app::PowerUpType::DoubleRocket] = true;
  EXPECT_TRUE(data.IsAnyPowerUpActive());
  EXPECT_FALSE(data.IsPowerUpActive(app::PowerUpType::Rainbow));
  data.IsPowerUpSelected[app::PowerUpType::Rainbow] = true;
  EXPECT_TRUE(data.IsPowerUpActive(app::PowerUpType::Rainbow));
}

}  // namespace
}  // namespace tilvane::analytics
