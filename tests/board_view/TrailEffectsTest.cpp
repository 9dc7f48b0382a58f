#include <gtest/gtest.h>

#include "app/services/CoroutineHandler.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// Trails on the harness's clock, with item-trail views made from a small template (bending 1 to the right, gone
// 0.2 s after arrival) and no point-trail view.
class TrailEffectsTest : public tilvane::testing::HarnessTest {
 protected:
  TrailEffectsTest() {
    engine::Resources::RegisterTemplate("trail", [](engine::GameObject& root) {
      auto& trail = root.AddComponent<EffectMovementController>();
      trail.controlPointOffsetRange = {1.0f, 1.0f};
      trail.destroyDelay = 0.2f;
      trail.onReachedEffect = &engine::GameObject::Create("Reached", &root.transform());
    }, "Trail");
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindFactory<EffectMovementController::Factory>()
        .FromComponentInNewTemplate("trail")
        .WithId(TrailEffectsPresentationHandler::ItemTrail);
    c.BindInterfacesAndSelfTo<TrailEffectsPresentationHandler>().AsSingle();
    context.Start();
  }
  TrailEffectsPresentationHandler& Trails() { return context.Container().Resolve<TrailEffectsPresentationHandler>(); }

  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::Context context;
};

TEST_F(TrailEffectsTest, TwoTrailsOfOneFrameArriveEachAfterItsOwnDurationOnce) {
  int shortArrived = 0, defaultArrived = 0, pointArrived = 0;
  Trails().ShowItemGenerationTrailEffect({0, 0, 0}, {2, 0, 0}, [&] { ++shortArrived; }, 0.2f);
  Trails().ShowItemGenerationTrailEffect({0, 0, 0}, {0, 2, 0}, [&] { ++defaultArrived; });
  Trails().ShowSparkleTrailEffect({0, 0, 0}, {1, 1, 0}, [&] { ++pointArrived; });
  harness.RunFor(0.25);
  EXPECT_EQ(shortArrived, 1);
  EXPECT_EQ(defaultArrived, 0) << "a trail without a duration takes 0.5 s";
  harness.RunFor(0.3);
  EXPECT_EQ(defaultArrived, 1);
  EXPECT_EQ(pointArrived, 1) << "without a view the arrival is still on time";
  harness.RunFor(1.0);
  EXPECT_EQ(shortArrived, 1);
  EXPECT_EQ(defaultArrived, 1);
}

TEST_F(TrailEffectsTest, ATrailBendsOnItsWayShowsItsArrivalEffectAndGoes) {
  Trails().ShowItemGenerationTrailEffect({0, 0, 0}, {2, 0, 0}, nullptr, 0.4f);
  harness.RunFrames(1);
  engine::GameObject* view = engine::GameObject::Find("Trail(Clone)");
  ASSERT_NE(view, nullptr);
  auto* trail = view->GetComponent<EffectMovementController>();
  ASSERT_NE(trail, nullptr);
  engine::GameObject* reached = trail->onReachedEffect;
  EXPECT_FALSE(reached->ActiveSelf());
  harness.RunFor(0.25);
  EXPECT_LT(view->transform().Position().y, -0.1f) << "bent to the right of the way";
  harness.RunFor(0.2);
  EXPECT_TRUE(reached->ActiveSelf());
  EXPECT_NEAR(view->transform().Position().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace tilvane::board_view
