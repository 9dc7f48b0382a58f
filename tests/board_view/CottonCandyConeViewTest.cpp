// The view of a cotton candy cone rolling towards one side: the drawing of its side, a roll past its last cell by
// the move offset after the initial delay, and gone after its end's delay.
#include <gtest/gtest.h>

#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board_view/CottonCandyConeInASideController.h"
#include "board_view/CottonCandyConePresentationHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::Side;

// Offset 1 cell, 0.1 s a cell after 0.2 s, cells 1 unit wide, the view gone 0.3 s after the roll ends.
class CottonCandyConeViewTest : public testing::HarnessTest {
 protected:
  // Follows one chain by name: the catalogue describes "cone", the template's four drawings refer
  // to it, and the factory creates views from that template. All of it must be registered before
  // the first cone is created.
  void SetUp() override {
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(R"({"skeletons": {
        "cone": {"animations": {"rolling_vertical": 0.5, "rolling_horizontal": 0.5, "rolling_end": 0.2}}}})"));
    engine::Resources::RegisterTemplate("cone", [](engine::GameObject& root) {
      auto& view = root.AddComponent<CottonCandyConeInASideController>();
      // Each side has a drawing of its own, so all four members need a skeleton; the view picks
      // one of them and hides the rest.
      for (auto* part : {&view.topSkeletonAnimation, &view.rightSkeletonAnimation, &view.bottomSkeletonAnimation,
                         &view.leftSkeletonAnimation}) {
        *part = &engine::GameObject::Create("part", &root.transform()).AddComponent<anim::SkeletonAnimation>();
        (*part)->skeletonDataName = "cone";
      }
      view.destroyDelay = 0.3f;
    });
    // The offset is counted in cells and the duration is the time for one cell, so both scale with
    // the layout and the steps asked for.
    parameters.cottonCandyConeMoveOffset = 1;
    parameters.cottonCandyConeAnimationDuration = 0.1f;
    parameters.cottonCandyConeInitialDelay = 0.2f;
    layouts.SlotSize = {1.0f, 1.0f};
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.BindFactory<CottonCandyConeInASideController::Factory>().FromComponentInNewTemplate("cone");
    c.Bind<CottonCandyConePresentationHandler, board::ICottonCandyConePresentationHandler>().AsSingle();
    context.Start();
  }
  // Drops the shared catalogue, which would otherwise stay set for tests that run later in the
  // same process.
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // Creates a cone through the factory. Its end point is the last cell itself; the view adds the
  // offset beyond it.
  CottonCandyConeInASideController& Cone(engine::Vector3 from, engine::Vector3 to, Side side, int distance) {
    return *context.Container().Resolve<CottonCandyConeInASideController::Factory>().Create(from, to, side, distance);
  }
  // An idle track 0 gives an empty string, which matches no animation name.
  static std::string Playing(anim::SkeletonAnimation& skeleton) {
    const anim::TrackEntry* entry = skeleton.GetAnimationState().GetCurrent(0);
    return entry ? std::string(entry->AnimationName()) : std::string();
  }

  app::Match3PresentationParameters parameters;
  board::LayoutsConfig layouts;
  di::Context context;
};

// Counting the active drawings rules out two showing together, and looking at the chosen one rules
// out that the wrong one is left on.
TEST_F(CottonCandyConeViewTest, OnlyTheDrawingOfItsSideShows) {
  for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
    SCOPED_TRACE(static_cast<int>(side));
    CottonCandyConeInASideController& cone = Cone({1, 1, 0}, {1, 1, 0}, side, 2);
    int shown = 0;
    for (auto* drawing : {cone.topSkeletonAnimation, cone.rightSkeletonAnimation, cone.bottomSkeletonAnimation,
                          cone.leftSkeletonAnimation})
      shown += drawing->gameObject().ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(cone.ChosenSkeleton()->gameObject().ActiveSelf());
    EXPECT_EQ(cone.transform().Position(), (engine::Vector3{1, 1, 0}));
  }
  // Starts capturing only after the four valid cones, so the single error counted must come from
  // the diagonal one.
  core::LogCapture log;
  // A diagonal does not throw here: the view is still created and returned, but it logs an error
  // and has no chosen skeleton. Code that asks for the skeleton must therefore expect null.
  CottonCandyConeInASideController& diagonal = Cone({0, 0, 0}, {0, 0, 0}, Side::TopLeft, 1);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u) << "a diagonal roll is refused";
  EXPECT_EQ(diagonal.ChosenSkeleton(), nullptr);
}

TEST_F(CottonCandyConeViewTest, AVerticalRollOfThreeStepsRollsPastItsLastCellThenEndsAndGoes) {
  CottonCandyConeInASideController& cone = Cone({2, 4, 0}, {2, 1, 0}, Side::Bottom, 3);
  const engine::Ref<CottonCandyConeInASideController> alive(cone);
  // The offset follows the rolling direction, so rolling down takes y from the last cell at 1 to
  // 0.
  EXPECT_EQ(cone.Destination(), (engine::Vector3{2, 0, 0})) << "a cell beyond the last one";
  EXPECT_FLOAT_EQ(cone.MoveDuration(), 0.4f) << "(offset 1 + 3 steps) x 0.1 s";
  harness.Frame();
  anim::SkeletonAnimation& skeleton = *cone.ChosenSkeleton();
  // A roll to the bottom plays the vertical animation, and it does so already during the initial
  // delay.
  EXPECT_EQ(Playing(skeleton), "rolling_vertical");
  harness.RunFor(0.15);
  EXPECT_EQ(cone.transform().Position(), (engine::Vector3{2, 4, 0})) << "it waits the initial delay";
  // The clock now reads about 0.65 s. The move started at 0.2 s and took 0.4 s, so the cone
  // arrived at 0.6 s and has switched to its end animation.
  harness.RunFor(0.5);
  EXPECT_EQ(cone.transform().Position(), (engine::Vector3{2, 0, 0}));
  EXPECT_EQ(Playing(skeleton), "rolling_end");
  // The view was due to go at 0.6 + 0.3 = 0.9 s, and this run ends at about 1.05 s.
  harness.RunFor(0.4);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace tilvane::board_view
