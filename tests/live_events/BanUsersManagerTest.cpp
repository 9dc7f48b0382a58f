/*
 * Checks how ban rules are evaluated against the player's saved data, and how a player who meets
 * one is added to a list of banned ids. Entries are alternatives, while the conditions inside one
 * entry must all hold. The fixture chains the two managers: BannedUsersManager asks
 * BanUsersManager, which looks at the config and the saved data. Tests change both after the
 * wiring and ask again, so an answer kept from an earlier call would fail them.
 */
#include "live_events/BanUsersManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/config/SecurityConfig.h"
#include "live_events/BannedUsersManager.h"
#include "platform/async/Scheduler.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::live_events {
namespace {

using app::BanUsersConditionType;

class BanUsersManagerTest : public ::testing::Test {
 protected:
  // The main scheduler is shared by the whole process, so it is reset before anything here can
  // queue work on it. The managers get the address of config, which is why tests assign to its
  // fields in place.
  BanUsersManagerTest() {
    async::Scheduler::Main().Reset();
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    bans.Set(&config, prefs.get());
    banned.Set(&bans);
  }
  ~BanUsersManagerTest() override { async::Scheduler::Main().Reset(); }

  testing::Harness harness;
  app::SecurityConfig security = testing::TestSecurity();
  // Members are destroyed in reverse order, so the managers declared below go before the config
  // and saved data they were given.
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  app::BanUsersConfig config;
  BanUsersManager bans;
  BannedUsersManager banned;
};

TEST_F(BanUsersManagerTest, ThePlayerIsBannedWhenEveryConditionOfOneEntryHoldsBoundsIncluded) {
  // The game's authored rules: a low level with very many stars, or a fortune in coins without a purchase.
  using T = BanUsersConditionType;
  // Each condition is a kind with a lower and an upper bound. 2147483647 is the largest 32-bit
  // signed integer, so it leaves the upper side open.
  config.banUserOrConditions = {{{{T::Level, 0, 50}, {T::Star, 5000, 2147483647}}},
                                {{{T::Coin, 10000000, 2147483647}, {T::PurchaseCount, 0, 0}}}};
  prefs->CoreGameData->SetCurrentLevel(50);
  prefs->ResourcesData->SetStars(4999);
  EXPECT_FALSE(bans.IsUserBanned()) << "one condition of the entry fails";
  prefs->ResourcesData->SetStars(5000);
  EXPECT_TRUE(bans.IsUserBanned()) << "both bounds are inclusive";
  prefs->CoreGameData->SetCurrentLevel(51);
  EXPECT_FALSE(bans.IsUserBanned());

  // The level is still 51, outside 0 to 50, so the first entry cannot hold and the answer rests on
  // the second alone.
  prefs->ResourcesData->SetCoins(10000000);
  EXPECT_TRUE(bans.IsUserBanned()) << "the second entry: rich and never paid";
  prefs->AnalyticsData->SetUserPurchaseFrequency(1);
  EXPECT_FALSE(bans.IsUserBanned());
}

TEST_F(BanUsersManagerTest, AnEmptyEntryOrAConditionOfNoKindBansNobody) {
  // An entry with no conditions would hold trivially under a plain "all of" check, and would then
  // ban everyone.
  config.banUserOrConditions = {{}, {{{BanUsersConditionType::None, 0, 0}}}};
  EXPECT_FALSE(bans.IsUserBanned());
  // The new entry stands behind the two that never hold, so it also shows that those do not end
  // the search. Task 4 is outside 0 to 3, and 3 is the bound itself.
  config.banUserOrConditions.push_back({{{BanUsersConditionType::Task, 0, 3}}});
  prefs->TasksData->SetLastDoneTaskNumber(4);
  EXPECT_FALSE(bans.IsUserBanned());
  prefs->TasksData->SetLastDoneTaskNumber(3);
  EXPECT_TRUE(bans.IsUserBanned());
}

TEST_F(BanUsersManagerTest, ABannedPlayerJoinsTheHandlersListOnce) {
  BannedUsers list = BannedUsers::Parse(R"({"bannedUsersIds":["x"]})");
  banned.AddCustomBannedUsers(list, "me");
  EXPECT_EQ(list.bannedUsersIds.size(), 1u) << "no rule holds";

  config.banUserOrConditions = {{{{BanUsersConditionType::Coin, 0, 100}}}};
  prefs->ResourcesData->SetCoins(40);
  banned.AddCustomBannedUsers(list, "me");
  banned.AddCustomBannedUsers(list, "me");
  // The rule still holds for 40 coins, so it is the empty id that keeps this call from adding
  // anything.
  banned.AddCustomBannedUsers(list, "");
  EXPECT_EQ(list.bannedUsersIds, (std::vector<std::string>{"x", "me"}));
}

}  // namespace
}  // namespace tilvane::live_events
