/*
 * Checks how spending and granting move the player's saved balances, and what gets reported or
 * opened along the way. The main fixture joins a ResourceManager and a RewardManager to the same
 * saved data through a dependency container, with fakes that record what they are told. Tests act
 * through the managers and read the results from the saved resources, the spent-coin count, the
 * shop's opened sources and the report texts. The bindings have to be in place before the managers
 * are resolved. A smaller fixture at the end binds nothing but the saved data and the
 * RewardManager, so level rewards are also tried without the other services.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/ShopPackage.h"
#include "app/config/ShopPackages.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/ILuckyBetReward.h"
#include "economy/shop/INLTicketRefill.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceHelper.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using app::ResourceType;
using app::PowerUpType;

// A lucky bet of coefficient `coefficient`, running while `active`.
struct FakeLuckyBet final : ILuckyBetReward {
  // While inactive it hands the amount back, so tests that ignore the bet see plain numbers.
  // Active, it turns 40 into 120.
  int GetRewardCount(int reward) override { return active ? reward * coefficient : reward; }
  bool active = false;
  int coefficient = 3;
};

struct FakeMissions final : ISquidGameMissions {
  void CountPurchase(int) override {}
  // The parameter hides the field of the same name, hence this->. Amounts are kept one by one, not
  // summed, so a test can tell one call of 120 from several smaller ones.
  void CountCollectedCoins(int coins) override { this->coins.push_back(coins); }
  void CountProgressiveDiscountStep() override {}
  std::vector<int> coins;
};

// The reports, as text; throws on every report once `failing` is set.
struct RecordingAnalytics final : IEconomyAnalytics {
  void Purchase(const app::ShopPackage& package, const std::string&) override { Note("purchase " + package.UniqueId); }
  // The kind is written as its enum number, so the expected texts depend on those values: a hammer
  // is "booster 5 x1". The flag picks the word in front, not a different report.
  void SinkBoosterOrPowerUp(ResourceType type, int count, bool isPrepaid) override {
    Note((isPrepaid ? "power-up " : "booster ") + std::to_string(static_cast<int>(type)) + " x" + std::to_string(count));
  }
  void SinkCoins(int amount) override { Note("coins " + std::to_string(amount)); }
  void BuyBoosterOrPowerUp(ResourceType type, int count, int price, bool isPrepaid,
                           app::CoreLevelContext context) override {
    Note("bought " + std::to_string(static_cast<int>(type)) + " x" + std::to_string(count) + " for " +
         std::to_string(price) + (isPrepaid ? " prepaid" : "") + " in " + std::to_string(static_cast<int>(context)));
  }
  void LivesBought(int count, int price) override {
    Note("lives " + std::to_string(count) + " for " + std::to_string(price));
  }
  // The throw comes before the text is stored, so a failed report leaves no entry. It stands for a
  // service that breaks in the middle of spending.
  void Note(std::string report) {
    if (failing) throw std::runtime_error("analytics is down");
    reports.push_back(std::move(report));
  }
  std::vector<std::string> reports;
  bool failing = false;
};

struct FakeTicketRefill final : INLTicketRefill {
  void RefillNLTickets() override { ++refills; }
  int refills = 0;
};

// The managers and the tests work on one set of saved resources, so a change made through a
// manager is read back directly with resources().
class ResourceManagerTest : public level::testing::PlayerDataTest {
 protected:
  ResourceManagerTest() {
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    // The helper's extra has two kinds, coins and a booster, so a test can see that the whole list
    // is granted.
    groupConfig.helperRewards = {{ResourceType::Coin, 25}, {ResourceType::HammerBooster, 1}};
    design.MaxLife = 5;
    design.followingReward = 200;
    di::DiContainer& c = context.Container();
    // The life manager is a component of a game object, so it is made here and handed to the
    // container as a finished instance.
    lives = &engine::GameObject::Create("Lives").AddComponent<LifeManager>();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<ShopStateManager>().FromInstance(shop);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<app::GroupFeatureConfig>().FromInstance(groupConfig);
    c.Bind<ILuckyBetReward>().FromInstance(luckyBet);
    c.Bind<INLTicketRefill>().FromInstance(tickets);
    c.Bind<ISquidGameMissions>().FromInstance(missions);
    c.Bind<IEconomyAnalytics>().FromInstance(analytics);
    c.Bind<LifeManager>().FromInstance(*lives);
    c.Bind<ResourceManager>().AsSingle();
    c.Bind<RewardManager>().AsSingle();
    context.Start();
    // The container did not create this component, so its dependencies are filled in by hand, once
    // everything it may ask for is bound.
    c.Inject(*lives);
    manager = &c.Resolve<ResourceManager>();
    rewards = &c.Resolve<RewardManager>();
    // The coins are set on the saved data and not through the manager, so the spent-coin count is
    // still zero when a test begins.
    resources().SetCoins(100);
  }
  storage::ResourcesData& resources() { return *prefs->ResourcesData; }
  // Reads the coins counted as spent in the current level of that context; tests use it to tell
  // spending from other changes of the balance.
  int SunkCoins(app::CoreLevelContext ctx = app::CoreLevelContext::Main) {
    return prefs->DDAData->GetDDaContextData(ctx).levelSinkCoins;
  }

  server::DDADataManager ddaDataManager;
  ShopStateManager shop;
  app::DesignConfigs design;
  app::GroupFeatureConfig groupConfig;
  FakeLuckyBet luckyBet;
  FakeTicketRefill tickets;
  FakeMissions missions;
  RecordingAnalytics analytics;
  LifeManager* lives = nullptr;
  // Declared after the data manager, shop, configs and fakes, so it is destroyed before them: the
  // container was given references to these objects and must not outlive them.
  di::Context context;
  ResourceManager* manager = nullptr;
  RewardManager* rewards = nullptr;
};

// The discounted price is filled in even when the discount is off, which lets a test show that the
// flag decides and not the presence of a lower price.
app::ShopPackage Offer(int price, bool hasDiscount, int discountedPrice) {
  app::ShopPackage offer;
  offer.Price = price;
  offer.HasDiscount = hasDiscount;
  offer.DiscountedPrice = discountedPrice;
  return offer;
}

TEST_F(ResourceManagerTest, CoinPurchasesPayTheListPriceOrChangeNothing) {
  resources().SetCoins(40);
  EXPECT_FALSE(manager->Buy(50));
  EXPECT_EQ(manager->CurrentPlayerCoin(), 40);
  EXPECT_TRUE(shop.OpenedSources().empty()) << "the plain purchase opens no shop";

  resources().SetLives(1);
  resources().SetCoins(700);
  // 700 coins do not cover the list price of 900 but do cover 600, so the purchase succeeds just
  // because the discount applies, and 100 remain.
  EXPECT_TRUE(manager->BuyHeart(Offer(900, true, 600))) << "the discounted price is paid";
  EXPECT_EQ(manager->CurrentPlayerCoin(), 100);
  EXPECT_EQ(resources().Lives(), 5) << "lives full";
  EXPECT_EQ(SunkCoins(), 600);

  resources().SetLives(2);
  // With 100 coins left both offers are too dear: 600 with the discount, 150 without it. The
  // unused price of 60 would have been affordable, so paying it by mistake would show.
  EXPECT_FALSE(manager->BuyHeart(Offer(900, true, 600)));
  EXPECT_FALSE(manager->BuyHeart(Offer(150, false, 60))) << "without the discount the list price is paid";
  EXPECT_EQ(resources().Lives(), 2);
  EXPECT_EQ(manager->CurrentPlayerCoin(), 100);

  EXPECT_FALSE(manager->BuyNLTicket(Offer(150, false, 0)));
  EXPECT_EQ(tickets.refills, 0);
  // 80 of the 100 coins go here and the shuffle takes the last 20. A price equal to the balance is
  // accepted; one coin more is not.
  EXPECT_TRUE(manager->BuyNLTicket(Offer(80, false, 0)));
  EXPECT_EQ(tickets.refills, 1);
  EXPECT_TRUE(manager->BuyNLLevelShuffle(20));
  EXPECT_FALSE(manager->BuyNLLevelShuffle(1));
  EXPECT_EQ(manager->CurrentPlayerCoin(), 0);
}

TEST_F(ResourceManagerTest, StarsAreTakenInStepsTheSavedBalanceAccepts) {
  struct Case {
    int stars, price, left;
  };
  // Prices above 10 have to be split: 23 goes as 10, 10 and 3, leaving 2 of 25. A price of 8
  // against 5 stars ends at 0, and a price of 0 takes nothing.
  for (const Case& c : {Case{25, 23, 2}, Case{40, 10, 30}, Case{12, 11, 1}, Case{5, 8, 0}, Case{7, 0, 7}}) {
    // The saved balance takes at most 10 off in one change.
    while (resources().Stars() > 0) resources().SetStars(std::max(0, resources().Stars() - 10));
    resources().SetStars(c.stars);
    // Confirms the starting point, so that a refused set is not mistaken for a fault in
    // ConsumeStar.
    ASSERT_EQ(resources().Stars(), c.stars);
    manager->ConsumeStar(c.price);
    EXPECT_EQ(resources().Stars(), c.left) << c.price << " of " << c.stars;
  }
  resources().SetCash(30);
  // The argument is the new balance, not an amount to take: 30 becomes 12. A negative value ends
  // as 0.
  manager->ResetCash(12);
  EXPECT_EQ(resources().Cash(), 12);
  manager->ResetCash(-4);
  EXPECT_EQ(resources().Cash(), 0);
}

TEST_F(ResourceManagerTest, LevelRewardsGoThroughTheLuckyBetAndEarnTheContextsExtra) {
  luckyBet.active = true;
  struct Case {
    app::CoreLevelContext context;
    int stars, hammers, coins;
  };
  // The fixture does not set the hammers, so the count is read first and each row starts from it
  // again.
  const int hammers = resources().HammerBoosterCount();
  // All rows have 40 x 3 = 120 coins and 2 x 3 = 6 cash. The main level adds one star, which is
  // not tripled, and helping a team mate adds the configured 25 coins and a hammer, also as they
  // are: 120 + 25 = 145.
  for (const Case& c : {Case{app::CoreLevelContext::Main, 1, 0, 120}, Case{app::CoreLevelContext::NL, 0, 0, 120},
                        Case{app::CoreLevelContext::HelpTeamMate, 0, 1, 145}}) {
    resources().SetCoins(0);
    resources().SetCash(0);
    resources().SetStars(0);
    resources().SetHammerBoosterCount(hammers);
    rewards->GrantLevelRewards(c.context, 40, 2);
    const int context = static_cast<int>(c.context);
    EXPECT_EQ(resources().Coins(), c.coins) << context;
    EXPECT_EQ(resources().Cash(), 6) << context;
    EXPECT_EQ(resources().Stars(), c.stars) << context;
    EXPECT_EQ(resources().HammerBoosterCount(), hammers + c.hammers) << context;
  }
  // The third entry is 120 and not 145, so the helper's extra coins are not counted for the
  // missions.
  EXPECT_EQ(missions.coins, (std::vector<int>{120, 120, 120})) << "the coins granted count for the missions";
  EXPECT_EQ(rewards->GetLevelRewardAmount(7), 21);
  luckyBet.active = false;
  EXPECT_EQ(rewards->GetLevelRewardAmount(7), 7);
}

TEST_F(ResourceManagerTest, EachRewardSourceGrantsItsItems) {
  using Grant = std::function<void(const std::vector<app::ShopItem>&)>;
  // The methods have different names, and the day's reward also takes a number, so each is wrapped
  // to take just the items. A new source needs one more row here.
  const std::vector<std::pair<const char*, Grant>> sources = {
      {"gift code", [this](const auto& i) { rewards->GrantGiftCodeReward(i); }},
      {"welcome back", [this](const auto& i) { rewards->GrantWelcomeBackRewards(i); }},
      {"instant showdown", [this](const auto& i) { rewards->GrantInstantShowDownRewards(i); }},
      {"race", [this](const auto& i) { rewards->GrantKnightRaceRaceRewards(i); }},
      {"medal race", [this](const auto& i) { rewards->GrantMedalRaceRewards(i); }},
      {"new mission", [this](const auto& i) { rewards->GrantNewMissionRewards(i); }},
      {"new squid game", [this](const auto& i) { rewards->GrantNewSquidGameRewards(i); }},
      {"NL", [this](const auto& i) { rewards->GrantNLRewards(i); }},
      {"teams tournament", [this](const auto& i) { rewards->GrantTeamsTournamentRewards(i); }},
      {"team chest", [this](const auto& i) { rewards->GrantTeamChestRewards(i); }},
      {"day", [this](const auto& i) { rewards->GrantDayReward(3, i); }},
  };
  for (const auto& [name, grant] : sources) {
    resources().SetCoins(0);
    resources().SetCash(0);
    // The item with amount 0 has to pass without an exception. The coins and cash arrive as
    // listed.
    grant({{ResourceType::Coin, 15}, {ResourceType::Cash, 4}, {ResourceType::InfiniteLife, 0}});
    EXPECT_EQ(resources().Coins(), 15) << name;
    EXPECT_EQ(resources().Cash(), 4) << name;
  }
  resources().SetCoins(0);
  rewards->GrantInstagramReward();
  rewards->GrantTelegramReward();
  rewards->GrantFacebookReward();
  rewards->GrantRubikaReward();
  // Four networks at the configured 200 coins each make 800, so a network that granted nothing or
  // twice would show.
  EXPECT_EQ(resources().Coins(), 800) << "each network's following reward";
}

TEST_F(ResourceManagerTest, BuyingTakesTheCoinsAndCountsThemAsSpentOrOpensTheShop) {
  EXPECT_TRUE(manager->Buy(60, ShopOpenSource::InMatch));
  EXPECT_EQ(resources().Coins(), 40);
  EXPECT_EQ(SunkCoins(), 60);
  EXPECT_TRUE(shop.OpenedSources().empty());

  // 41 against 40 is the nearest miss: nothing is taken or counted, and the shop opens for the
  // source that was passed in.
  EXPECT_FALSE(manager->Buy(41, ShopOpenSource::PreMatch));
  EXPECT_EQ(resources().Coins(), 40) << "nothing taken";
  EXPECT_EQ(SunkCoins(), 60);
  EXPECT_EQ(shop.OpenedSources(), std::vector<ShopOpenSource>{ShopOpenSource::PreMatch});
  EXPECT_EQ(shop.OpenMethod(), EventTriggerMethod::OnDemand);

  // Exactly enough counts as enough. When one coin is missing the shop opens here too, although
  // nothing is being bought.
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
  // The count is 5, so the 25 gained earlier neither add to it nor offset it.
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
  // The starting counts of these six are not set by the fixture, so each is read first and the
  // grant is checked as a difference.
  const int bomb = resources().BombBlasterPowerUpCount();
  const int rainbow = resources().RainbowPowerUpCount();
  const int rockets = resources().DoubleRocketPowerUpCount();
  const int hammer = resources().HammerBoosterCount();
  const int hand = resources().HandBoosterCount();
  const int line = resources().LineBlastBoosterCount();
  // The map item has no balance checked below; it stands last in the list to show that such a kind
  // does not make the grant throw.
  manager->GrantItems(items);
  EXPECT_EQ(resources().Stars(), 3);
  EXPECT_EQ(resources().Coins(), 150);
  // The coins went up by 50, and a gain must not show up as spending, positive or negative.
  EXPECT_EQ(SunkCoins(), 0);
  EXPECT_EQ(resources().Cash(), 7);
  // Two lives plus one stay below the limit of 5, so the whole grant shows.
  EXPECT_EQ(resources().Lives(), 3);
  EXPECT_EQ(resources().BombBlasterPowerUpCount(), bomb + 2);
  EXPECT_EQ(resources().RainbowPowerUpCount(), rainbow + 1);
  EXPECT_EQ(resources().DoubleRocketPowerUpCount(), rockets + 4);
  EXPECT_EQ(resources().HammerBoosterCount(), hammer + 1);
  EXPECT_EQ(resources().HandBoosterCount(), hand + 2);
  EXPECT_EQ(resources().LineBlastBoosterCount(), line + 3);
  EXPECT_EQ(resources().ExtraMoveBoosterCount(), 5);
}

TEST_F(ResourceManagerTest, AnInfiniteLifeGrantedWhileOneRunsAddsToWhatIsLeft) {
  manager->GrantItem(ResourceType::InfiniteLife, 30);
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 30);
  // After 20 of the 30 minutes ten are left, and the new 30 are added to them. Starting over from
  // now would give 30, and ignoring the time gone by would give 60.
  harness.Clock().Advance(std::chrono::minutes(20));
  manager->GrantItem(ResourceType::InfiniteLife, 30);
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 40) << "10 left plus 30";
}

TEST_F(ResourceManagerTest, InfinitePeriodsStartNowWhenEndedAndGrowWhileRunning) {
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 0);
  // Here the kind and amount go in as one item, the other form of the call. With no period
  // running, the 30 minutes count from now.
  manager->GrantItem({ResourceType::InfiniteLife, 30});
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 30);
  harness.Clock().Advance(std::chrono::minutes(10));
  manager->GrantItem({ResourceType::InfiniteLife, 60});
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteLife), 80) << "20 left plus 60";
  manager->GrantItem({ResourceType::InfiniteRainbow, 15});
  // The rainbow's period has its own end time: it starts at 15 and takes nothing from the 80
  // minutes of the infinite life.
  EXPECT_EQ(resources().GetResourceAmount(ResourceType::InfiniteRainbow), 15);
}

TEST_F(ResourceManagerTest, PowerUpsAndExtraMoveBoostersChangeByTheirDelta) {
  resources().SetRainbowPowerUpCount(2);
  manager->ChangePowerUpAmountOfType(PowerUpType::Rainbow, -1);
  EXPECT_EQ(resources().RainbowPowerUpCount(), 1);
  resources().SetExtraMoveBoosterCount(1);
  manager->ConsumeExtraMoveBooster();
  // The second use finds none left and has to hold the count at 0, not turn it into -1.
  manager->ConsumeExtraMoveBooster();
  EXPECT_EQ(resources().ExtraMoveBoosterCount(), 0);
}

// Spending is reported: each booster and power-up used, and coins paid; gifts and unknown kinds are not. A
// failing report changes nothing of the spending.
TEST_F(ResourceManagerTest, SpentBoostersPowerUpsAndCoinsAreReportedAndAFailingReportStopsNothing) {
  resources().SetHammerBoosterCount(2);
  resources().SetRainbowPowerUpCount(2);
  manager->ConsumeBooster(ResourceType::HammerBooster);
  manager->ConsumePowerUp(PowerUpType::Rainbow);
  // Coins are not a booster and None is not a power-up, so these two calls must add no report. The
  // gift of ten coins below adds none either.
  manager->ConsumeBooster(ResourceType::Coin);
  manager->ConsumePowerUp(PowerUpType::None);
  ASSERT_TRUE(manager->Buy(40));
  manager->GrantItem(ResourceType::Coin, 10);
  EXPECT_EQ(analytics.reports, (std::vector<std::string>{"booster 5 x1", "power-up 3 x1", "coins 40"}));

  analytics.failing = true;
  // Each call must swallow the exception from the report and still take its item. The second
  // hammer and the second rainbow go, leaving 0 of the 2 set above.
  manager->ConsumeBooster(ResourceType::HammerBooster);
  manager->ConsumePowerUp(PowerUpType::Rainbow);
  EXPECT_TRUE(manager->Buy(20));
  EXPECT_EQ(resources().HammerBoosterCount(), 0);
  EXPECT_EQ(resources().RainbowPowerUpCount(), 0);
  // 100 - 40 + 10 - 20 = 50, so the last purchase was paid although its report failed.
  EXPECT_EQ(manager->CurrentPlayerCoin(), 50);
}

// A package bought for coins is paid, given and reported once as its purchase (not again as coins spent); a
// free one is reported with price 0. Short of coins nothing changes and the shop opens for the source. The
// lives' refill is reported once, as lives bought.
TEST_F(ResourceManagerTest, ABoosterOrPowerUpPackageBoughtForCoinsIsPaidGivenAndReportedOnce) {
  // The reports column holds the full expected list, so a row with an empty list demands that
  // nothing is reported at all.
  struct Case {
    const char* name;
    ResourceType type;
    int price;
    app::CoreLevelContext context;
    bool bought;
    int coinsAfter;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"three hammers in a level", ResourceType::HammerBooster, 90, app::CoreLevelContext::Main, true, 10,
       {"bought 5 x3 for 90 in 1"}},
      {"a free rainbow before an NL level", ResourceType::RainbowPowerUp, 0, app::CoreLevelContext::NL, true, 100,
       {"bought 3 x3 for 0 prepaid in 3"}},
      {"too few coins", ResourceType::HandBooster, 101, app::CoreLevelContext::Main, false, 100, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    resources().SetCoins(100);
    analytics.reports.clear();
    const int before = resources().GetResourceAmount(k.type);
    // The bought kind appears twice, 2 and 1, with stars in between. The grant and the report must
    // both add up to 3, and the stars must not be mixed into that number.
    app::PurchasableItem package;
    package.Price = k.price;
    package.Items = {{k.type, 2}, {ResourceType::Star, 4}, {k.type, 1}};
    // The list of opened sources grows from row to row, so the check is for one more than before,
    // not for a fixed size.
    const std::size_t opened = shop.OpenedSources().size();
    EXPECT_EQ(manager->BuyBoosterOrPowerUp(package, k.type, k.context, ShopOpenSource::InMatch), k.bought);
    EXPECT_EQ(manager->CurrentPlayerCoin(), k.coinsAfter);
    EXPECT_EQ(resources().GetResourceAmount(k.type), before + (k.bought ? 3 : 0));
    EXPECT_EQ(shop.OpenedSources().size(), opened + (k.bought ? 0 : 1));
    EXPECT_EQ(analytics.reports, k.reports);
  }

  // Two lives filled up to five make three bought. The report gives the number gained, not the new
  // total, and no separate "coins 600" follows.
  resources().SetCoins(700);
  resources().SetLives(2);
  analytics.reports.clear();
  app::ShopPackage lifeOffer;
  lifeOffer.Price = 600;
  ASSERT_TRUE(manager->BuyHeart(lifeOffer));
  EXPECT_EQ(analytics.reports, std::vector<std::string>{"lives 3 for 600"}) << "the coins are not reported again";
}

TEST(ResourceHelperTest, BoostersAndPowerUpsHaveTheirResourceKinds) {
  // These indexes are an order of their own, not the enum numbers: 0 is the hand, 1 the line blast
  // and 2 the hammer. Anything saved or sent by index depends on it.
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(0), ResourceType::HandBooster);
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(1), ResourceType::LineBlastBooster);
  EXPECT_EQ(ResourceHelper::GetBoosterResourceType(2), ResourceType::HammerBooster);
  // An index past the last booster throws and does not fall back to some kind, and None does the
  // same for power-ups below.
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

// No lucky bet, missions or ResourceManager are bound here, so level rewards must be saved without
// them and with unchanged amounts.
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
  // The fixture sets the coins alone, so stars and cash are read first and compared as
  // differences.
  const int stars = resources.Stars(), cash = resources.Cash();
  rewards->GrantLevelRewards(app::CoreLevelContext::Main, 40, 8);
  EXPECT_EQ(resources.Coins(), 140);
  EXPECT_EQ(resources.Cash(), cash + 8);
  EXPECT_EQ(resources.Stars(), stars + 1);
  // Another context still pays its coins, 140 + 10 = 150, but the star count stays as the main
  // level left it.
  rewards->GrantLevelRewards(app::CoreLevelContext::CatEvent, 10, 0);
  EXPECT_EQ(resources.Coins(), 150);
  EXPECT_EQ(resources.Stars(), stars + 1);
  // Both wins are also kept in a list in the order they were granted, so the entry at index 1 is
  // the second call with its 10 coins.
  ASSERT_EQ(rewards->GrantedLevelRewards.size(), 2u);
  EXPECT_EQ(rewards->GrantedLevelRewards[1].coins, 10);
}

}  // namespace
}  // namespace tilvane::economy
