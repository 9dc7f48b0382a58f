/*
 * Checks the player's balances: the starting amounts, what the setters accept, when reactive
 * values notify compared with the store, and how amounts are worked out by resource type. The
 * tests go through the fixture's manager and count the writes its server received to see whether a
 * setter saved. Where a test asks what outlives a run, RestartGame stands between setting and
 * reading. Infinite resources are set as binary end dates and read as minutes left, so those
 * results depend on the fixture's clock.
 */
#include "storage/ResourcesData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DataObjectsTest.h"

namespace tilvane::storage {
namespace {

using app::ResourceType;

class ResourcesDataTest : public DataObjectsTest {
 protected:
  // Goes through `manager` on each call instead of keeping a reference, so code after RestartGame
  // or ResetAllData does not rely on an object fetched earlier.
  ResourcesData& Resources() { return *manager->ResourcesData; }
  // A binary date `minutes` from now, in local time.
  static std::int64_t FromNow(double minutes) {
    const app::DateTime now = app::DateTime::Now();
    // The cast drops any fraction of a tick. Negative minutes give an end in the past.
    return app::DateTime{now.Ticks + static_cast<std::int64_t>(minutes * 60.0 * app::DateTime::TicksPerSecond),
                         app::DateTimeKind::Local}
        .ToBinary();
  }
};

// GetResourceAmount takes a pointer to this local type, so it is a template, and all it can ask of
// a pass is the one method below.
struct FakeSeasonPass {
  bool bought;
  bool IsSeasonPassGoldenTicketPurchased() const { return bought; }
};

TEST_F(ResourcesDataTest, NewPlayerHasTheStartingBalances) {
  const ResourcesData& r = Resources();
  EXPECT_EQ(r.Coins(), 1000);
  EXPECT_EQ(r.Lives(), 5);
  EXPECT_EQ(r.Stars(), 0);
  EXPECT_EQ(r.Cash(), 0);
  EXPECT_EQ(r.BombBlasterPowerUpCount(), 3);
  EXPECT_EQ(r.RainbowPowerUpCount(), 3);
  EXPECT_EQ(r.DoubleRocketPowerUpCount(), 3);
  EXPECT_EQ(r.HammerBoosterCount(), 3);
  EXPECT_EQ(r.HandBoosterCount(), 3);
  EXPECT_EQ(r.LineBlastBoosterCount(), 3);
  EXPECT_EQ(r.ExtraMoveBoosterCount(), 0);
  // Six counts of 3 and no extra moves: 18.
  EXPECT_EQ(r.GetSumOfAllBoostersAndPowerUps(), 18);
  for (const auto type : {ResourceType::InfiniteLife, ResourceType::InfiniteBombBlaster, ResourceType::InfiniteRainbow,
                          ResourceType::InfiniteDoubleRocket}) {
    EXPECT_EQ(r.GetResourceAmount(type), 0) << static_cast<int>(type);
  }
  // Compares exact ticks, so it holds only while the clock does not move between the creation of
  // the player's data and this line.
  EXPECT_EQ(r.LivesLastChargeTime(), app::DateTime::Now().ToBinary());
}

TEST_F(ResourcesDataTest, StarsRefuseNegativeValuesAndLargeDrops) {
  struct Case {
    int value;
    int expected;
  };
  // From 30 stars a drop to 20 is taken, while a drop to 19 is refused and leaves 30. Setting 30
  // again counts as applied: it notifies and saves although the value is the same.
  const std::vector<Case> cases = {{20, 20}, {19, 30}, {100, 100}, {-1, 30}, {30, 30}, {0, 30}};
  for (const auto& c : cases) {
    // Without the reset, the SetStars(30) that follows the case of 100 would itself be a drop of
    // 70 and be refused.
    manager->ResetAllData();
    Resources().SetStars(30);
    // Forgets the writes of the setup, so that only the tested call is counted.
    server.writes.clear();
    int notified = 0;
    auto subscription = Resources().StarsRx.SubscribeToChanges([&](const int&) { ++notified; });
    Resources().SetStars(c.value);
    EXPECT_EQ(Resources().Stars(), c.expected) << c.value;
    const bool applied = c.expected == c.value;
    EXPECT_EQ(notified, applied ? 1 : 0) << c.value;
    EXPECT_EQ(server.writes.size(), applied ? 1u : 0u) << c.value;
  }
}

TEST_F(ResourcesDataTest, LivesUnchangedNeitherNotifyNorSave) {
  int notified = 0;
  auto subscription = Resources().LivesRx.SubscribeToChanges([&](const int&) { ++notified; });
  // 5 is the starting balance. The count of 0 also shows that subscribing does not deliver the
  // current value by itself.
  Resources().SetLives(5);
  EXPECT_EQ(notified, 0);
  EXPECT_TRUE(server.writes.empty());
  Resources().SetLives(4);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(server.writes.size(), 1u);
}

// Some reactive values are told before the balance is stored, the others after it.
TEST_F(ResourcesDataTest, ReactiveValuesMoveBeforeOrAfterTheStore) {
  struct Case {
    const char* what;
    rx::ReactiveProperty<int>& reactive;
    std::function<void(int)> set;
    std::function<int()> get;
    // True if a subscriber still reads the old balance from the getter at the moment it is told.
    bool before;
  };
  ResourcesData& r = Resources();
  const std::vector<Case> cases = {
      {"coins", r.CoinsRx, [&](int v) { r.SetCoins(v); }, [&] { return r.Coins(); }, true},
      {"hammer", r.HammerBoosterCountRx, [&](int v) { r.SetHammerBoosterCount(v); }, [&] { return r.HammerBoosterCount(); }, true},
      {"hand", r.HandBoosterCountRx, [&](int v) { r.SetHandBoosterCount(v); }, [&] { return r.HandBoosterCount(); }, true},
      {"line blast", r.LineBlastBoosterCountRx, [&](int v) { r.SetLineBlastBoosterCount(v); },
       [&] { return r.LineBlastBoosterCount(); }, true},
      {"bomb blaster", r.BombBlasterPowerUpCountRx, [&](int v) { r.SetBombBlasterPowerUpCount(v); },
       [&] { return r.BombBlasterPowerUpCount(); }, false},
      {"rainbow", r.RainbowPowerUpCountRx, [&](int v) { r.SetRainbowPowerUpCount(v); },
       [&] { return r.RainbowPowerUpCount(); }, false},
      {"double rocket", r.DoubleRocketPowerUpCountRx, [&](int v) { r.SetDoubleRocketPowerUpCount(v); },
       [&] { return r.DoubleRocketPowerUpCount(); }, false},
      {"lives", r.LivesRx, [&](int v) { r.SetLives(v); }, [&] { return r.Lives(); }, false},
      {"cash", r.CashRx, [&](int v) { r.SetCash(v); }, [&] { return r.Cash(); }, false},
      {"extra moves", r.ExtraMoveBoosterCountRx, [&](int v) { r.SetExtraMoveBoosterCount(v); },
       [&] { return r.ExtraMoveBoosterCount(); }, false},
  };
  for (const auto& c : cases) {
    const int old = c.get();
    std::vector<int> seen;
    // The observer ignores the value it is handed and reads the balance instead. For coins that
    // records 1000, although the reactive value is moving to 1007; for lives it records 12,
    // already stored.
    auto subscription = c.reactive.SubscribeToChanges([&](const int&) { seen.push_back(c.get()); });
    c.set(old + 7);
    ASSERT_EQ(seen.size(), 1u) << c.what;
    EXPECT_EQ(seen[0], c.before ? old : old + 7) << c.what;
    EXPECT_EQ(c.reactive.Value(), old + 7) << c.what;
  }
}

TEST_F(ResourcesDataTest, SomeReactiveValuesStartAtTheStoredBalance) {
  Resources().SetCoins(55);
  Resources().SetHandBoosterCount(8);
  Resources().SetStars(12);
  Resources().SetLives(2);
  RestartGame();
  EXPECT_EQ(Resources().CoinsRx.Value(), 55);
  EXPECT_EQ(Resources().HandBoosterCountRx.Value(), 8);
  EXPECT_EQ(Resources().HammerBoosterCountRx.Value(), 3);
  // Stars and lives do not start from the balance: they were set to 12 and 2, yet their reactive
  // values read 0 after the restart. A subscriber has to take the first value from the getter.
  EXPECT_EQ(Resources().StarsRx.Value(), 0);
  EXPECT_EQ(Resources().LivesRx.Value(), 0);
}

TEST_F(ResourcesDataTest, InfiniteMinutesRoundHalvesToEven) {
  // A zone ahead of UTC, so local dates are really used.
  harness.Clock().SetLocalOffset(std::chrono::seconds(3 * 3600 + 1800), "Asia/Tehran");
  struct Case {
    double minutesFromNow;
    int expected;
  };
  // Halves go to the even neighbour: 89.5 and 90.5 both give 90, while 91.5 gives 92. An end in
  // the past gives 0, not a negative amount.
  const std::vector<Case> cases = {{89.5, 90}, {90.5, 90}, {91.5, 92}, {0.4, 0}, {1.5, 2}, {-5, 0}, {-1440, 0}, {600, 600}};
  for (const auto& c : cases) {
    Resources().SetInfiniteLifeEndTime(FromNow(c.minutesFromNow));
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::InfiniteLife), c.expected) << c.minutesFromNow;
  }
  Resources().SetInfiniteRainbowEndTime(FromNow(30));
  EXPECT_EQ(Resources().GetResourceAmount(ResourceType::InfiniteRainbow), 30);
  // The end date stays as set and only the clock moves, so 30 minutes left become 20 without
  // another call to the setter.
  harness.Clock().Advance(std::chrono::minutes(10));
  EXPECT_EQ(Resources().GetResourceAmount(ResourceType::InfiniteRainbow), 20);
  // Ends stored far away (outside input) give sound amounts.
  const auto localBinary = [](std::int64_t ticks) {
    // The top bit marks a local date in the binary form. The value is put together unsigned
    // because the constant does not fit a signed 64-bit integer.
    return static_cast<std::int64_t>(0x8000000000000000ull | static_cast<std::uint64_t>(ticks));
  };
  Resources().SetInfiniteLifeEndTime(localBinary(app::DateTime::MaxTicks));
  EXPECT_GT(Resources().GetResourceAmount(ResourceType::InfiniteLife), 100'000'000);
  Resources().SetInfiniteLifeEndTime(localBinary(0));
  EXPECT_EQ(Resources().GetResourceAmount(ResourceType::InfiniteLife), 0);
  // -1 has all 64 bits set; the amount must still come out as 0.
  Resources().SetInfiniteLifeEndTime(-1);
  EXPECT_EQ(Resources().GetResourceAmount(ResourceType::InfiniteLife), 0);
}

