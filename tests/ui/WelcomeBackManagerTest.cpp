// The welcome-back check over saved visit times and server times: which pack an absence gives, and that a
// waiting pack survives a reconnection until it is granted.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/services/ProjectData.h"
#include "economy/shop/RewardManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "storage/GameData.h"
#include "ui/WelcomeBackManager.h"

namespace tilvane::ui {
namespace {

constexpr std::int64_t Minute = 60 * app::DateTime::TicksPerSecond;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = app::DateTime::TicksPerDay;

class WelcomeBackManagerTest : public level::testing::PlayerDataTest {
 protected:
  WelcomeBackManagerTest() {
    packages.WelcomeBackReward1.RewardItems = {{app::ResourceType::Coin, 100}};
    packages.WelcomeBackReward2.RewardItems = {{app::ResourceType::Coin, 200}};
    packages.WelcomeBackReward3.RewardItems = {{app::ResourceType::Coin, 300}};
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::ShopPackages>().FromInstance(packages);
    c.Bind<app::ProjectData>().FromInstance(project);
    c.Bind<economy::RewardManager>().AsSingle();
    c.BindInterfacesAndSelfTo<WelcomeBackManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<WelcomeBackManager>();
  }

  // A check at `now` after a last visit `away` ticks before it.
  void CheckAfter(std::int64_t away) {
    prefs->GameData->SetLastGameVisitTime(app::DateTime{now - away, app::DateTimeKind::Utc}.ToBinary());
    manager->OnServerTime(app::DateTime{now, app::DateTimeKind::Utc});
  }
  int PackCoins() const { return manager->GetWelcomeBackPack().empty() ? 0 : manager->GetWelcomeBackPack().front().Count; }

  const std::int64_t now = app::DateTime::UnixEpochTicks + 1'800'000'000LL * app::DateTime::TicksPerSecond;
  app::ShopPackages packages;
  app::ProjectData project;
  di::Context context;
  WelcomeBackManager* manager = nullptr;
};

TEST_F(WelcomeBackManagerTest, TheAbsenceChoosesThePackAndTheVisitTimeBecomesTheServerTime) {
  const struct {
    const char* name;
    std::int64_t away;
    int coins;  // 0: no pack
  } cases[] = {
      {"6 d 23 h", 6 * Day + 23 * Hour, 0},
      {"exactly 7 days", 7 * Day, 0},
      {"7 days and a minute", 7 * Day + Minute, 100},
      {"8 days", 8 * Day, 100},
      {"13 days", 13 * Day, 100},
      {"14 days", 14 * Day, 200},
      {"20 days", 20 * Day, 200},
      {"30 days", 30 * Day, 300},
      {"a visit in the future", -Day, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager->GrantWelcomeBackRewards();  // no pack left over from the case before
    CheckAfter(c.away);
    EXPECT_EQ(PackCoins(), c.coins);
    EXPECT_EQ(project.CanReceiveWelcomeBackReward, c.coins != 0);
    EXPECT_EQ(app::DateTime::FromBinary(prefs->GameData->LastGameVisitTime()).ToUniversalTime().Ticks, now);
  }
}

TEST_F(WelcomeBackManagerTest, AReconnectionKeepsTheWaitingPackUntilContinueGrantsIt) {
  CheckAfter(14 * Day);
  ASSERT_EQ(PackCoins(), 200);
  // A reconnection minutes later finds a short absence.
  manager->OnServerTime(app::DateTime{now + 5 * Minute, app::DateTimeKind::Utc});
  EXPECT_TRUE(project.CanReceiveWelcomeBackReward) << "the pack still waits";
  EXPECT_EQ(PackCoins(), 200);

  manager->GrantWelcomeBackRewards();
  EXPECT_TRUE(manager->GetWelcomeBackPack().empty()) << "continue grants the pack and clears it";

  // Only a later long absence gives a pack again, and it replaces nothing left.
  manager->OnServerTime(app::DateTime{now + 10 * Minute, app::DateTimeKind::Utc});
  EXPECT_FALSE(project.CanReceiveWelcomeBackReward);
}

}  // namespace
}  // namespace tilvane::ui
