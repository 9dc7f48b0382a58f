/*
 * Checks the event managers through their data, with no popup in between. Schedule blocks enter
 * through the server receivers, CheckEventActivation starts the run, and the chain learns of
 * bought cards from the shop's purchase notice. The second fixture puts the double-coin manager
 * over a working shop and compares the coins that are granted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/ShopLiveopsConfig.h"
#include "app/config/ShopPackage.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopTestScope.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/MonetizationEventsData.h"

namespace tilvane::economy {
namespace {

// The fixture's clock and the schedule blocks share this time, so a block from Schedule is open as
// soon as it is saved.
constexpr std::int64_t kNow = 1'800'000'000;

// The window runs from 60 seconds before kNow to 86400 seconds after it, and the deadline equals
// the end.
live_events::LiveEventServerData Schedule(int number) {
  live_events::LiveEventServerData block;
  block.number = number;
  block.startTime = kNow - 60;
  block.endTime = kNow + 86400;
  block.duration = 24;
  block.deadline = block.endTime;
  return block;
}

ChainOfferLiveEventServerData ChainBlock(int groupId) {
  ChainOfferLiveEventServerData block;
  // The assignment through the base reference fills the shared schedule fields and leaves groupId
  // alone, which is set next.
  static_cast<live_events::LiveEventServerData&>(block) = Schedule(1);
  block.groupId = groupId;
  return block;
}

class MonetizationEventsTest : public level::testing::PlayerDataTest {
 protected:
  MonetizationEventsTest() {
    harness.Clock().SetUnixSeconds(kNow);
    // Level 30 is above the chain's unlock level of 20, so the level does not hold the chain back.
    prefs->CoreGameData->SetCurrentLevel(30);
    chainConfig.unlockLevelNumber = 20;
    app::ChainOfferCardsPackConfig pack;
    pack.maxFactor = 100000;
    pack.maxValue = 100000;
    pack.cardsConfigs = {{"chain_bronze", app::ChainOfferCardType::Bronze},
                         {"chain_silver", app::ChainOfferCardType::Silver},
                         {"chain_gold", app::ChainOfferCardType::Gold}};
    chainConfig.packsConfigs = {pack};
    // The group id is used as an index into this list. With three entries the id 2 is the last
    // valid one.
    chainConfig.chainOfferGroups.resize(3);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::ChainOfferConfigs>().FromInstance(chainConfig);
    c.Bind<app::ShopLiveopsConfig>().FromInstance(liveops);
    // The shop's notices and the receivers are all the managers need here; no real purchase can be
    // made in this fixture.
    c.Bind<ShopData>().AsSingle();
    c.Bind<server::LiveEventConfigReceivers>().AsSingle();
    c.BindInterfacesAndSelfTo<ChainOfferManager>().AsSingle();
    c.BindInterfacesAndSelfTo<DoubleCoinManager>().AsSingle();
    c.BindInterfacesAndSelfTo<EndlessTreasureManager>().AsSingle();
    context.Start();
  }
  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }
  // Raises the notice that follows a granted purchase, with just the package id filled in and the
  // coins marked as not doubled. Managers react as if the shop had sold the package.
  void Bought(const std::string& id) {
    app::ShopPackage package;
    package.UniqueId = id;
    Get<ShopData>().OnPostRewardGivePurchase.Invoke(package, false);
  }

  app::ChainOfferConfigs chainConfig;
  app::ShopLiveopsConfig liveops;
  // Declared last and so destroyed first, while the configs bound into it still exist.
  di::Context context;
};

TEST_F(MonetizationEventsTest, DoubleCoinsOnlyWithTheCouponInUseAfterTheActivePhase) {
  auto& manager = Get<DoubleCoinManager>();
  struct Case {
    bool coupon, active, postActive, expected;
  };
  // The flags are coupon, active and post-active. One row is true; the others take away the
  // coupon, or put the event in its active phase, or in no phase at all.
  for (const Case& c : {Case{true, false, true, true}, Case{false, false, true, false}, Case{true, true, false, false},
                        Case{true, false, false, false}}) {
    // All three flags are written in every pass, so no row depends on the one before it.
    manager.SetCouponInUse(c.coupon);
    manager.liveEventClientData.isActive = c.active;
    manager.liveEventClientData.isPostActive = c.postActive;
    EXPECT_EQ(manager.HasDoubleCoin(), c.expected) << c.coupon << c.active << c.postActive;
  }
  EXPECT_EQ(manager.GetDoubleCoinCoefficient(), liveops.doubleCoinCoefficient);
}

TEST_F(MonetizationEventsTest, ChainCardsAreBoughtOnlyInOrder) {
  auto& chain = Get<ChainOfferManager>();
  // No chain is running yet, so the group of the block is saved at once, even before activation.
  Get<server::LiveEventConfigReceivers>().chainOffer.SaveLiveEventData(ChainBlock(2));
  EXPECT_EQ(prefs->LiveOpsData->ChainOfferGroup(), 2) << "taken between runs";
  ASSERT_TRUE(chain.CheckEventActivation());
  const app::ChainOfferCardsPackConfig* pack = chain.GetChainOfferActivePack();
  ASSERT_NE(pack, nullptr);
  const auto& bronze = pack->cardsConfigs[0];
  const auto& silver = pack->cardsConfigs[1];
  EXPECT_FALSE(chain.CanPurchaseCard(silver));
  EXPECT_FALSE(chain.PurchaseCard(silver)) << "silver before bronze";
  // Order is checked on the notice too, not just in PurchaseCard: a silver card that was bought
  // elsewhere must not open the way to gold.
  Bought("chain_silver");
  EXPECT_FALSE(chain.IsCardPurchased(silver)) << "a silver bought out of order is not recorded";
  Bought("chain_bronze");
  EXPECT_TRUE(chain.IsCardPurchased(bronze));
  EXPECT_TRUE(chain.CanPurchaseCard(silver));

  // Same block with another group while the chain runs. The saved group stays 2, so the player's
  // cards do not change halfway.
  Get<server::LiveEventConfigReceivers>().chainOffer.SaveLiveEventData(ChainBlock(3));
  EXPECT_EQ(prefs->LiveOpsData->ChainOfferGroup(), 2) << "the running chain keeps its group";
  // Compares addresses: the manager hands out the config's own entry, picked by the saved group.
  EXPECT_EQ(chain.GetChainOfferGroup(), &chainConfig.chainOfferGroups[2]);
}

TEST_F(MonetizationEventsTest, TheEndlessTreasureOpensByItselfOncePerRun) {
  auto& treasure = Get<EndlessTreasureManager>();
  // No block has been saved yet, so there is no run to open a popup for.
  EXPECT_FALSE(treasure.CanShowPopUp());
  Get<server::LiveEventConfigReceivers>().endlessTreasure.SaveLiveEventData(Schedule(1));
  ASSERT_TRUE(treasure.CheckEventActivation());
  EXPECT_TRUE(treasure.CanShowPopUp());
  // The mark goes into the player's saved data, which is what keeps the popup from opening again
  // during this run.
  treasure.SetAutoPopupShown();
  EXPECT_FALSE(treasure.CanShowPopUp());
  EXPECT_TRUE(prefs->MonetizationEventsData->IsAutoOpenDone());
}

// The shop's purchase with the double-coin event behind the shop's feature hooks.
class DoubleCoinPurchaseTest : public testing::ShopTestScope {
 protected:
  // The double-coin manager sits in a second context over the shop's. The notices list records
  // whether the shop reported a package as doubled.
  DoubleCoinPurchaseTest() {
    events = std::make_unique<di::Context>(context.get());
    events->Container().Bind<app::ShopLiveopsConfig>().FromInstance(liveops);
    events->Container().BindInterfacesAndSelfTo<DoubleCoinManager>().AsSingle();
    events->Start();
    Get<ShopData>().OnPostRewardGivePurchase.Add([this](const app::ShopPackage& p, bool doubled) {
      notices.push_back(p.UniqueId + (doubled ? " doubled" : ""));
    });
  }
  // Reset here, so that the event context is gone before the base scope takes down the shop
  // context below it.
  ~DoubleCoinPurchaseTest() override { events.reset(); }
  // What the composition's hooks answer the shop.
  void AnswerLikeTheHooks() {
    // Copies the manager's answer at this moment into the test world. It has to be called after
    // the coupon and phase are set, and again if they change.
    auto& manager = events->Container().Resolve<DoubleCoinManager>();
    world.coinCoefficient = manager.HasDoubleCoin() ? manager.GetDoubleCoinCoefficient() : 1;
  }

  app::ShopLiveopsConfig liveops;
  std::unique_ptr<di::Context> events;
  std::vector<std::string> notices;
};

TEST_F(DoubleCoinPurchaseTest, ACoinPackGrantsTwiceItsCoinsWhileDoubleCoinsRunAndABundleDoesNot) {
  auto& manager = events->Container().Resolve<DoubleCoinManager>();
  manager.SetCouponInUse(true);
  manager.liveEventClientData.isPostActive = true;
  AnswerLikeTheHooks();
  const int before = Coins();
  ASSERT_TRUE(BuyAndWait("coins_1200"));
  // 1200 coins * 2 = 2400.
  EXPECT_EQ(Coins() - before, 2400);
  ASSERT_TRUE(BuyAndWait("bundle_starter"));
  // The coefficient is still in force, yet the bundle adds its plain 1500. The difference is taken
  // from the first balance, so both purchases are in it.
  EXPECT_EQ(Coins() - before, 2400 + 1500);
  EXPECT_EQ(notices, (std::vector<std::string>{"coins_1200 doubled", "bundle_starter"}));
}

}  // namespace
}  // namespace tilvane::economy