TEST_F(ResourcesDataTest, ResourceAmountByType) {
  ResourcesData& r = Resources();
  r.SetStars(11);
  r.SetCoins(22);
  r.SetBombBlasterPowerUpCount(1);
  r.SetRainbowPowerUpCount(2);
  r.SetDoubleRocketPowerUpCount(4);
  r.SetHammerBoosterCount(5);
  r.SetHandBoosterCount(6);
  r.SetLineBlastBoosterCount(7);
  r.SetLives(3);
  r.SetExtraMoveBoosterCount(9);
  r.SetCash(13);
  r.SetInfiniteBombBlasterEndTime(FromNow(45));
  struct Case {
    int type;
    int expected;
  };
  // The cases use plain numbers, so renumbering the enum fails here. Values without an amount,
  // such as -1 and 17, give 0. Type 14 also gives 0 here, because no season pass is handed in.
  const std::vector<Case> cases = {{-1, 0}, {0, 11}, {1, 22}, {2, 1},   {3, 2},  {4, 4},  {5, 5},  {6, 6},  {7, 7},
                                   {8, 0},  {9, 3},  {10, 45}, {11, 0}, {12, 0}, {13, 9}, {14, 0}, {15, 13}, {16, 0},
                                   {17, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.GetResourceAmount(static_cast<ResourceType>(c.type)), c.expected) << c.type;
  }
  const auto ticket = static_cast<ResourceType>(14);
  const FakeSeasonPass bought{true};
  const FakeSeasonPass notBought{false};
  EXPECT_EQ(r.GetResourceAmount(ticket, &bought), 1);
  EXPECT_EQ(r.GetResourceAmount(ticket, &notBought), 0);
  // The cast gives the null a pointer type from which the template can deduce the pass. A null
  // pass counts as not bought.
  EXPECT_EQ(r.GetResourceAmount(ticket, static_cast<const FakeSeasonPass*>(nullptr)), 0);
  EXPECT_EQ(r.GetResourceAmount(ResourceType::Coin, &bought), 22);
}

