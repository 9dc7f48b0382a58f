// The view of a carpet roll unrolling towards one side: mirrored by its side, overshooting its last cell by the
// roll's move offset, and gone after its end animation's delay.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board_view/CarpetRollInASideController.h"
#include "board_view/CarpetRollPresentationHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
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

// Offset 1 cell, 0.1 s a cell after 0.2 s, cells 2 units wide, the view gone 0.3 s after the roll ends.
class CarpetRollViewTest : public testing::HarnessTest {
 protected:
  // The catalogue and the template must be in place before a roll is created, because the view's
  // skeletons name their data and the factory names its template only by string.
  void SetUp() override {
    // The start animation lasts 0.05 s, less than the initial delay, so a waiting roll is already
    // in its loop by the time it is checked.
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(R"({"skeletons": {
        "roll": {"animations": {"action_start": 0.05, "action_loop": 0.2, "action_end": 0.2}}}})"));
    engine::Resources::RegisterTemplate("roll", [](engine::GameObject& root) {
      auto& view = root.AddComponent<CarpetRollInASideController>();
      for (auto* part : {&view.horizontalSkeletonAnimation, &view.verticalSkeletonAnimation}) {
        *part = &engine::GameObject::Create("part", &root.transform()).AddComponent<anim::SkeletonAnimation>();
        (*part)->skeletonDataName = "roll";
      }
      view.destroyDelay = 0.3f;
    });
    parameters.carpetRollMoveOffset = 1;
    parameters.carpetRollAnimationDuration = 0.1f;
    parameters.carpetRollInitialDelay = 0.2f;
    // Cells are 2 units wide, so an offset of one cell shows up as 2 units; a mix-up of cells and
    // units would change the destination.
    layouts.SlotSize = {2.0f, 2.0f};
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.BindFactory<CarpetRollInASideController::Factory>().FromComponentInNewTemplate("roll");
    c.Bind<CarpetRollPresentationHandler, board::ICarpetRollPresentationHandler>().AsSingle();
    context.Start();
  }
  // The catalogue is shared by the whole process, so it is reset here and does not reach the next
  // test.
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // Creates a roll through the factory. From and to are world positions, while distance is a
  // number of cells and sets only the time.
  CarpetRollInASideController& Roll(engine::Vector3 from, engine::Vector3 to, Side side, int distance) {
    return *context.Container().Resolve<CarpetRollInASideController::Factory>().Create(from, to, side, distance);
  }
  // Gives the name of the animation on track 0, or an empty string when the track is idle, so a
  // comparison fails plainly instead of reading a null entry.
  static std::string Playing(anim::SkeletonAnimation& skeleton) {
    const anim::TrackEntry* entry = skeleton.GetAnimationState().GetCurrent(0);
    return entry ? std::string(entry->AnimationName()) : std::string();
  }

  app::Match3PresentationParameters parameters;
  board::LayoutsConfig layouts;
  di::Context context;
};

// There are two drawings for four sides: right and top are shown as drawn, left flips x and bottom
// flips y. Start and end are the same point here, so the choice can come only from the side given.
TEST_F(CarpetRollViewTest, EachSideMirrorsTheDrawingAndShowsTheDrawingOfItsAxis) {
  const struct {
    Side side;
    engine::Vector3 scale;
    bool vertical;
  } cases[] = {
      {Side::Right, {1, 1, 1}, false},
      {Side::Top, {1, 1, 1}, true},
      {Side::Left, {-1, 1, 1}, false},
      {Side::Bottom, {1, -1, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    CarpetRollInASideController& roll = Roll({1, 1, 0}, {1, 1, 0}, c.side, 3);
    EXPECT_EQ(roll.transform().LocalScale(), c.scale);
    EXPECT_EQ(roll.transform().Position(), (engine::Vector3{1, 1, 0}));
    // The unchosen drawing must be inactive as well, or both would be seen at once.
    EXPECT_EQ(roll.ChosenSkeleton(),
              c.vertical ? roll.verticalSkeletonAnimation : roll.horizontalSkeletonAnimation);
    EXPECT_EQ(roll.verticalSkeletonAnimation->gameObject().ActiveSelf(), c.vertical);
    EXPECT_EQ(roll.horizontalSkeletonAnimation->gameObject().ActiveSelf(), !c.vertical);
  }
  // A diagonal has no drawing to mirror, so asking for its scale throws.
  EXPECT_THROW(CarpetRollInASideController::ScaleFor(Side::TopLeft), std::out_of_range);
}

TEST_F(CarpetRollViewTest, TheRollTravelsItsReachAndTheOffsetThenEndsAndGoes) {
  // A reach of 7 though the last cell reached lies only 2 cells away: the time counts the reach.
  CarpetRollInASideController& roll = Roll({2, 4, 0}, {2, 8, 0}, Side::Top, 7);
  // Follows the view without keeping it alive, so the end of the test can see it go.
  const engine::Ref<CarpetRollInASideController> alive(roll);
  EXPECT_EQ(roll.Destination(), (engine::Vector3{2, 10, 0})) << "one cell of width 2 past the last cell";
  // The roll covers the 6 units from y 4 to y 10 in the time of eight cells, since the reach
  // passed in counts and not the distance between the points.
  EXPECT_FLOAT_EQ(roll.MoveDuration(), 0.8f) << "(offset 1 + reach 7) x 0.1 s";
  harness.Frame();
  anim::SkeletonAnimation& skeleton = *roll.ChosenSkeleton();
  EXPECT_EQ(Playing(skeleton), "action_start");
  // From here the clock reads about 0.15, 0.95, 1.05, 1.2 and 1.35 s. The move runs from 0.2 to
  // 1.0 s and the view goes 0.3 s after that, at 1.3 s, so each check lies between two changes.
  harness.RunFor(0.15);
  EXPECT_EQ(roll.transform().Position(), (engine::Vector3{2, 4, 0})) << "it waits the initial delay";
  EXPECT_EQ(Playing(skeleton), "action_loop");
  harness.RunFor(0.8);
  EXPECT_EQ(Playing(skeleton), "action_loop");
  harness.RunFor(0.1);
  EXPECT_EQ(roll.transform().Position(), (engine::Vector3{2, 10, 0}));
  EXPECT_EQ(Playing(skeleton), "action_end");
  // The end animation is 0.2 s long, but it is the destroy delay of 0.3 s that decides when the
  // view goes.
  harness.RunFor(0.15);
  ASSERT_TRUE(alive);
  harness.RunFor(0.15);
  EXPECT_FALSE(alive);
}

TEST_F(CarpetRollViewTest, ThePresentationMakesOneRollPerCall) {
  CarpetRollPresentationHandler& presentation = context.Container().Resolve<CarpetRollPresentationHandler>();
  presentation.CreateRollInASide({0, 0, 0}, {-4, 0, 0}, Side::Left, 5);
  presentation.CreateRollInASide({0, 0, 0}, {0, -4, 0}, Side::Bottom, 5);
  // No frame runs between the calls and the count, so neither roll can have finished and left the
  // scene.
  EXPECT_EQ(engine::Engine::Current().FindObjectsOfType<CarpetRollInASideController>().size(), 2u);
}

}  // namespace
}  // namespace tilvane::board_view
