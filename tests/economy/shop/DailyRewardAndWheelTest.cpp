// The daily reward's cycle, the lucky wheel's spins and chest draw, and the progressive discount's packages.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/config/LuckyWheelConfigs.h"
#include "app/config/ProgressiveDiscountedPackagesConfigs.h"
#include "app/config/ShopPackages.h"
#include "economy/shop/DailyRewardManager.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"

namespace tilvane::economy {
namespace {

using app::ResourceType;

struct StepCount final : ISquidGameMissions {
  void CountPurchase(int) override {}
  void CountCollectedCoins(int) override {}
  void CountProgressiveDiscountStep() override { ++steps; }
  int steps = 0;
};

// The screens, as one journal; the rewards canvas and the custom-prize screen close when told to.
struct RecordingScreens final : IEconomyUI {
  // The callback is run on the spot, so a flow waiting for this screen goes on without the test
  // closing it.
  void ShowFailedPurchase(std::function<void()> onClose) override { onClose(); }
  void StartLoading() override { journal.push_back("loading"); }
  void FinishLoading() override { journal.push_back("loaded"); }
  void ShowPurchaseRewards(const std::vector<app::ShopItem>&, std::function<void()> onClaimed) override { onClaimed(); }
  void ShowShop(bool) override {}
  void HideShop() override {}
  // The callback is stored before the optional Close, because Close runs whatever is stored. With
  // closeAtOnce set, the caller's callback has therefore already run when this call returns.
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) override {
    journal.push_back("rewards x" + std::to_string(items.size()));
    shown = items;
    close = std::move(onClosed);
    if (closeAtOnce) Close();
  }
  void ShowLuckyWheelCustomPrize(std::shared_ptr<render::Sprite>, const std::string& message,
                                 std::function<void()> onDestroyed) override {
    journal.push_back("custom prize: " + message);
    close = std::move(onDestroyed);
    if (closeAtOnce) Close();
  }
  void ShowNoConnection() override { journal.push_back("no connection"); }
  // The slot is emptied before the callback runs. A second Close then does nothing, and a callback
  // that opens another screen can store its own callback without having it wiped afterwards.
  void Close() {
    if (auto f = std::exchange(close, nullptr)) f();
  }
  std::vector<std::string> journal;
  std::vector<app::ShopItem> shown;
  // One slot serves both screens: opening another before Close replaces the callback that was
  // waiting, which then does not run.
  std::function<void()> close;
  bool closeAtOnce = true;
};

// The wheel's reward reports, as text.
struct WheelReports final : IEconomyAnalytics {
  void Purchase(const app::ShopPackage&, const std::string&) override {}
  void SinkBoosterOrPowerUp(ResourceType, int, bool) override {}
  void SinkCoins(int) override {}
  // Keeps the step and the number of items but not their kinds or amounts, so a test that cares
  // about amounts has to check the balances as well.
  void SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) override {
    heard.push_back("wheel step " + std::to_string(step) + " x" + std::to_string(items.size()));
  }
  void SponsoredLuckyWheelRewardClaimed(int step, const std::vector<app::ShopItem>& items) override {
    heard.push_back("sponsor's wheel step " + std::to_string(step) + " x" + std::to_string(items.size()));
  }
  std::vector<std::string> heard;
};

