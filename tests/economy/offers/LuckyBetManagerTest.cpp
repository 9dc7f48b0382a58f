/*
 * Checks how an active bet multiplies level rewards, when a bet may be offered and placed, and
 * which badge and icon objects stay visible. The first fixture sets the event state by hand. The
 * second one runs the event over saved player data: a schedule block is saved, the event is
 * activated, a bet is placed, rewards are read and the bet is ended. Both fixtures finish their
 * bindings before the context starts, and keep the config and meta objects as members so that a
 * test can go on changing them.
 */
#include "economy/offers/LuckyBetManager.h"

#include <gtest/gtest.h>

#include "app/config/LuckyBetConfig.h"
#include "app/services/CoreMetaData.h"
#include "economy/screens/LuckyBetBadgeController.h"
#include "economy/screens/LuckyBetIconController.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ResourcesData.h"
#include "support/Harness.h"

namespace tilvane::economy {
namespace {

using app::CoreLevelContext;

// Binds no player data, so a test has to describe the event through SetEventState before it asks
// for a reward.
class LuckyBetManagerTest : public ::testing::Test {
 protected:
  LuckyBetManagerTest() {
    // With a coefficient of 3 a reward of 40 becomes 120, which no unmultiplied case can give by
    // chance.
    config.betCoefficient = 3;
    di::DiContainer& c = context.Container();
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::LuckyBetConfig>().FromInstance(config);
    c.BindInterfacesAndSelfTo<LuckyBetManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<LuckyBetManager>();
  }

