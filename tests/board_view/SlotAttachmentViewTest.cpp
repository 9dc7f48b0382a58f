/*
 * Checks how a board attachment (wall, portal or generator) gets its rotation, position, parent
 * and strategy, and how the wall and generator strategies drive the skeletal player. The first
 * fixture builds an object tree for an attachment, installs its bindings in a scope made under a
 * shared level scope and lets the spawner set it up. The second fixture does without views:
 * strategies are injected from a bare container whose player records the calls. Tests advance
 * frames by hand through the harness, which is how delayed work is observed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/GeneratorStrategy.h"
#include "board/model/entities/PortalStrategy.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/WallStrategy.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/SlotAttachmentController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/SlotAttachmentInstaller.h"
#include "board_view/SlotFacade.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::Side;
using board::SlotAttachmentType;

// The level scope the attachment views are made in.
class SlotAttachmentViewTest : public testing::HarnessTest {
 protected:
  // The cell is wider than it is high so that a mix-up of the axes shows: half a cell is 0.6
  // across and 0.5 up, and a portal's extra 0.1 makes that 0.7 or 0.6. The bindings are made
  // before Start, and the scopes that Place creates under this one draw on them.
  SlotAttachmentViewTest() {
    layouts.SlotSize = {1.2f, 1.0f};
    layouts.portalOffset = 0.1f;
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    level.Container().Bind<board::LayoutsConfig>().FromInstance(layouts);
    level.Container().Bind<board::LevelModel>().FromInstance(levelModel);
    level.Container().Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    level.Start();
  }

  // Both pointers are borrowed. The attachment outlives Place because the slot it was attached to
  // keeps a share of it, and the fixture keeps that slot.
  struct Placed {
    engine::GameObject* view;
    board::SlotAttachment* attachment;
  };

  // A cell with its view and one attachment whose view comes from a template-like object tree.
  Placed Place(board::SlotAttachmentModel& model, Side incoming = Side::Top, Side outgoing = Side::Bottom,
               float authoredRotation = 33.0f) {
    auto& slot = *_slots.emplace_back(std::make_unique<board::Slot>(board::Int2(2, 2)));
    slot.IncomingGravityDirection = incoming;
    slot.OutgoingGravityDirection = outgoing;
    slot.Facade = &engine::GameObject::Create("Slot").AddComponent<SlotFacade>();
    auto attachment = std::make_shared<board::SlotAttachment>(model);
    slot.Attach(attachment);

    engine::GameObject& view = engine::GameObject::Create("Attachment");
    // The default of 33 matches no side, so a view that still has it afterwards was left alone by
    // the setup, while 0, 90, 180 or 270 was set by it.
    view.transform().SetLocalRotation(authoredRotation);
    auto& installer = view.AddComponent<SlotAttachmentInstaller>();
    installer.attachmentType = model.type;
    view.AddComponent<NonPoolableSlotAttachmentSpawner>();
    view.AddComponent<SlotAttachmentFacadeView>();
    view.AddComponent<SlotAttachmentController>();
    // The attachment gets a scope of its own under the level scope. It is stored in the fixture so
    // that it lives past this call, through the frames the test runs.
    auto& scope = *_views.emplace_back(std::make_unique<di::Context>(&level));
    installer.InstallBindings(scope.Container());
    scope.Start();
    scope.Container().Resolve<NonPoolableSlotAttachmentSpawner>().Setup(*attachment);
    return {&view, attachment.get()};
  }

  board::LayoutsConfig layouts;
  board::LevelModel levelModel;
  app::CoroutineHandler* coroutines = nullptr;
  di::Context level;

 private:
  // Members are destroyed in reverse order: the view scopes go first, then the slots, and both
  // before the level scope whose address the view scopes were given.
  std::vector<std::unique_ptr<board::Slot>> _slots;
  std::vector<std::unique_ptr<di::Context>> _views;
};

TEST_F(SlotAttachmentViewTest, AttachmentsSitOnTheSideOfTheirCell) {
  struct Case {
    const char* name;
    SlotAttachmentType type;
    Side placementSide;
    bool isStatic;
    Side incoming, outgoing;
    float angle;  // expected rotation
    engine::Vector3 position;
  };
  const float w = 1.2f, h = 1.0f, offset = 0.1f;
  // Angles count from the top: top 0, left 90, below 180, right 270. An entrance portal sits on
  // the outgoing side and an exit portal on the incoming one. With no incoming side the exit takes
  // the side opposite the outgoing one, so outgoing Left puts it on the right at 270. Generators
  // sit on the incoming side, or on top if there is none, without the portal offset. A breakable
  // wall moves to its side but keeps the authored 33.
  const std::vector<Case> cases = {
      {"breakable wall on the left keeps its rotation",
       SlotAttachmentType::Wall,
       Side::Left,
       false,
       Side::Top,
       Side::Bottom,
       33.0f,
       {-w / 2, 0, 0}},
      {"static wall on the left stands upright",
       SlotAttachmentType::Wall,
       Side::Left,
       true,
       Side::Top,
       Side::Bottom,
       90.0f,
       {-w / 2, 0, 0}},
      {"static wall on the right",
       SlotAttachmentType::Wall,
       Side::Right,
       true,
       Side::Top,
       Side::Bottom,
       270.0f,
       {w / 2, 0, 0}},
      {"breakable wall on top",
       SlotAttachmentType::Wall,
       Side::Top,
       false,
       Side::Top,
       Side::Bottom,
       33.0f,
       {0, h / 2, 0}},
      {"entrance portal below",
       SlotAttachmentType::EntrancePortal,
       Side::Null,
       false,
       Side::Top,
       Side::Bottom,
       180.0f,
       {0, -(offset + h / 2), 0}},
      {"exit portal above",
       SlotAttachmentType::ExitPortal,
       Side::Null,
       false,
       Side::Top,
       Side::Bottom,
       0.0f,
       {0, offset + h / 2, 0}},
      {"exit portal of a cell without incoming gravity",
       SlotAttachmentType::ExitPortal,
       Side::Null,
       false,
       Side::Null,
       Side::Left,
       270.0f,
       {offset + w / 2, 0, 0}},
      {"generator of a cell without gravity sits on top",
       SlotAttachmentType::Generator,
       Side::Null,
       false,
       Side::Null,
       Side::Null,
       0.0f,
       {0, h / 2, 0}},
      {"generator of a cell fed from the left",
       SlotAttachmentType::Generator,
       Side::Null,
       false,
       Side::Left,
       Side::Right,
       90.0f,
       {-w / 2, 0, 0}},
  };
  // The level's attachment records outlive the views made for them.
  std::vector<std::unique_ptr<board::SlotAttachmentModel>> models;
  for (const Case& c : cases) {
    std::unique_ptr<board::SlotAttachmentModel> model;
    if (c.type == SlotAttachmentType::Wall) {
      auto wall = std::make_unique<board::WallAttachmentModel>();
      wall->isStatic = c.isStatic;
      model = std::move(wall);
    } else if (c.type == SlotAttachmentType::Generator) {
      model = std::make_unique<board::GeneratorAttachmentModel>();
    } else {
      model = std::make_unique<board::SlotAttachmentModel>();
    }
    model->type = c.type;
    model->placementSide = c.placementSide;
    model->layer = 2;
    Placed placed = Place(*model, c.incoming, c.outgoing);
    // Only the unique_ptr moves. The record stays at its address, so the attachment's pointer to
    // it remains good for the checks below.
    models.push_back(std::move(model));
    // The transform may lag behind the logical position by a frame, so one frame is run before
    // both are compared with the row.
    harness.RunFrames(1);
    const engine::Transform& transform = placed.view->transform();
    EXPECT_FLOAT_EQ(transform.LocalRotation(), c.angle) << c.name;
    EXPECT_FLOAT_EQ(placed.attachment->LocalPosition.x, c.position.x) << c.name;
    EXPECT_FLOAT_EQ(placed.attachment->LocalPosition.y, c.position.y) << c.name;
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, c.position.x) << c.name << ": the view follows within a frame";
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, c.position.y) << c.name;
    EXPECT_EQ(transform.Parent(), &placed.attachment->Parent->Facade->transform()) << c.name;
    EXPECT_EQ(placed.attachment->Layer, 2) << c.name;
    EXPECT_NE(placed.attachment->GetEntityStrategy(), nullptr) << c.name;
  }
}

TEST_F(SlotAttachmentViewTest, EachKindGetsItsStrategy) {
  board::WallAttachmentModel wall;
  wall.type = SlotAttachmentType::Wall;
  board::SlotAttachmentModel portal;
  portal.type = SlotAttachmentType::EntrancePortal;
  board::GeneratorAttachmentModel generator;
  generator.type = SlotAttachmentType::Generator;
  // dynamic_cast yields null both for a missing strategy and for one of another class, so a single
  // check covers both.
  EXPECT_NE(dynamic_cast<board::WallStrategy*>(Place(wall).attachment->GetEntityStrategy()), nullptr);
  EXPECT_NE(dynamic_cast<board::PortalStrategy*>(Place(portal).attachment->GetEntityStrategy()), nullptr);
  EXPECT_NE(dynamic_cast<board::GeneratorStrategy*>(Place(generator).attachment->GetEntityStrategy()), nullptr);
  board::SlotAttachmentModel none;
  EXPECT_EQ(Place(none).attachment->GetEntityStrategy(), nullptr);
}

// Records what the strategies ask of the view's skeletal player.
class RecordingPlayer final : public board::IEntitySpineAnimationController {
 public:
  struct Call {
    std::string name;
    std::int32_t track;
  };
  std::vector<Call> calls;

  void Setup(std::string_view, std::string_view) override {}
  void Play(std::string_view name, board::Action onComplete, bool, std::int32_t track) override {
    TryPlay(name, std::move(onComplete), false, track);
  }
  // Calls onComplete before returning, as if the animation took no time, so a test can check the
  // effect of a completion right after the call that started it.
  bool TryPlay(std::string_view name, board::Action onComplete, bool, std::int32_t track) override {
    calls.push_back({std::string(name), track});
    if (onComplete) onComplete();
    return true;
  }
  // Neither this nor the next method keeps or runs its action, so a strategy that waited on one of
  // them would never get its completion here.
  void AddToPlayList(std::string_view, board::Action, bool, std::int32_t) override {}
  void AddActionToRunAfterAnimationDuration(std::string_view, board::Action) override {}
  float GetAnimationDuration(std::string_view) const override { return 0.0f; }
  board::SortingLayerData GetSortingLayerData() const override { return {}; }
  void ChangeSortingLayerAndOrder(std::string_view, std::int32_t) override {}
  void ChangeSortingOrder(std::int32_t) override {}
  void SetupTargetBone(board::EntityFacade&, board::TargetItem) override {}
  void SetEmptyAnimation(std::int32_t) override {}
};

class StrategyTest : public testing::HarnessTest {
 protected:
  StrategyTest() {
    container.Bind<board::IEntitySpineAnimationController>().FromInstance(player);
    container.Bind<board::LevelModel>().FromInstance(level);
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    container.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
  }
  // A static wall between two cells, seen from the first: placementSide repeats the side of a, so
  // a and b are not interchangeable.
  static board::WallAttachmentModel Wall(board::Int2 a, Side sideOfA, board::Int2 b, Side sideOfB) {
    board::WallAttachmentModel wall;
    wall.type = SlotAttachmentType::Wall;
    wall.isStatic = true;
    wall.slot1Coord = a;
    wall.slot1Side = sideOfA;
    wall.slot2Coord = b;
    wall.slot2Side = sideOfB;
    wall.placementSide = sideOfA;
    return wall;
  }
  RecordingPlayer player;
  board::LevelModel level;
  app::CoroutineHandler* coroutines = nullptr;
  // Declared last so that it is destroyed before the player and the level bound into it.
  di::DiContainer container;
};

TEST_F(StrategyTest, StaticWallsSideBySideShowOnlyTheirOuterEndCaps) {
  // Two walls on the top edges of (1, 1) and (2, 1): the line runs left to right.
  level.walls = {Wall({1, 1}, Side::Top, {1, 2}, Side::Bottom), Wall({2, 1}, Side::Top, {2, 2}, Side::Bottom)};
  struct Case {
    std::size_t wall;
    std::vector<std::string> caps;
  };
  // Wall 0 plays only point_a, its free left end, and wall 1 only point_b, its free right end. The
  // two ends that meet between the cells play nothing.
  for (const Case& c : std::vector<Case>{{0, {"point_a"}}, {1, {"point_b"}}}) {
    player.calls.clear();
    board::WallStrategy strategy;
    container.Inject(strategy);
    board::SlotAttachment attachment(level.walls[c.wall]);
    strategy.OnAttachmentCreated(attachment);
    std::vector<std::string> played;
    for (const auto& call : player.calls) played.push_back(call.name);
    EXPECT_EQ(played, c.caps) << "wall " << c.wall;
  }
  // A breakable wall shows no caps, and its explosion completes.
  board::WallAttachmentModel breakable = level.walls[0];
  breakable.isStatic = false;
  player.calls.clear();
  board::WallStrategy strategy;
  container.Inject(strategy);
  board::SlotAttachment attachment(breakable);
  strategy.OnAttachmentCreated(attachment);
  EXPECT_TRUE(player.calls.empty());
  bool exploded = false;
  // The recording player completes at once, so the flag is already set when the call returns.
  strategy.PlayExplosionEffect([&] { exploded = true; });
  EXPECT_TRUE(exploded);
  ASSERT_EQ(player.calls.size(), 1u);
  EXPECT_EQ(player.calls[0].name, "explosion");
  EXPECT_EQ(player.calls[0].track, 0);
}

TEST_F(StrategyTest, AGeneratorPlaysItsPictureNowAndTwoFramesLater) {
  board::GeneratorAttachmentModel model;
  model.type = SlotAttachmentType::Generator;
  model.visualType = board::GeneratorVisualType::BeadRed;
  board::Slot slot({0, 8});
  auto attachment = std::make_shared<board::SlotAttachment>(model);
  slot.Attach(attachment);
  board::GeneratorStrategy strategy;
  container.Inject(strategy);
  strategy.OnAttachmentCreated(*attachment);
  ASSERT_EQ(player.calls.size(), 1u);
  EXPECT_EQ(player.calls[0].name, "item_red");
  // Three frames are one more than the replay needs, so a count of two also shows that it is not
  // repeated on the next frame.
  harness.RunFrames(3);
  EXPECT_EQ(player.calls.size(), 2u);

  // The attachment refers to this record and holds no copy, so the new value reaches the next
  // call. A value without an animation name throws and plays nothing in its place.
  model.visualType = static_cast<board::GeneratorVisualType>(40);
  EXPECT_THROW(strategy.OnAttachmentCreated(*attachment), std::out_of_range);
  EXPECT_EQ(board::GeneratorStrategy::GetAnimationName(board::GeneratorVisualType::ExplosiveItem), "powerups");
  EXPECT_EQ(board::GeneratorStrategy::GetAnimationName(board::GeneratorVisualType::IceBomb), "icy_bomb");
}

TEST_F(StrategyTest, AGeneratorWhoseViewIsGoneDoesNotReplay) {
  board::GeneratorAttachmentModel model;
  model.type = SlotAttachmentType::Generator;
  board::Slot slot({0, 8});
  auto attachment = std::make_shared<board::SlotAttachment>(model);
  slot.Attach(attachment);
  {
    // The braces end the strategy's life while its replay is still pending.
    board::GeneratorStrategy strategy;
    container.Inject(strategy);
    strategy.OnAttachmentCreated(*attachment);
  }
  harness.RunFrames(3);
  // The one call is the immediate play. The player outlives the strategy, so a late replay would
  // have been counted.
  EXPECT_EQ(player.calls.size(), 1u);
}

}  // namespace
}  // namespace tilvane::board_view