class DailyRewardAndWheelTest : public level::testing::PlayerDataTest {
 protected:
  DailyRewardAndWheelTest() {
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    // Day d gives d coins.
    for (int day = 0; day < 7; ++day) packages.DailyRewards.push_back({day + 1, {{ResourceType::Coin, day + 1}}});
    wheel.minLevelForActivation = 12;
    // A full day between free spins; the recharge test counts its clock steps against this value.
    wheel.freeRechargeTime.Hour = 24;
    // Three steps, with indexes 0 to 2. A test that needs a field's type or message sets up that
    // step's fields itself.
    wheel.steps.resize(3);
    discount.bundles.resize(1);
    // The first number is the count of stars at which a package is reached: 0, 10 and 25. The
    // first package is thus current from the start.
    discount.bundles[0].packages = {{0, "", "p0"}, {10, "", "p1"}, {25, "", "p2"}};

    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<ShopStateManager>().FromInstance(shop);
    c.Bind<app::ShopPackages>().FromInstance(packages);
    // The binding refers to the fixture's own object, so a test can still edit the wheel's fields
    // after this constructor and the manager sees the change.
    c.Bind<app::LuckyWheelConfigs>().FromInstance(wheel);
    c.Bind<app::ProgressiveDiscountedPackagesConfigs>().FromInstance(discount);
    c.Bind<ISquidGameMissions>().FromInstance(missions);
    c.Bind<IEconomyUI>().FromInstance(screens);
    c.Bind<IEconomyAnalytics>().FromInstance(reports);
    c.Bind<ResourceManager>().AsSingle();
    c.Bind<RewardManager>().AsSingle();
    c.Bind<DailyRewardManager>().AsSingle();
    c.Bind<LuckyWheelManager>().AsSingle();
    c.Bind<ProgressiveDiscountManager>().AsSingle();
    context.Start();
    daily = &c.Resolve<DailyRewardManager>();
    wheelManager = &c.Resolve<LuckyWheelManager>();
    discountManager = &c.Resolve<ProgressiveDiscountManager>();
    // Starting from zero lets the tests compare whole coin totals instead of differences.
    prefs->ResourcesData->SetCoins(0);
  }
  storage::RewardData& rewardData() { return *prefs->RewardData; }
  int Coins() { return prefs->ResourcesData->Coins(); }

  server::DDADataManager ddaDataManager;
  ShopStateManager shop;
  app::ShopPackages packages;
  app::LuckyWheelConfigs wheel;
  app::ProgressiveDiscountedPackagesConfigs discount;
  StepCount missions;
  RecordingScreens screens;
  WheelReports reports;
  // Declared after the objects bound into it, so it is destroyed before them and its managers do
  // not outlive what they refer to.
  di::Context context;
  DailyRewardManager* daily = nullptr;
  LuckyWheelManager* wheelManager = nullptr;
  ProgressiveDiscountManager* discountManager = nullptr;
};

TEST_F(DailyRewardAndWheelTest, TheDailyRewardGrantsTheStreaksEntryAndTheCycleStartsAgainAfterTheSeventh) {
  struct Case {
    int streak, coins, next;
  };
  // The streak is the index of the entry to grant: streak 3 gives the fourth day's 4 coins and
  // moves to 4. Streak 6 gives 7 coins and wraps to 0. Streak 9 lies outside the seven entries, so
  // it is treated as a new cycle: 1 coin, next streak 1.
  for (const Case& c : {Case{0, 1, 1}, Case{3, 4, 4}, Case{6, 7, 0}, Case{0, 1, 1}, Case{9, 1, 1}}) {
    prefs->ResourcesData->SetCoins(0);
    rewardData().SetDailyRewardDaysInARow(c.streak);
    // Granting clears this flag, so each row has to raise it again.
    rewardData().SetHasDailyReward(true);
    daily->GrantDailyReward();
    EXPECT_EQ(Coins(), c.coins) << "streak " << c.streak;
    EXPECT_EQ(rewardData().DailyRewardDaysInARow(), c.next) << "streak " << c.streak;
    EXPECT_FALSE(rewardData().HasDailyReward());
  }
  EXPECT_NE(rewardData().LastDailyRewardTime(), 0) << "the time of the reward is kept";
}

