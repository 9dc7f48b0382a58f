#include "economy/offers/LuckyBetManager.h"

#include <gtest/gtest.h>

#include "app/config/LuckyBetConfig.h"
#include "app/services/CoreMetaData.h"
#include "economy/screens/LuckyBetBadgeController.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"

namespace tilvane::economy {
namespace {

using app::CoreLevelContext;

class LuckyBetManagerTest : public ::testing::Test {
 protected:
  LuckyBetManagerTest() {
    config.betCoefficient = 3;
    di::DiContainer& c = context.Container();
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::LuckyBetConfig>().FromInstance(config);
    c.BindInterfacesAndSelfTo<LuckyBetManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<LuckyBetManager>();
  }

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
}

}  // namespace
}  // namespace tilvane::economy
