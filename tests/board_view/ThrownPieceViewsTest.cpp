/*
 * Throws a canned-fish box and a butterfly through their presentation handlers and checks where
 * their aim points end up and when the landing callback comes. The fixture puts a small skeleton
 * catalogue in place, registers the view templates, sets the tuned durations and binds both
 * handlers before it starts the context. A test then makes cells with CellAt, calls a handler with
 * them and a counting callback, and moves the harness clock. The cells are handed over by raw
 * pointer or reference, so the test's locals keep them alive for the whole throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/ButterflyController.h"
#include "board_view/ButterflyPresentationHandler.h"
#include "board_view/CannedFishController.h"
#include "board_view/CannedFishPresentationHandler.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ObjectMovementToSlotController.h"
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

using engine::Vector3;

// The numbers are clip lengths in seconds, from which the expected playback speed is worked out.
// The doubled backslashes sit in a raw string, so it is the JSON parser that reduces each pair to
// one.
constexpr const char* kSkeletons = R"({"skeletons": {
  "fishbox": {"animations": {"to_slot": 0.6}},
  "CoreGame\\Spine\\Butterfly": {"animations": {"to_slot": 1.0}}}})";

// The game's view templates of a canned-fish box and of the butterfly's flight, and the two handlers that show
// them.
class ThrownPieceViewsTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // The catalogue is shared by the whole process, so TearDown resets it to keep these entries
    // out of later tests.
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(kSkeletons));
    box.itemType = box.parentItemType = board::ItemType::CannedFishBox;
    box.prefab = "Test\\CannedFishBox";
    box.skeletonDataAsset = "fishbox";
    // The list holds a pointer to the fixture's own box, which is declared before items and so
    // outlives it.
    items.allItems.push_back(&box);
    prefabs.butterflyCreation = "Test\\Butterfly";
    BoardViewTemplates::Register(prefabs, items);
    // Twice the box clip's 0.6 s, so that a throw played at normal speed, or one that ignores the
    // tuning, would fail the checks.
    parameters.cannedFishMovementDuration = 1.2f;
    // Half the butterfly clip's 1.0 s, which lets a test tell the tuned time from the clip's own.
    parameters.butterflyAnimationDuration = 0.5f;
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
    c.BindFactory<ObjectMovementToSlotController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.BindInterfacesAndSelfTo<CannedFishPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<ButterflyPresentationHandler>().AsSingle();
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // A cell whose view stands at the position.
  std::unique_ptr<board::Slot> CellAt(board::Int2 coord, Vector3 position) {
    auto slot = std::make_unique<board::Slot>(coord);
    engine::GameObject& view = engine::GameObject::Create("Slot");
    view.transform().SetPosition(position);
    slot->Facade = &view.AddComponent<CannedFishController>();  // any component of the view will do
    // The same x and y as the view's transform, so the expected points hold whichever of the two a
    // handler reads.
    slot->Position = {position.x, position.y};
    return slot;
  }

  board::ItemModel box;
  board::Items items;
  board::CoreGamePrefabs prefabs;
  app::Match3PresentationParameters parameters;
  // Declared last and so destroyed first, while the parameters and prefabs bound into it still
  // exist.
  di::Context context;
};

TEST_F(ThrownPieceViewsTest, ACannedFishBoxAimsItsTwoTargetPointsAndReportsAfterTheTunedThrowTime) {
  engine::GameObject& view = engine::Resources::Instantiate(box.prefab);
  auto& facade = *view.GetComponent<ItemFacadeView>();
  ASSERT_EQ(facade.components.size(), 2u) << "the box's view carries two target points";
  for (engine::Transform* point : facade.components)
    EXPECT_NE(point->gameObject().GetComponent<CannedFishController>(), nullptr);
  // What the view's own scope does when the box is set up.
  auto& player = view.AddComponent<EntitySpineAnimationController>();
  player.Setup(box.skeletonDataAsset, "");
  facade.entitySpineAnimationController = &player;
  const auto item = std::make_shared<board::Item>(box, 1);
  item->Facade = &facade;
  const auto first = CellAt({1, 2}, {3.0f, 4.0f, 0.0f});
  const auto second = CellAt({2, 3}, {5.0f, 6.0f, 0.0f});

  // Counted rather than flagged, so that a second report of the same landing would show.
  int landed = 0;
  context.Container().Resolve<CannedFishPresentationHandler>().MoveCannedFishItems(*item, first.get(), second.get(),
                                                                                   [&] { ++landed; });
  EXPECT_EQ(facade.components[0]->Position(), (Vector3{3.0f, 4.0f, 0.0f})) << "the first content's point";
  EXPECT_EQ(facade.components[1]->Position(), (Vector3{5.0f, 6.0f, 0.0f})) << "the second content's point";
  anim::SkeletonAnimation& skeleton = *view.GetComponent<anim::SkeletonAnimation>();
  EXPECT_FLOAT_EQ(skeleton.timeScale, 0.5f) << "0.6 s of throw over the tuned 1.2 s";
  ASSERT_NE(skeleton.GetAnimationState().GetCurrent(CannedFishPresentationHandler::Track), nullptr);
  EXPECT_EQ(skeleton.GetAnimationState().GetCurrent(CannedFishPresentationHandler::Track)->AnimationName(), "to_slot");
  // 1.1 s stops just short of the tuned 1.2 s; the next 0.2 s brings the total to 1.3 s and
  // crosses it.
  harness.RunFor(1.1);
  EXPECT_EQ(landed, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(landed, 1);
  EXPECT_FLOAT_EQ(skeleton.timeScale, 1.0f) << "normal speed again after the throw";
}

TEST_F(ThrownPieceViewsTest, ACannedFishBoxWithOneTargetLeavesTheOtherPointWhereItWas) {
  engine::GameObject& view = engine::Resources::Instantiate(box.prefab);
  auto& facade = *view.GetComponent<ItemFacadeView>();
  // Read before the throw, because the point's resting place comes from the template; a null
  // second cell must not send it to the origin or to the first cell.
  const Vector3 before = facade.components[1]->Position();
  const auto item = std::make_shared<board::Item>(box, 1);
  item->Facade = &facade;
  const auto first = CellAt({1, 2}, {3.0f, 4.0f, 0.0f});
  int landed = 0;
  context.Container().Resolve<CannedFishPresentationHandler>().MoveCannedFishItems(*item, first.get(), nullptr,
                                                                                   [&] { ++landed; });
  EXPECT_EQ(facade.components[0]->Position(), (Vector3{3.0f, 4.0f, 0.0f}));
  EXPECT_EQ(facade.components[1]->Position(), before);
  harness.RunFor(1.3);
  EXPECT_EQ(landed, 1);
}

TEST_F(ThrownPieceViewsTest, AButterflyFliesBetweenABoneOnTheFlowerAndOneOnTheBead) {
  const auto bead = CellAt({4, 2}, {4.0f, 2.0f, 0.0f});
  int landed = 0;
  context.Container().Resolve<ButterflyPresentationHandler>().CreateButterfly(*bead, {1.0f, 1.0f}, [&] { ++landed; });
  harness.RunFrames(1);
  auto* butterfly = harness.Engine().FindObjectOfType<ButterflyController>();
  ASSERT_NE(butterfly, nullptr);
  ASSERT_NE(butterfly->flowerBone, nullptr);
  ASSERT_NE(butterfly->targetBone, nullptr);
  EXPECT_EQ(butterfly->flowerBone->Position(), (Vector3{1.0f, 1.0f, 0.0f})) << "the gramophone's cell";
  EXPECT_EQ(butterfly->targetBone->Position(), (Vector3{4.0f, 2.0f, 0.0f})) << "the bead's cell";
  // With the one frame already run this passes the tuned 0.5 s but stays well short of the clip's
  // 1.0 s, so a landing timed by the clip would still be missing.
  harness.RunFor(0.6);
  EXPECT_EQ(landed, 1) << "after the tuned flight time";
}

}  // namespace
}  // namespace tilvane::board_view