TEST_F(DailyRewardAndWheelTest, AChestIsDrawnByWeightAndTheDrawNeverReachesTheSum) {
  std::vector<app::ChestItem> chests = {{{{ResourceType::Coin, 1}}, 1}, {{{ResourceType::Coin, 2}}, 3},
                                        {{{ResourceType::Coin, 3}}, 6}};
  struct Case {
    int draw, chest;
  };
  // The weights 1, 3 and 6 have running sums of 1, 4 and 10, and the first chest whose sum reaches
  // the draw is picked. Draw 4 still falls on the second chest and 5 on the third. Draw 11 exceeds
  // the whole sum and falls back to the last chest. The result points into the vector passed in,
  // hence the comparison by address.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{11, 2}})
    EXPECT_EQ(LuckyWheelManager::PickChest(chests, c.draw), &chests[static_cast<std::size_t>(c.chest)]) << c.draw;
  EXPECT_EQ(LuckyWheelManager::PickChest({}, 1), nullptr);

  // With weights 9 and 1 a draw of the whole sum would be the only way to the second chest.
  const std::vector<app::ChestItem> lopsided = {{{{ResourceType::Coin, 1}}, 9}, {{{ResourceType::Coin, 1000}}, 1}};
  // Each spin should add 1 coin. A single hit on the second chest would give at least 1199 in
  // total. If draws from 1 to 10 were equally likely, 200 spins would all miss it less than once
  // in a billion runs.
  for (int spin = 0; spin < 200; ++spin)
    wheelManager->GrantLuckyWheelReward(false, {}, lopsided, app::FieldType::Chest, nullptr, 0);
  EXPECT_EQ(Coins(), 200);
}

TEST_F(DailyRewardAndWheelTest, TheFreeSpinRechargesOverTheServersTimeAndTheAdvertSpinKeepsTheStep) {
  prefs->CoreGameData->SetCurrentLevel(11);
  EXPECT_FALSE(wheelManager->IsLuckyWheelActive());
  prefs->CoreGameData->SetCurrentLevel(12);
  EXPECT_TRUE(wheelManager->IsLuckyWheelActive());

  int available = 0, failed = 0;
  // Exactly one of the two callbacks is expected for each check, so both counters are followed.
  wheelManager->CheckLuckyWheelState([&] { ++available; }, [&] { ++failed; });
  EXPECT_EQ(failed, 1) << "the server's time is not known";
  wheelManager->IsAvailable = true;
  wheelManager->CheckLuckyWheelState([&] { ++available; }, [&] { ++failed; });
  EXPECT_EQ(available, 1);
  EXPECT_TRUE(rewardData().HasFreeLuckyWheel()) << "never spun: free";
  EXPECT_EQ(rewardData().LuckyWheelLevel(), 0);

  int given = 0;
  // This uses the free spin: the step moves from 0 to 1, the advert spin becomes available and the
  // 24-hour recharge starts. The remaining time can be compared exactly because the test clock has
  // not moved since.
  wheelManager->GrantLuckyWheelReward(false, {ResourceType::Coin, 40}, {}, app::FieldType::Resource, [&] { ++given; }, 2);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(Coins(), 40);
  EXPECT_FALSE(rewardData().HasFreeLuckyWheel()) << "the free spin is used";
  EXPECT_TRUE(rewardData().HasAdLuckyWheel());
  EXPECT_EQ(rewardData().LuckyWheelLevel(), 1);
  EXPECT_EQ(wheelManager->GiveRemainingTime(), std::chrono::hours(24));
  EXPECT_EQ(wheelManager->GiveRemainingTimeString(), "24:00:00");

  wheelManager->GrantLuckyWheelReward(false, {ResourceType::Coin, 5}, {}, app::FieldType::Resource, nullptr, 0);
  EXPECT_EQ(rewardData().LuckyWheelLevel(), 1) << "the advert spin keeps the step";
  // The callback still runs for a custom field, while the coins stay at 40 + 5 from the two spins
  // before.
  wheelManager->GrantLuckyWheelReward(false, {}, {}, app::FieldType::Custom, [&] { ++given; }, 1);
  EXPECT_EQ(given, 2);
  EXPECT_EQ(Coins(), 45) << "a custom field grants nothing here";

  // One minute short of the recharge. The two minutes added later go one minute past it, so the
  // remaining time may drop below zero while its text stops at 00:00:00. The state is checked
  // again after each advance, before the free-spin flag is read.
  harness.Clock().Advance(std::chrono::hours(23) + std::chrono::minutes(59));
  wheelManager->CheckLuckyWheelState(nullptr, nullptr);
  EXPECT_FALSE(rewardData().HasFreeLuckyWheel());
  EXPECT_EQ(wheelManager->GiveRemainingTimeString(), "00:01:00");
  harness.Clock().Advance(std::chrono::minutes(2));
  wheelManager->CheckLuckyWheelState(nullptr, nullptr);
  EXPECT_TRUE(rewardData().HasFreeLuckyWheel());
  EXPECT_EQ(rewardData().LuckyWheelLevel(), 0) << "a free spin starts the wheel again";
  EXPECT_LE(wheelManager->GiveRemainingTime().count(), 0);
  EXPECT_EQ(wheelManager->GiveRemainingTimeString(), "00:00:00");
}

