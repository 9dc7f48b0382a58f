/*
 * Follows objects that fly across the board: to a cell, to a goal's icon, an apple leaving its
 * basket, a lamp put out, and a piece aiming its own view. The first fixture answers icon
 * positions from a stub, while the second runs on a board scope whose target manager supplies the
 * trackers and icons. Views come from templates through factories, except for the piece, which is
 * assembled by hand. A flight's end is then checked by stepping time past the length of its
 * animation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/AppleBasketTargetController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ITargetCounterLocator.h"
#include "board_view/LampController.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "board_view/ObjectMovementToTargetController.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Random.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using engine::Vector3;

constexpr const char* kSkeletons = R"({"skeletons": {
  "flyer": {"animations": {"to_slot": 1.0, "to_target": 0.5, "to_target_1": 0.8}}}})";

class GoalIcons final : public ITargetCounterLocator {
 public:
  // Every kind gets the same point and a success result, so tests on this fixture need no goal set
  // up.
  bool TryGetCounterPosition(board::TargetItem, Vector3& position) const override {
    position = {5.0f, 9.0f, 0.0f};
    return true;
  }
};

// Templates of both flying views, each with a skeleton and a target bone, and the goal icons at (5, 9).
class MovingObjectViewsTest : public testing::HarnessTest {
 protected:
  // The catalogue and templates are registered before any view is made, and every binding is in
  // place before the context starts.
  void SetUp() override {
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(kSkeletons));
    engine::Resources::RegisterTemplate("flight", [](engine::GameObject& root) { Build<ObjectMovementToSlotController>(root); });
    engine::Resources::RegisterTemplate("targetObject", [](engine::GameObject& root) {
      Build<ObjectMovementToTargetController>(root);
    });
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    di::DiContainer& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<ITargetCounterLocator>().FromInstance(icons);
    // Here the template's name is the first argument of Create, hence Create("flight", data)
    // below; the target factory is tied to one template.
    c.BindFactory<ObjectMovementToSlotController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.BindFactory<ObjectMovementToTargetController::Factory>().FromComponentInNewTemplate("targetObject");
    c.BindInterfacesAndSelfTo<TargetObjectPresentationHandler>().AsSingle();
    context.Start();
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // Works for any view type with skeletonAnimation and targetBone members. The bone is a child of
  // the root, so it belongs to the view's own hierarchy.
  template <class TView>
  static void Build(engine::GameObject& root) {
    auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
    skeleton.skeletonDataName = "flyer";
    auto& view = root.AddComponent<TView>();
    view.skeletonAnimation = &skeleton;
    view.targetBone = &engine::GameObject::Create("target", &root.transform()).transform();
  }

  // Declared before the context that binds it, so it is destroyed after it.
  GoalIcons icons;
  di::Context context;
  app::CoroutineHandler* coroutines = nullptr;
};

TEST_F(MovingObjectViewsTest, AFlightToACellStretchesItsAnimationToTheDurationAndReportsAtItsEnd) {
  const struct {
    float duration;
    float timeScale;
    double completesAt;
  } cases[] = {{0.5f, 2.0f, 0.5}, {-1.0f, 1.0f, 1.0}};
  // A 1 s animation squeezed into 0.5 s runs at a time scale of 1 / 0.5 = 2. The negative duration
  // means no stretching: the scale stays 1 and the flight takes its natural 1 s.
  for (const auto& c : cases) {
    int completions = 0;
    ObjectMovementToSlotData data;
    data.initialPosition = {1.0f, 2.0f, 0.0f};
    data.targetPosition = {4.0f, -3.0f, 0.0f};
    data.animName = "to_slot";
    data.duration = c.duration;
    data.onComplete = [&completions] { ++completions; };
    ObjectMovementToSlotController* view =
        context.Container().Resolve<ObjectMovementToSlotController::Factory>().Create("flight", data);
    // Turns false once the view is destroyed, so it can be tested at the end, when the raw pointer
    // may no longer be used.
    const engine::Ref<ObjectMovementToSlotController> alive(view);
    // Both ends of the flight are in place as soon as Create returns; the animation is checked
    // only after a frame.
    EXPECT_EQ(view->transform().Position(), data.initialPosition);
    EXPECT_EQ(view->targetBone->Position(), data.targetPosition);
    harness.Frame();
    EXPECT_EQ(view->GetSkeletonAnimation()->CurrentAnimationName(), "to_slot");
    EXPECT_FLOAT_EQ(view->GetSkeletonAnimation()->timeScale, c.timeScale);

    // Checks 0.05 s short of the end, then 0.05 s past it, each plus the single frame already run.
    harness.RunFor(c.completesAt - 0.05);
    EXPECT_EQ(completions, 0) << "duration " << c.duration;
    harness.RunFor(0.1);
    EXPECT_EQ(completions, 1) << "duration " << c.duration;
    harness.Frame();
    EXPECT_FALSE(alive) << "the view goes when its flight is over";
  }
}

TEST_F(MovingObjectViewsTest, FlightsLeavingOneItemTogetherStartAFifthOfASecondApartAndTheNextStartsAtOnceAgain) {
  board::ItemModel model;
  model.skeletonDataAsset = "flyer";
  const board::ItemModel* models[] = {&model};
  std::shared_ptr<board::ItemStack> stack = board::ItemStack::CreateItemStack(models);
  // Flights start from the stack's position, which the last check of this test reads back as (2,
  // 3, 0).
  stack->Position = {2.0f, 3.0f};
  const board::Item& item = *stack->Items()[0];
  auto& handler = context.Container().Resolve<TargetObjectPresentationHandler>();

  std::vector<int> arrived;
  std::vector<engine::Ref<ObjectMovementToTargetController>> views;
  // All three are created with no time passing between them, so only the handler's own stagger
  // separates them: they start at 0, 0.2 and 0.4 s. The index is captured by value, so each
  // callback records its own flight.
  for (int i = 0; i < 3; ++i)
    handler.CreateTargetObject(item, [&arrived, i] { arrived.push_back(i); }, nullptr, &model, {});
  // Held as references that notice destruction, because views vanish one by one while the lambda
  // below still walks the list.
  for (auto* view : harness.Engine().FindObjectsOfType<ObjectMovementToTargetController>()) views.emplace_back(view);
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(handler.RunningCount(item), 3);
  const auto playing = [&views] {
    int count = 0;
    for (const auto& view : views)
      if (view && view->skeletonAnimation->CurrentAnimationName() == "to_target") ++count;
    return count;
  };
  // The checks fall between the starts: at 0.1 s one is flying, at 0.3 s two and at 0.45 s all
  // three.
  harness.RunFor(0.1);
  EXPECT_EQ(playing(), 1);
  harness.RunFor(0.2);
  EXPECT_EQ(playing(), 2);
  harness.RunFor(0.15);
  EXPECT_EQ(playing(), 3);
  EXPECT_TRUE(arrived.empty());
  harness.RunFor(0.1);  // 0.55 s: the first has flown its 0.5 s
  EXPECT_EQ(arrived, (std::vector<int>{0}));
  harness.RunFor(0.4);  // 0.95 s: the others at 0.7 and 0.9 s
  EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(handler.RunningCount(item), 0);

  // With no flight left running the stagger begins again, so the coefficient is 0 and not 3.
  handler.CreateTargetObject(item, nullptr, nullptr, &model, {});
  auto* next = harness.Engine().FindObjectsOfType<ObjectMovementToTargetController>().back();
  EXPECT_EQ(next->Data().delayCoefficient, 0);
  EXPECT_EQ(next->Data().initialPosition, (Vector3{2.0f, 3.0f, 0.0f}));
}

// The apple's view made the way a basket losing a layer makes it, in a level with or without the apple goal.
class AppleBasketTargetTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(kSkeletons));
    engine::Resources::RegisterTemplate("appleBasketTarget", [](engine::GameObject& root) {
      auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
      skeleton.skeletonDataName = "flyer";
      auto& view = root.AddComponent<AppleBasketTargetController>();
      view.skeletonAnimation = &skeleton;
      view.targetBone = &engine::GameObject::Create("target", &root.transform()).transform();
    });
    scope.Container().BindFactory<AppleBasketTargetController::Factory>().FromComponentInNewTemplate(
        "appleBasketTarget");
    // A fixed seed makes the apple's random offset the same on every run.
    core::Random::InitState(7);
  }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  // Replaces the level's goals with one goal of this kind and a count of 3, so a second call drops
  // the earlier goal. Targets must be generated before the tracker is asked for. The icon is moved
  // to (5, 9, 0) for views to aim at; the result is null when there is no tracker or no icon.
  level::TargetItemController* Goal(board::TargetItem kind) {
    scope.level.nonRegionSpecificTargets = {{kind, 3, 0}};
    scope.Get<board::TargetManager>().GenerateTargets();
    board::TargetTracker* tracker = scope.Get<board::TargetManager>().GetTargetTracker(kind);
    auto* icon = tracker ? static_cast<level::TargetItemController*>(tracker->GetTargetPresentationController()) : nullptr;
    if (icon) icon->WorldPosition = {5.0f, 9.0f, 0.0f};
    return icon;
  }
  AppleBasketTargetController* Apple() {
    return scope.Get<AppleBasketTargetController::Factory>().Create({1.0f, 2.0f, 0.0f});
  }

  board::testing::BoardTestScope scope;
};

TEST_F(AppleBasketTargetTest, AnAppleFliesFromNearItsBasketToTheGoalIconWhichCountsItPendingUntilItArrives) {
  level::TargetItemController* icon = Goal(board::TargetItem::AppleBasket);
  ASSERT_NE(icon, nullptr);
  AppleBasketTargetController* apple = Apple();
  const engine::Ref<AppleBasketTargetController> alive(apple);
  const Vector3 at = apple->transform().Position();
  // The offset is read from x and must repeat on the other axes: with 0.25 the apple would start
  // at (1.25, 2.25, 0.25). It has to lie between 0 and 1.
  const float r = at.x - 1.0f;
  EXPECT_GE(r, 0.0f);
  EXPECT_LE(r, 1.0f);
  EXPECT_FLOAT_EQ(at.y, 2.0f + r) << "one step on every axis";
  EXPECT_FLOAT_EQ(at.z, r);
  EXPECT_EQ(apple->targetBone->Position(), (Vector3{5.0f, 9.0f, 0.0f}));
  EXPECT_EQ(icon->PendingGatherings(), 1);
  // The shown count is the 3 of the goal plus the 1 still pending; it drops back to 3 on landing.
  EXPECT_EQ(icon->CountText(), "4") << "the goal shows the apple until it lands";

  harness.Frame();
  EXPECT_EQ(apple->skeletonAnimation->CurrentAnimationName(), "to_target");
  // The flight lasts 0.5 s, so the apple is still pending after 0.4 s and counted in after 0.6 s.
  harness.RunFor(0.4);
  EXPECT_EQ(icon->PendingGatherings(), 1);
  harness.RunFor(0.2);
  EXPECT_EQ(icon->PendingGatherings(), 0);
  EXPECT_EQ(icon->CountText(), "3");
  harness.Frame();
  EXPECT_FALSE(alive);
}

TEST_F(AppleBasketTargetTest, WithoutTheAppleGoalTheViewGoesAtOnceAndNoGoalIsTouched) {
  // The level has a goal, only not the apple's, so a view that took whichever goal it found would
  // show up in the box count.
  level::TargetItemController* boxes = Goal(board::TargetItem::Box);
  ASSERT_NE(boxes, nullptr);
  const engine::Ref<AppleBasketTargetController> alive(Apple());
  harness.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(boxes->PendingGatherings(), 0);
  EXPECT_EQ(boxes->CountText(), "3");
}

// A lamp put out flies at the lamp goal's icon over the board's interface, then hides; with no lamp goal it keeps
// its authored path.
TEST_F(AppleBasketTargetTest, APutOutLampAimsAtTheLampGoalIconAndHidesWhenItsFlightEnds) {
  engine::Resources::RegisterTemplate("lamp", [](engine::GameObject& root) {
    auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
    skeleton.skeletonDataName = "flyer";
    auto& view = root.AddComponent<LampController>();
    view.skeletonAnimation = &skeleton;
    view.targetBone = &engine::GameObject::Create("target", &root.transform()).transform();
  });
  // Only this test needs the coroutine handler and the lamp factory, so they are bound here,
  // before the first lamp is created.
  auto& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  scope.Container().Bind<app::CoroutineHandler>().FromInstance(coroutines);
  scope.Container().BindFactory<LampController::Factory>().FromComponentInNewTemplate("lamp");
  // Goal replaces the previous goals, so on the second pass the level has no lamp goal left.
  for (const board::TargetItem kind : {board::TargetItem::Lamp, board::TargetItem::Box}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Goal(kind);
    LampController* lamp = scope.Get<LampController::Factory>().Create(board::LampData{board::BeadColor::Red, nullptr});
    int landed = 0;
    lamp->HitLamp([&] { ++landed; });
    // The bone must be placed by HitLamp itself, as no frame has run yet. Without a lamp goal it
    // stays where the template created it, at the origin.
    EXPECT_EQ(lamp->targetBone->Position(),
              kind == board::TargetItem::Lamp ? (Vector3{5.0f, 9.0f, 0.0f}) : (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(lamp->skeletonAnimation->sortingLayerName, LampController::OverUiSortingLayer);
    // The lamp's animation takes 0.8 s, so nothing has landed at 0.7 s and it has by 0.9 s. The
    // timing is the same with and without a lamp goal.
    harness.RunFor(0.7);
    EXPECT_EQ(landed, 0);
    harness.RunFor(0.2);
    EXPECT_EQ(landed, 1) << "once, when \"to_target_1\" has played";
    EXPECT_FALSE(lamp->gameObject().ActiveSelf()) << "hidden, not destroyed";
  }
}

// A piece's own view flying to its goal: its skeletal player places the view's target bone on the icon of the goal
// that counts the piece's model, whether it is told the model, the goal kind or neither (its own model).
TEST_F(AppleBasketTargetTest, AnEntityViewsTargetBoneGoesToTheIconOfTheGoalThatCountsItsModel) {
  // Two models that differ in the goal they relate to. The level gets a Box goal only, so box
  // leads to the icon and cherry to no goal at all.
  board::ItemModel box;
  box.itemType = board::ItemType::Box;
  box.relatedTargetItems = {board::TargetItem::Box};
  box.skeletonDataAsset = "flyer";
  board::ItemModel cherry;
  cherry.skeletonDataAsset = "flyer";
  cherry.itemType = board::ItemType::Cherry;
  cherry.relatedTargetItems = {board::TargetItem::Cherry};
  ASSERT_NE(Goal(board::TargetItem::Box), nullptr);
  const Vector3 icon{5.0f, 9.0f, 0.0f};
  const Vector3 home{0.0f, 0.0f, 0.0f};

  // Where a model or kind is passed in, the player is set up from the other model. If it used its
  // own model instead of the argument, the bone would end at the wrong point: set up from cherry
  // and told box, it must reach the icon.
  struct Case {
    const char* form;
    const board::ItemModel* setUpFrom;
    std::function<void(EntitySpineAnimationController&, board::EntityFacade&)> aim;
    Vector3 expected;
  } cases[] = {
      {"the given model", &cherry, [&](auto& p, auto& f) { p.SetupTargetBone(f, box); }, icon},
      {"a model no goal counts", &box, [&](auto& p, auto& f) { p.SetupTargetBone(f, cherry); }, home},
      {"its own model", &box, [](auto& p, auto& f) { p.SetupTargetBone(f); }, icon},
      {"its own model, counted by no goal", &cherry, [](auto& p, auto& f) { p.SetupTargetBone(f); }, home},
      {"the goal kind", &cherry, [](auto& p, auto& f) { p.SetupTargetBone(f, board::TargetItem::Box); }, icon},
      {"a kind the level lacks", &box, [](auto& p, auto& f) { p.SetupTargetBone(f, board::TargetItem::Lamp); }, home},
  };
  for (const Case& c : cases) {
    engine::GameObject& view = engine::GameObject::Create("piece");
    view.AddComponent<anim::SkeletonAnimation>();
    auto& facade = view.AddComponent<ItemFacadeView>();
    // An untouched bone stays at the origin, which is the home position that cases without a
    // matching goal expect.
    facade.targetBone = &engine::GameObject::Create("target", &view.transform()).transform();
    auto& player = view.AddComponent<EntitySpineAnimationController>();
    scope.Container().Inject(player);  // as the view's own scope does, under the level's
    // Must come before the aim, since the cases that pass neither a model nor a kind rely on the
    // model given here.
    player.Setup(*c.setUpFrom);
    c.aim(player, facade);
    EXPECT_EQ(facade.targetBone->Position(), c.expected) << c.form;
    // Each case gets a fresh view, so a bone already moved by one case cannot satisfy the next.
    engine::Destroy(view);
  }
  // A view without a target bone is left alone.
  engine::GameObject& bare = engine::GameObject::Create("bare");
  auto& facade = bare.AddComponent<ItemFacadeView>();
  auto& player = bare.AddComponent<EntitySpineAnimationController>();
  scope.Container().Inject(player);
  // The box goal does have an icon, so there is something to aim at; the null bone must be
  // tolerated and stay null.
  player.SetupTargetBone(facade, box);
  EXPECT_EQ(facade.targetBone, nullptr);
}

}  // namespace
}  // namespace tilvane::board_view