TEST_F(ResourcesDataTest, ExtraMoveFailureCountsLastForTheRunOnly) {
  Resources().IncrementExtraMoveTurnToInventoryFailedFrequency(2);
  Resources().IncrementExtraMoveTurnToInventoryFailedFrequency(2);
  EXPECT_EQ(Resources().GetExtraMoveTurnToInventoryFailedFrequency(2), 2);
  EXPECT_EQ(Resources().GetExtraMoveTurnToInventoryFailedFrequency(1), 0);
  // The counts are not part of the stored document, which is why they are back at 0 after the
  // restart.
  EXPECT_EQ(Stored("ResourcesData").find("ExtraMoveTurnToInventoryFailedFrequency"), std::string::npos);
  RestartGame();
  EXPECT_EQ(Resources().GetExtraMoveTurnToInventoryFailedFrequency(2), 0);
}

TEST_F(ResourcesDataTest, BalancesFromOutsideAtTheEdgesOfTheRangeStaySound) {
  // Writes the document past the setters, so that values they might refuse get in. The restart
  // must follow, as that is when the document is loaded.
  manager->GetSecurePlayerPrefs().SetString(
      "ResourcesData", R"({"stars":-2147483648,"bombBlasterPowerUpCount":2147483647,"rainbowPowerUpCount":2147483647})");
  RestartGame();
  // The distance between the two values does not fit an int: -2147483648 - 5 is below its range.
  // The check for large drops has to cope with that and accept the rise.
  Resources().SetStars(5);
  EXPECT_EQ(Resources().Stars(), 5);
  // Two counts of 2147483647 already exceed an int when added. The sum stops at the largest int
  // instead of turning negative.
  EXPECT_EQ(Resources().GetSumOfAllBoostersAndPowerUps(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tilvane::storage