// The wheel's button: the popup opens under the loading overlay once the server's time is known; without it
// the overlay ends and the player is told there is no connection.
TEST_F(DailyRewardAndWheelTest, TheWheelOpensUnderTheLoadingOverlayOrTellsOfNoConnection) {
  int opened = 0;
  wheelManager->ShowPopup([&] {
    ++opened;
    // The popup writes into the same journal as the overlay, which makes their order visible: the
    // wheel has to open before the overlay is taken away.
    screens.journal.push_back("wheel");
  });
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(screens.journal, (std::vector<std::string>{"loading", "loaded", "no connection"}));

  screens.journal.clear();
  wheelManager->IsAvailable = true;
  wheelManager->ShowPopup([&] {
    ++opened;
    screens.journal.push_back("wheel");
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(screens.journal, (std::vector<std::string>{"loading", "wheel", "loaded"}));
  EXPECT_TRUE(rewardData().HasFreeLuckyWheel());
}

// A spin's resource or chest reward is granted and shown on the rewards canvas, and the spin ends when the
// canvas closes (a game closed on the canvas keeps the prize); a custom field opens the custom-prize screen
// with the field's message, grants nothing, and the spin ends when the screen is gone.
TEST_F(DailyRewardAndWheelTest, WheelRewardsAreGrantedWhenTheirScreenClosesAndCustomPrizesShowTheirMessage) {
  wheel.steps[0].fields.resize(3);
  wheel.steps[0].fields[2].fieldType = app::FieldType::Custom;
  wheel.steps[0].fields[2].customRewardMessage = "A cinema ticket";
  wheelManager->IsAvailable = true;
  // Gives the free spin on step 0, so the first grant below also advances the wheel to step 1.
  wheelManager->CheckLuckyWheelState(nullptr, nullptr);
  // Screens now stay open until Close, which separates the moment of granting from the end of the
  // spin.
  screens.closeAtOnce = false;

  int given = 0;
  wheelManager->GrantLuckyWheelReward(false, {ResourceType::Coin, 40}, {}, app::FieldType::Resource, [&] { ++given; }, 0);
  EXPECT_EQ(screens.shown, (std::vector<app::ShopItem>{{ResourceType::Coin, 40}}));
  EXPECT_EQ(Coins(), 40) << "granted before the canvas closes";
  EXPECT_EQ(given, 0);
  screens.Close();
  EXPECT_EQ(given, 1);

  // With a single chest the draw has one possible outcome, so both of its items are certain and
  // the coins go from 40 to 47.
  const std::vector<app::ChestItem> chest = {{{{ResourceType::Coin, 7}, {ResourceType::HammerBooster, 1}}, 1}};
  // The starting stock of hammers is not set by this test, so the check is relative to it.
  const int hammers = prefs->ResourcesData->HammerBoosterCount();
  wheelManager->GrantLuckyWheelReward(false, {}, chest, app::FieldType::Chest, [&] { ++given; }, 1);
  EXPECT_EQ(screens.shown.size(), 2u);
  EXPECT_EQ(Coins(), 47);
  EXPECT_EQ(prefs->ResourcesData->HammerBoosterCount(), hammers + 1);
  screens.Close();
  EXPECT_EQ(given, 2);

  // Back on the first step for the custom field's message.
  rewardData().SetLuckyWheelLevel(0);
  // The 99 coins are passed to show that a custom field ignores the resource argument: the total
  // stays at 47.
  wheelManager->GrantLuckyWheelReward(false, {ResourceType::Coin, 99}, {}, app::FieldType::Custom, [&] { ++given; }, 2);
  EXPECT_EQ(screens.journal.back(), "custom prize: A cinema ticket");
  EXPECT_EQ(given, 2) << "the spin ends when the screen is gone";
  screens.Close();
  EXPECT_EQ(given, 3);
  EXPECT_EQ(Coins(), 47) << "a custom prize grants nothing";
}

// A prize of the game's wheel is reported as resources from the wheel; one of a sponsor's wheel only to the
// sponsor's events; a custom prize gives nothing to report.
TEST_F(DailyRewardAndWheelTest, WheelPrizesAreReportedToTheWheelsOwner) {
  wheel.steps[0].fields.resize(2);
  wheel.steps[0].fields[1].fieldType = app::FieldType::Custom;
  wheelManager->GrantLuckyWheelReward(false, {ResourceType::Coin, 40}, {}, app::FieldType::Resource, nullptr, 0);
  wheelManager->GrantLuckyWheelReward(true, {ResourceType::Coin, 40}, {}, app::FieldType::Resource, nullptr, 0);
  // The first grant moved the wheel to step 1, which is why the second report names that step. The
  // custom field exists on step 0, so the wheel is put back there before the last spin.
  rewardData().SetLuckyWheelLevel(0);
  wheelManager->GrantLuckyWheelReward(true, {}, {}, app::FieldType::Custom, nullptr, 1);
  EXPECT_EQ(reports.heard, (std::vector<std::string>{"wheel step 0 x1", "sponsor's wheel step 1 x1"}));
  EXPECT_EQ(Coins(), 80) << "both prizes given";
}

TEST_F(DailyRewardAndWheelTest, StarsMoveThroughTheDiscountsPackagesWhileItsEventRuns) {
  discountManager->IncreaseCollectedStars(12);
  EXPECT_EQ(prefs->LiveOpsData->ProgressiveDiscountTotalCollectedStars(), 0) << "the event does not run";
  // The client data is copied out here, so changing isActive has no effect on the saved data until
  // the copy is written back.
  auto client = prefs->LiveOpsData->ProgressiveDiscountLiveEventClientData();
  client.isActive = true;
  prefs->LiveOpsData->SetProgressiveDiscountLiveEventClientData(client);
  ASSERT_TRUE(discountManager->CheckEventActivation());

  EXPECT_FALSE(discountManager->IsNewProgressivePackageReached());
  // The 12 stars offered before the event were not kept, so counting starts here: 9 is below the
  // threshold of 10, and one more star meets it exactly, which is enough.
  discountManager->IncreaseCollectedStars(9);
  EXPECT_FALSE(discountManager->IsNewProgressivePackageReached()) << "9 stars: still the first package";
  discountManager->IncreaseCollectedStars(1);
  EXPECT_TRUE(discountManager->IsNewProgressivePackageReached());
  // Marking the package as presented clears the notice until a further package is reached; the
  // next 20 stars make 30, past the threshold of 25.
  discountManager->MarkPresented();
  EXPECT_FALSE(discountManager->IsNewProgressivePackageReached());
  discountManager->IncreaseCollectedStars(20);
  EXPECT_TRUE(discountManager->IsNewProgressivePackageReached()) << "30 stars: the third";
  EXPECT_EQ(ProgressiveDiscountManager::PackageIndexFor(discount.bundles[0], 30), 2);
  EXPECT_EQ(discountManager->CollectedStars, 30);
  EXPECT_EQ(missions.steps, 2) << "each package reached is a mission step";
}

}  // namespace
}  // namespace tilvane::economy