  // Members are destroyed in reverse order: the context goes before the config and meta it was
  // given, and the harness goes last.
  tilvane::testing::Harness harness;
  app::CoreMetaData meta;
  app::LuckyBetConfig config;
  di::Context context;
  LuckyBetManager* manager = nullptr;
};

TEST_F(LuckyBetManagerTest, RewardIsMultipliedOnlyWhileTheBetIsActiveInTheLevel) {
  struct Case {
    const char* what;
    bool active, bought, free;
    CoreLevelContext level;
    int expected;
  };
  // The three flags are event active, bet bought and bet free. Either kind of bet is enough for 40
  // * 3 = 120; without a bet, an active event or a matching level context the reward stays 40.
  const Case cases[] = {
      {"bought, main level", true, true, false, CoreLevelContext::Main, 120},
      {"free, main level", true, false, true, CoreLevelContext::Main, 120},
      {"neither bought nor free", true, false, false, CoreLevelContext::Main, 40},
      {"event over", false, true, false, CoreLevelContext::Main, 40},
      {"a context the bet takes no part in", true, true, false, CoreLevelContext::NL, 40},
  };
  for (const Case& c : cases) {
    manager->SetEventState({c.active, c.bought, c.free, {CoreLevelContext::Main}});
    meta.CoreLevelContext = c.level;
    EXPECT_EQ(manager->GetRewardCount(40), c.expected) << c.what;
  }
}

TEST_F(LuckyBetManagerTest, BadgeRemovesItselfUnlessTheBetIsActiveInItsContext) {
  manager->SetEventState({true, true, false, {CoreLevelContext::Main}});
  // After the frame the badge may have destroyed its own object, so the plain reference must not
  // be used any more. The handle is taken before the frame and can still be asked.
  auto badge = [&](CoreLevelContext ctx) {
    engine::GameObject& go = engine::GameObject::Create("LuckyBetBadge");
    auto& controller = go.AddComponent<LuckyBetBadgeController>();
    context.Container().Inject(controller);
    controller.Setup(ctx);
    engine::Ref<engine::GameObject> handle(&go);
    harness.RunFrames(1);
    return handle.IsAlive();
  };
  EXPECT_TRUE(badge(CoreLevelContext::Main));
  EXPECT_FALSE(badge(CoreLevelContext::MedalRace));

  engine::GameObject& icon = engine::GameObject::Create("LuckyBetIcon");
  auto& controller = icon.AddComponent<LuckyBetIconController>();
  context.Container().Inject(controller);
  // Unlike the badge, the icon is switched off and not destroyed, so the same controller can be
  // initialized again for another context and show it.
  controller.Initialize(CoreLevelContext::NL);
  EXPECT_FALSE(icon.ActiveSelf()) << "the rope's icon of a context the bet takes no part in";
  controller.Initialize(CoreLevelContext::Main);
  EXPECT_TRUE(icon.ActiveSelf());
}

// The bet over the player's saved data, in a run of the event.
class LuckyBetRunTest : public level::testing::PlayerDataTest {
 protected:
  LuckyBetRunTest() {
    config.betCoefficient = 3;
    config.coinPriceCount = 200;
    config.unlockLevel = 5;
    // Level 10 is past the unlock level of 5, so the schedule alone decides about activation
    // unless a test lowers the level.
    prefs->CoreGameData->SetCurrentLevel(10);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::LuckyBetConfig>().FromInstance(config);
    c.BindInterfacesAndSelfTo<LuckyBetManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<LuckyBetManager>();
    // The clock is set before the block is saved. The block began 60 seconds before this time and
    // ends 86400 seconds after it, so the run is open.
    harness.Clock().SetUnixSeconds(1'800'000'000);
    live_events::LiveEventServerData block;
    block.number = 1;
    block.startTime = 1'800'000'000 - 60;
    block.endTime = 1'800'000'000 + 86400;
    block.duration = 24;
    block.deadline = block.endTime;
    manager->SaveLiveEventData(block);
  }
  storage::MonetizationEventsData& Data() { return *prefs->MonetizationEventsData; }

  app::CoreMetaData meta;
  app::LuckyBetConfig config;
  di::Context context;
  LuckyBetManager* manager = nullptr;
};

TEST_F(LuckyBetRunTest, ARunStartsWithAFreeBetAndThenBetsCostCoins) {
  // Saving the block in the constructor does not replace this call. The later checks mean nothing
  // without a running event, hence the assert.
  ASSERT_TRUE(manager->CheckEventActivation());
  EXPECT_TRUE(manager->CanShowLuckyBet()) << "a new run's free bet";
  // The flag stops the offer but does not use up the free bet: the PlaceBet below still costs
  // nothing.
  Data().SetIsFreeLuckyBetPopupShown(true);
  EXPECT_FALSE(manager->CanShowLuckyBet()) << "its popup was shown";

  // 500 coins would cover the price of 200, so an unchanged balance shows that the free bet was
  // used and not that a payment failed.
  prefs->ResourcesData->SetCoins(500);
  ASSERT_TRUE(manager->PlaceBet());
  EXPECT_EQ(prefs->ResourcesData->Coins(), 500) << "a free bet takes no coins";
  EXPECT_EQ(manager->GetRewardCount(40), 120);
  EXPECT_EQ(Data().LastLevelBetShown(), 10);

  manager->DeactivateLuckyBet();  // the level was lost
  // Ending the bet clears the free flag, the bet itself and the level mark together, and rewards
  // fall back to the plain 40.
  EXPECT_FALSE(Data().IsLuckyBetFree());
  EXPECT_FALSE(Data().HasLuckyBet());
  EXPECT_EQ(Data().LastLevelBetShown(), 0);
  EXPECT_EQ(manager->GetRewardCount(40), 40);

  prefs->ResourcesData->SetCoins(150);
  EXPECT_FALSE(manager->PlaceBet()) << "150 coins do not pay 200";
  EXPECT_EQ(prefs->ResourcesData->Coins(), 150);
  EXPECT_FALSE(Data().HasLuckyBet());

  prefs->ResourcesData->SetCoins(500);
  // The free bet is gone, so this one is paid for: 500 - 200 = 300.
  ASSERT_TRUE(manager->PlaceBet());
  EXPECT_EQ(prefs->ResourcesData->Coins(), 300);
  EXPECT_EQ(manager->GetRewardCount(40), 120) << "a won main level's 40 coins";
  // The bet stays placed and nothing is bound again; the manager looks at the current level
  // context when the reward is asked for.
  meta.CoreLevelContext = CoreLevelContext::NL;
  EXPECT_EQ(manager->GetRewardCount(40), 40) << "the bet takes no part in NL levels";
}

TEST_F(LuckyBetRunTest, TheEventWaitsForItsUnlockLevel) {
  // Replaces the constructor's level 10 with one below the unlock level 5. The schedule is open,
  // so the level is the one thing that holds the event back.
  prefs->CoreGameData->SetCurrentLevel(4);
  EXPECT_FALSE(manager->CheckEventActivation());
  prefs->ResourcesData->SetCoins(500);
  // The coins would be enough, so the refusal comes from the inactive event, and it must not
  // charge anything.
  EXPECT_FALSE(manager->PlaceBet());
  EXPECT_EQ(prefs->ResourcesData->Coins(), 500);
}

}  // namespace
}  // namespace tilvane::economy
