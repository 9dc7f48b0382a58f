/*
 * Flies trails from one point to another, stands a pulsing highlight on a cell, and checks
 * positions, alphas and arrival callbacks against the harness clock. One fixture builds a plain
 * trail view by hand, so its bend and removal delay are known numbers; the other takes the
 * template names from the loaded prefab config. Both bind their factories and the handler first
 * and start the context after that. The running times are picked to fall just before or after a
 * duration, so a changed duration needs its steps changed with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/EffectTrail.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/VacuumCleanerTargetEffectController.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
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
      // Equal ends leave the range no spread, so the bend is the same in each run.
      trail.controlPointOffsetRange = {1.0f, 1.0f};
      trail.destroyDelay = 0.2f;
      trail.onReachedEffect = &engine::GameObject::Create("Reached", &root.transform());
    }, "Trail");
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    // Bound under the item-trail id alone; the point trail of the first test therefore finds no
    // factory and has to keep time without a view.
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
  // 0.25 s is past the short trail's 0.2 s and before the default 0.5 s; the next step brings the
  // clock to 0.55 s.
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
  // A little over half of the 0.4 s flight, where the curve is far from both ends. The way runs
  // along +x, so its right-hand side is negative y.
  harness.RunFor(0.25);
  EXPECT_LT(view->transform().Position().y, -0.1f) << "bent to the right of the way";
  // About 0.45 s in: the trail landed at 0.4 s and is removed 0.2 s later, so the view can still
  // be read at its goal.
  harness.RunFor(0.2);
  EXPECT_TRUE(reached->ActiveSelf());
  EXPECT_NEAR(view->transform().Position().x, 2.0f, 1e-3f);
}

// The game's own trail and destination-highlight views, made through their factories as the board makes them.
class ShippedEffectViewsTest : public tilvane::testing::HarnessTest {
 protected:
  ShippedEffectViewsTest() {
    BoardViewTemplates::Register(prefabs, *items);
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindFactory<EffectMovementController::Factory>()
        .FromComponentInNewTemplate(prefabs.pointTrailEffect)
        .WithId(TrailEffectsPresentationHandler::PointTrail);
    c.BindFactory<VacuumCleanerTargetEffectController::Factory>().FromComponentInNewTemplate(
        prefabs.vacuumCleanerTargetEffect);
    c.BindInterfacesAndSelfTo<TrailEffectsPresentationHandler>().AsSingle();
    context.Start();
  }

  // Loaded from the config, so the factories below make the views that the board's own settings
  // name.
  board::CoreGamePrefabs prefabs =
      board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath);
  std::unique_ptr<board::Items> items = board::Items::Load();
  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::Context context;
};

TEST_F(ShippedEffectViewsTest, ATrailFliesASparkWithAFadingTailFromItsStartAndHidesItWhereItLands) {
  int arrived = 0;
  context.Container().Resolve<TrailEffectsPresentationHandler>().ShowMagicHatTrailEffect(
      {1, 1, 0}, {5, 1, 0}, [&] { ++arrived; }, 0.5f);
  harness.RunFrames(2);
  auto* tail = engine::Engine::Current().FindObjectOfType<EffectTrail>();
  ASSERT_NE(tail, nullptr);
  // Segment 0 is next to the spark and the last one is the far end of the tail.
  const int last = tail->SegmentCount() - 1;
  // Two segments at least, or the comparisons of first and last below would compare one with
  // itself.
  ASSERT_GT(last, 0);
  EXPECT_NEAR(tail->SegmentPosition(last).x, 1.0f, 0.05f) << "the tail starts at the start, not at the origin";
  EXPECT_NEAR(tail->SegmentPosition(last).y, 1.0f, 0.05f);

  // Still inside the 0.5 s flight from x = 1 to x = 5, so behind the spark means a smaller x.
  harness.RunFor(0.35);
  const float head = tail->transform().Position().x;
  EXPECT_GT(head, 2.0f);
  EXPECT_LT(tail->SegmentPosition(0).x, head) << "the tail lies behind the spark";
  EXPECT_LT(tail->SegmentPosition(last).x, tail->SegmentPosition(0).x);
  EXPECT_GT(tail->SegmentAlpha(0), tail->SegmentAlpha(last));
  EXPECT_GT(tail->SegmentAlpha(last), 0.0f);

  harness.RunFor(0.2);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(tail->gameObject().ActiveInHierarchy()) << "only the burst shows where it landed";
  // The search includes inactive objects, so a view that was hidden but not destroyed would be
  // found here.
  harness.RunFor(0.6);
  EXPECT_EQ(engine::Engine::Current().FindObjectOfType<EffectMovementController>(true), nullptr);
}

TEST_F(ShippedEffectViewsTest, ADestinationHighlightStandsOnItsCellAndBreathesUntilRemoved) {
  board::Slot slot({3, 2});
  slot.Position = {3.0f, 2.0f};
  bool called = false;
  auto* highlight = context.Container().Resolve<VacuumCleanerTargetEffectController::Factory>().Create(
      VacuumCleanerEffectData{&slot, [&] { called = true; }});
  ASSERT_NE(highlight, nullptr);
  ASSERT_NE(highlight->glow, nullptr);
  EXPECT_EQ(highlight->transform().Position(), (engine::Vector3{3.0f, 2.0f, 0.0f}));
  harness.RunFor(0.16);
  EXPECT_NEAR(highlight->glow->color.a, 1.0f, 0.05f) << "faded in";
  // Each starts at the opposite extreme, so that it gives way to the first alphas read.
  float lowest = 1.0f, highest = 0.0f;
  // The frames have to reach the dimmest point of a breath; a slower breath needs more of them.
  for (int frame = 0; frame < 90; ++frame) {
    harness.RunFrames(1);
    lowest = std::min(lowest, highlight->glow->color.a);
    highest = std::max(highest, highlight->glow->color.a);
  }
  EXPECT_NEAR(lowest, highlight->dimAlpha, 0.05f);
  EXPECT_NEAR(highest, 1.0f, 0.05f) << "and keeps breathing";

  // A Ref turns false once its object is destroyed, which the raw highlight pointer cannot show;
  // it has to be taken while the object still lives.
  engine::Ref<engine::GameObject> view(highlight->gameObject());
  highlight->Destroy();
  harness.RunFrames(1);
  EXPECT_FALSE(view);
  EXPECT_FALSE(called) << "the callback is the cleaner's to call";
}

}  // namespace
}  // namespace tilvane::board_view
