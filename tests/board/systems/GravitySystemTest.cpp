#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/model/core/SessionStabilityData.h"
#include "board/model/entities/FakeViews.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/ItemPositionSystem.h"
#include "board/systems/PipelineScope.h"
#include "platform/core/Clock.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

class GravitySystemTest : public ::testing::Test {
 protected:
  void Build(std::int32_t width, std::int32_t height) {
    scope.AddBlock(width, height);
    scope.board.FinishBoard();
  }
  void Start() { scope.Start<GravitySystem>(); }
  void Step(float dt = 1.0f / 60.0f) { scope.board.Get<GravitySystem>().Update(dt); }
  // Steps until nothing falls or is locked; false when it does not settle.
  bool Settle(int maxSteps = 600) {
    for (int i = 0; i < maxSteps; ++i) {
      Step();
      bool still = true;
      for (Slot* slot : scope.board.Slots().GetAllSlots())
        if (slot->CurrentItemStack && (!slot->CurrentItemStack->IsFree() ||
                                       slot->CurrentItemStack->GravityData.GravityState() == GravityState::Falling))
          still = false;
      if (still) return true;
    }
    return false;
  }
  Slot& At(Int2 coord) { return scope.board.Slots().Get(coord); }
  ItemStack* StackAt(Int2 coord) { return At(coord).CurrentItemStack.get(); }
  SlotAttachment& Attach(Int2 coord, SlotAttachmentType type, Int2 pairedCoord) {
    auto model = std::make_unique<SlotAttachmentModel>();
    model->type = type;
    model->coord = pairedCoord;
    auto attachment = std::make_shared<SlotAttachment>(*model);
    _models.push_back(std::move(model));
    At(coord).Attach(attachment);
    return *attachment;
  }

  ItemModel bead = [] {
    ItemModel m = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    m.isAffectedByGravity = true;
    return m;
  }();
  ItemModel blocker = test::Plain(ItemType::Box, 1);
  std::vector<std::unique_ptr<SlotAttachmentModel>> _models;
  PipelineScope scope;
};

TEST_F(GravitySystemTest, AStraightFallAcceleratesLandsUnlockedAndSettlesOnTheSpring) {
  Build(1, 3);
  Start();
  auto stack = scope.Put({0, 2}, {&bead});
  Step(0.05f);
  EXPECT_EQ(StackAt({0, 1}), stack.get()) << "the logical move is instant";
  EXPECT_TRUE(stack->IsLockedBy(LockCause::Gravity));
  EXPECT_EQ(stack->GravityData.GravityState(), GravityState::Falling);
  EXPECT_FLOAT_EQ(stack->GravityData.Speed, 5.0f + 50.0f * 0.05f);
  EXPECT_FLOAT_EQ(stack->Position.y, 2.0f - 7.5f * 0.05f);
  const float firstSpeed = stack->GravityData.Speed;
  Step(0.05f);
  EXPECT_GT(stack->GravityData.Speed, firstSpeed) << "a straight run keeps accelerating";

  ASSERT_TRUE(Settle());
  EXPECT_EQ(StackAt({0, 0}), stack.get());
  EXPECT_TRUE(stack->IsFree());
  EXPECT_EQ(stack->GravityData.GravityDirection, Side::Null);
  EXPECT_FLOAT_EQ(stack->GravityData.Speed, 5.0f);
  // The landing overshoots, then the spring brings the picture home.
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_NEAR(stack->ImpactPositionDelta.y, 0.0f, 1e-3f);
  EXPECT_NEAR(stack->Position.y, 0.0f, 1e-3f);
}

// A move changes each of its two cells once, the stack's lock with its new cell, and every reader of the board's
// count sees both cells changed. The landings of one step are stamped with the clock's time at that step.
TEST_F(GravitySystemTest, AMoveChangesEachOfItsCellsOnceAndEachLandingIsStampedWithItsStepsTime) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  Build(3, 3);
  Start();
  auto left = scope.Put({0, 1}, {&bead});
  auto middle = scope.Put({1, 1}, {&bead});
  auto right = scope.Put({2, 2}, {&bead});
  const BoardRevision& board = scope.board.Slots().Revision();
  const std::uint64_t before = board.Value();
  Step();
  ASSERT_EQ(StackAt({0, 0}), left.get());
  ASSERT_EQ(StackAt({2, 1}), right.get());
  EXPECT_EQ(board.Value() - before, 6u) << "three moves of two cells each";
  for (const Int2 cell : {Int2{0, 0}, Int2{0, 1}, Int2{1, 0}, Int2{1, 1}, Int2{2, 1}, Int2{2, 2}})
    EXPECT_GT(At(cell).CellRevision().Value(), before) << cell.ToString();
  EXPECT_LE(At({2, 0}).CellRevision().Value(), before) << "the cell below the right stack is not touched yet";

  std::int64_t landed = 0;
  for (int step = 0; step < 200 && !right->IsFree(); ++step) {
    clock.AdvanceSeconds(1.0);
    Step();
    if (left->IsFree() && landed == 0) {
      landed = LockState::UtcNowTicks();
      EXPECT_TRUE(middle->IsFree()) << "the two short falls land in one step";
    }
  }
  ASSERT_TRUE(right->IsFree());
  ASSERT_NE(landed, 0);
  EXPECT_EQ(left->LockState.LastReleaseLock(), landed);
  EXPECT_EQ(middle->LockState.LastReleaseLock(), landed);
  EXPECT_EQ(right->LockState.LastReleaseLock(), LockState::UtcNowTicks()) << "a later step reads the clock again";
  EXPECT_GT(right->LockState.LastReleaseLock(), landed);
}

TEST_F(GravitySystemTest, APortalPassesAStackToItsExitInOneStepDrawnOneSlotUpstream) {
  Build(3, 3);
  // Column 0 leaves through the entrance at (0, 1) and comes out at (2, 1).
  Attach({0, 1}, SlotAttachmentType::EntrancePortal, {2, 1});
  Attach({2, 1}, SlotAttachmentType::ExitPortal, {0, 1});
  test::FakeSpinePlayer entranceView, exitView;
  entranceView.durations["action"] = 0.5f;
  exitView.durations["action"] = 0.5f;
  SlotAttachmentFacade entranceFacade, exitFacade;
  entranceFacade.entitySpineAnimationController = &entranceView;
  exitFacade.entitySpineAnimationController = &exitView;
  At({0, 1}).GetAttachment(SlotAttachmentType::EntrancePortal)->Facade = &entranceFacade;
  At({2, 1}).GetAttachment(SlotAttachmentType::ExitPortal)->Facade = &exitFacade;
  scope.Put({2, 0}, {&blocker});
  Start();
  auto stack = scope.Put({0, 1}, {&bead});

  Step(0.05f);
  EXPECT_EQ(StackAt({2, 1}), stack.get());
  EXPECT_EQ(StackAt({0, 0}), nullptr) << "the entrance leads away from the cell below";
  EXPECT_EQ(scope.gravityPresenter.portalPassages, (std::vector<std::pair<Int2, Int2>>{{{0, 1}, {2, 1}}}));
  EXPECT_EQ(entranceView.played, std::vector<std::string>{"action@0"});
  EXPECT_EQ(exitView.played, std::vector<std::string>{"action@0"});
  EXPECT_EQ(stack->GravityData.GravityDirection, Side::Null);
  // Shown one slot above the exit (its incoming side), falling in from the initial speed.
  EXPECT_FLOAT_EQ(stack->Position.x, 2.0f);
  EXPECT_FLOAT_EQ(stack->Position.y, 2.0f - (5.0f + 50.0f * 0.05f) * 0.05f);
}

// Two stacks can slide into (1, 0), which nothing reaches from straight above: the box over it does not fall.
TEST_F(GravitySystemTest, TheFirstStackInTheSlotListTakesAContestedDiagonalSlot) {
  Build(3, 2);
  scope.Put({0, 0}, {&blocker});
  scope.Put({2, 0}, {&blocker});
  scope.Put({1, 1}, {&blocker});
  auto left = scope.Put({0, 1}, {&bead});
  auto right = scope.Put({2, 1}, {&bead});
  Start();
  Step();
  EXPECT_EQ(StackAt({1, 0}), left.get()) << "(0, 1) comes first in board order";
  EXPECT_EQ(StackAt({2, 1}), right.get());
}

TEST_F(GravitySystemTest, WithTheSlotListReversedTheOtherStackTakesIt) {
  Build(3, 2);
  std::vector<Int2> coords;
  for (Slot* slot : scope.board.Slots().GetAllSlots()) coords.insert(coords.begin(), slot->Coord);
  scope.board.Slots().SetCurrentRegionSlots(coords);
  scope.Put({0, 0}, {&blocker});
  scope.Put({2, 0}, {&blocker});
  scope.Put({1, 1}, {&blocker});
  auto left = scope.Put({0, 1}, {&bead});
  auto right = scope.Put({2, 1}, {&bead});
  Start();
  Step();
  EXPECT_EQ(StackAt({1, 0}), right.get());
  EXPECT_EQ(StackAt({0, 1}), left.get());
}

TEST_F(GravitySystemTest, AWallStopsTheStraightFallAndTheCellBelowIsFilledDiagonally) {
  Build(2, 2);
  scope.board.AddWall({0, 1}, Side::Bottom);
  scope.board.AddWall({0, 0}, Side::Top);
  scope.board.FinishBoard();
  scope.Put({1, 0}, {&blocker});
  Start();
  auto walled = scope.Put({0, 1}, {&bead});
  auto neighbour = scope.Put({1, 1}, {&bead});
  Step();
  EXPECT_EQ(StackAt({0, 1}), walled.get());
  EXPECT_EQ(StackAt({0, 0}), neighbour.get()) << "bottom-left is the second diagonal of a downward fall";
  EXPECT_EQ(neighbour->GravityData.GravityDirection, Side::Null);
}

TEST_F(GravitySystemTest, ForceStabilisingLetsFallingStacksLandButStartsNoMove) {
  Build(1, 4);
  Start();
  auto falling = scope.Put({0, 3}, {&bead});
  Step(0.05f);
  ASSERT_EQ(StackAt({0, 2}), falling.get());
  scope.board.Session<SessionStabilityData>().ShouldForceStabilize = true;
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(StackAt({0, 2}), falling.get());
  EXPECT_TRUE(falling->IsFree());
  EXPECT_EQ(falling->GravityData.GravityState(), GravityState::Resting);
}

TEST_F(GravitySystemTest, StacksLockedByAnotherCauseOrNotMovedByGravityStay) {
  Build(2, 2);
  Start();
  auto locked = scope.Put({0, 1}, {&bead});
  locked->Lock(LockCause::Destruction);
  auto box = scope.Put({1, 1}, {&blocker});
  Step();
  EXPECT_EQ(StackAt({0, 1}), locked.get());
  EXPECT_EQ(StackAt({1, 1}), box.get());
  EXPECT_EQ(StackAt({0, 0}), nullptr) << "nothing may slide past a locked stack's column either";
}

struct WakeCase {
  const char* name;
  // Keeps the stack at (0, 1) where it is, over a cell that may be empty.
  void (*holdBack)(PipelineScope&, ItemStack&);
  void (*letGo)(PipelineScope&, ItemStack&);
};

// Gravity does not walk a resting board again while it is unchanged: every change that can start a fall must
// count as one.
class GravityWakeTest : public GravitySystemTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(GravityWakeTest, ABoardAtRestMovesAgainOnAChangeThatLetsAStackFall) {
  const WakeCase& c = GetParam();
  Build(1, 3);
  Start();
  scope.Put({0, 2}, {&blocker});
  auto stack = scope.Put({0, 1}, {&bead});
  c.holdBack(scope, *stack);
  for (int i = 0; i < 3; ++i) Step();
  ASSERT_EQ(StackAt({0, 1}), stack.get());
  c.letGo(scope, *stack);
  Step();
  EXPECT_EQ(StackAt({0, 0}), stack.get());
}

ItemModel& Blocker() {
  static ItemModel model = test::Plain(ItemType::Box, 1);
  return model;
}
ItemModel& Bead() {
  static ItemModel model = [] {
    ItemModel m = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    m.isAffectedByGravity = true;
    return m;
  }();
  return model;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GravityWakeTest,
    ::testing::Values(
        WakeCase{"OtherLockReleased", [](PipelineScope&, ItemStack& s) { s.Lock(LockCause::Destruction); },
                 [](PipelineScope&, ItemStack& s) { s.Unlock(); }},
        WakeCase{"CellBelowEmptied", [](PipelineScope& b, ItemStack&) { b.Put({0, 0}, {&Blocker()}); },
                 [](PipelineScope& b, ItemStack&) { b.board.Slots().Get({0, 0}).DetachItemStack(); }},
        WakeCase{"CellBelowUnlocked", [](PipelineScope& b, ItemStack&) { b.board.Slots().Get({0, 0}).Lock(LockCause::Hit); },
                 [](PipelineScope& b, ItemStack&) { b.board.Slots().Get({0, 0}).Unlock(); }},
        WakeCase{"PieceBecomesOneGravityMoves", [](PipelineScope&, ItemStack& s) { s.Items().front()->SetModel(Blocker()); },
                 [](PipelineScope&, ItemStack& s) { s.Items().front()->SetModel(Bead()); }},
        WakeCase{"ForceStabilisingEnds",
                 [](PipelineScope& b, ItemStack&) { b.board.Session<SessionStabilityData>().ShouldForceStabilize = true; },
                 [](PipelineScope& b, ItemStack&) { b.board.Session<SessionStabilityData>().ShouldForceStabilize = false; }}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

TEST_F(GravitySystemTest, RestingSpringAndLandingSpeedFollowTheTuning) {
  Build(1, 1);
  Start();
  auto stack = scope.Put({0, 0}, {&bead});
  stack->Position = {0.1f, 0.0f};
  Step(0.5f);  // treated as 0.1 s
  EXPECT_NEAR(stack->ImpactPositionDelta.x, 0.096f, 1e-5f);
  EXPECT_FLOAT_EQ(stack->ImpactPositionDelta.y, 0.0f);

  const ItemPositionSystem& positions = scope.board.Get<ItemPositionSystem>();
  EXPECT_FLOAT_EQ(positions.ConvertSpeedToRestingSpeed(8.0f), 2.0f);
  EXPECT_FLOAT_EQ(positions.ConvertSpeedToRestingSpeed(30.0f), 5.0f);

  // An impact impulse pushes the picture off the slot, and it springs back.
  stack->Position = {0.0f, 0.0f};
  stack->GravityData.RestingSpeed = {};
  stack->GravityData.ImpactEnergy = {0.0f, 2.0f};
  stack->GravityData.ImpactRate = {10.0f, 10.0f};
  Step(0.05f);
  EXPECT_GT(stack->ImpactPositionDelta.y, 0.0f);
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_NEAR(stack->ImpactPositionDelta.y, 0.0f, 1e-3f);
}

// A displaced picture springs back onto its slot and then stops: once a step can no longer move it the stack leaves
// the moving list, and the steps after leave its position as it is, to the bit. A push from outside the gravity
// systems (an explosion's impact) wakes a resting stack once told.
TEST_F(GravitySystemTest, ARestingPictureStopsOnItsSlotAndMovesAgainWhenPushed) {
  Build(1, 2);
  Start();
  auto stack = scope.Put({0, 0}, {&bead});
  auto other = scope.Put({0, 1}, {&bead});
  const ItemPositionSystem& positions = scope.board.Get<ItemPositionSystem>();
  auto rest = [&] {
    for (int i = 0; i < 2000 && positions.MovingStacks() != 0; ++i) Step();
    return positions.MovingStacks() == 0;
  };
  stack->Position = At({0, 0}).Position + engine::Vector2{0.3f, 0.3f};
  Step();
  EXPECT_EQ(positions.MovingStacks(), 1u) << "only the displaced picture moves";
  ASSERT_TRUE(rest()) << "the spring never came to rest";
  const engine::Vector2 rested = stack->Position;
  EXPECT_NEAR(rested.x, At({0, 0}).Position.x, 1e-5f);
  EXPECT_NEAR(rested.y, At({0, 0}).Position.y, 1e-5f);
  for (int i = 0; i < 100; ++i) Step();
  EXPECT_EQ(positions.MovingStacks(), 0u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(stack->Position), std::bit_cast<std::uint64_t>(rested));

  for (ItemStack* pushed : {stack.get(), other.get()}) {
    pushed->GravityData.ImpactEnergy = {0.5f, 0.0f};
    pushed->GravityData.ImpactRate = {5.0f, 5.0f};
    pushed->WakeMotion();
    Step();
    EXPECT_EQ(positions.MovingStacks(), 1u);
    EXPECT_GT(pushed->ImpactPositionDelta.x, 0.0f) << "the woken stack took the impact";
    EXPECT_TRUE(rest());
    EXPECT_NEAR(pushed->Position.x, pushed->ParentSlot()->Position.x, 1e-5f);
  }
}

TEST_F(GravitySystemTest, AStackPlacedOnARestingBoardWithItsPictureAwayIsDrawnHomeAndTheOthersStayAtRest) {
  // As the board's own placers do: the stack goes on its cell first, then its picture is put where it starts.
  Build(2, 2);
  Start();
  auto resting = scope.Put({0, 0}, {&bead});
  scope.Put({1, 0}, {&bead});
  scope.Put({0, 1}, {&bead});
  const ItemPositionSystem& positions = scope.board.Get<ItemPositionSystem>();
  for (int i = 0; i < 2000 && positions.MovingStacks() != 0; ++i) Step();
  ASSERT_EQ(positions.MovingStacks(), 0u);
  const std::uint64_t restedBits = std::bit_cast<std::uint64_t>(resting->Position);

  At({1, 1}).Lock(LockCause::Hit);  // a change elsewhere moves the board revision on
  Step();
  EXPECT_EQ(positions.MovingStacks(), 0u);
  At({1, 1}).Unlock();
  auto placed = scope.Put({1, 1}, {&blocker});
  placed->Position = At({1, 1}).Position + engine::Vector2{0.0f, 0.4f};
  Step();
  EXPECT_EQ(positions.MovingStacks(), 1u) << "only the placed stack's picture moves";
  EXPECT_LT(placed->Position.y, At({1, 1}).Position.y + 0.4f) << "it is drawn towards its cell";
  EXPECT_EQ(std::bit_cast<std::uint64_t>(resting->Position), restedBits);
  for (int i = 0; i < 2000 && positions.MovingStacks() != 0; ++i) Step();
  EXPECT_NEAR(placed->Position.y, At({1, 1}).Position.y, 1e-5f);
}


// Cells that change while pictures spring: the stack taken off stops being drawn, the one put in its place and
// the one put on an empty cell spring from where they were placed, and the untouched ones go on as before.
TEST_F(GravitySystemTest, PicturesOfChangedCellsAreTakenFromTheCellsAsTheyAreNowWhileTheOthersSpringOn) {
  Build(3, 2);
  Start();
  std::vector<std::shared_ptr<ItemStack>> first;
  for (Int2 cell : {Int2{0, 0}, Int2{1, 0}, Int2{2, 0}, Int2{0, 1}}) {
    first.push_back(scope.Put(cell, {&blocker}));
    first.back()->Position = At(cell).Position + engine::Vector2{0.2f, -0.3f};
  }
  const ItemPositionSystem& positions = scope.board.Get<ItemPositionSystem>();
  for (int i = 0; i < 5; ++i) Step();
  ASSERT_EQ(positions.MovingStacks(), 4u);

  At({1, 0}).DetachItemStack();
  auto replacing = scope.Put({2, 0}, {&blocker});
  replacing->Position = At({2, 0}).Position + engine::Vector2{0.0f, 0.5f};
  auto added = scope.Put({2, 1}, {&blocker});
  added->Position = At({2, 1}).Position + engine::Vector2{-0.5f, 0.0f};
  auto bits = [](const ItemStack& stack) { return std::bit_cast<std::uint64_t>(stack.Position); };
  const std::uint64_t taken = bits(*first[1]), replaced = bits(*first[2]), kept = bits(*first[0]);
  Step();
  EXPECT_EQ(positions.MovingStacks(), 4u) << "(0, 0), (0, 1) and the two placed stacks";
  EXPECT_EQ(bits(*first[1]), taken) << "the stack taken off the board is left alone";
  EXPECT_EQ(bits(*first[2]), replaced) << "so is the one replaced";
  EXPECT_NE(bits(*first[0]), kept) << "an untouched picture springs on";
  EXPECT_LT(replacing->Position.y, At({2, 0}).Position.y + 0.5f);
  EXPECT_GT(added->Position.x, At({2, 1}).Position.x - 0.5f);
  for (int i = 0; i < 2000 && positions.MovingStacks() != 0; ++i) Step();
  EXPECT_EQ(positions.MovingStacks(), 0u);
  EXPECT_EQ(bits(*first[1]), taken);
  EXPECT_NEAR(added->Position.x, At({2, 1}).Position.x, 1e-5f);
}

// What the pictures on a board did over a run of steps: each stack's fields after every step, and how many stacks
// the position system counted as moving after it.
struct PictureRun {
  std::vector<std::vector<std::uint64_t>> fields;
  std::vector<std::size_t> moving;
};

// A picture's starting offset from its slot, speed and impact, and the step before which it is pushed again.
struct PictureStart {
  Int2 cell;
  engine::Vector2 offset, speed, energy;
  int pushedAt = -1;
};

constexpr int PictureSteps = 1500;

// Steps the pictures of stacks of the model on a board five cells wide (cells at their coordinates, so (0, 0) is on
// zeros), with steps of changing length.
PictureRun RunPictures(const std::vector<PictureStart>& starts, const ItemModel& model, std::int32_t height = 3) {
  PipelineScope scope;
  scope.AddBlock(5, height);
  scope.board.FinishBoard();
  scope.Start<GravitySystem>();
  std::vector<std::shared_ptr<ItemStack>> stacks;
  for (const PictureStart& start : starts) {
    auto stack = scope.Put(start.cell, {&model});
    stack->Position = stack->Position + start.offset;
    stack->GravityData.RestingSpeed = start.speed;
    stack->GravityData.ImpactEnergy = start.energy;
    stack->GravityData.ImpactRate = {4.0f, 4.0f};
    stacks.push_back(stack);
  }
  const ItemPositionSystem& positions = scope.board.Get<ItemPositionSystem>();
  PictureRun run{std::vector<std::vector<std::uint64_t>>(starts.size()), {}};
  for (int step = 0; step < PictureSteps; ++step) {
    for (std::size_t i = 0; i < starts.size(); ++i)
      if (starts[i].pushedAt == step) {
        stacks[i]->GravityData.RestingSpeed += engine::Vector2{0.0f, -0.75f};
        stacks[i]->WakeMotion();
      }
    scope.board.Get<GravitySystem>().Update(step % 7 == 3 ? 1.0f / 30.0f : 1.0f / 60.0f);
    for (std::size_t i = 0; i < starts.size(); ++i)
      for (engine::Vector2 field : {stacks[i]->Position, stacks[i]->GravityData.RestingSpeed, stacks[i]->ImpactPositionDelta,
                                    engine::Vector2{stacks[i]->GravityData.Speed, 0.0f}})
        run.fields[i].push_back(std::bit_cast<std::uint64_t>(field));
    run.moving.push_back(positions.MovingStacks());
  }
  return run;
}

// The stacks' springs are stepped side by side; each picture must move exactly as it does alone on the board, to
// the bit, and be counted as moving exactly while it moves alone, whatever its neighbours in the moving list do:
// at rest, on a negative zero, snapping to rest with a speed too small to move it, spending an impact, pushed
// again later, or swinging in from far off.
TEST(GravitySystemPicturesTest, EveryPictureSpringsAsItWouldAloneOnTheBoardToTheBit) {
  const ItemModel blocker = test::Plain(ItemType::Box, 1);
  const std::vector<PictureStart> starts = {
      {{0, 0}, {-0.0f, 0.0f}, {}, {}},
      {{1, 0}, {}, {}, {}, 90},
      {{2, 0}, {0.3f, -0.2f}, {}, {}},
      {{3, 0}, {}, {1e-7f, 0.0f}, {}},
      {{4, 0}, {}, {0.5f, 0.5f}, {}},
      {{0, 1}, {}, {}, {0.5f, 0.0f}, 40},
      {{2, 1}, {0.0f, 1e-7f}, {}, {}},
      {{3, 1}, {-0.45f, 0.0f}, {0.0f, 2.0f}, {}},
      {{4, 1}, {}, {}, {}},
      {{0, 2}, {0.0f, -0.0f}, {-3.0f, 0.0f}, {0.0f, -0.25f}},
      {{1, 2}, {0.05f, 0.05f}, {}, {}, 200},
      {{3, 2}, {1.5f, -1.5f}, {}, {}},
      {{4, 2}, {}, {1e-30f, -1e-30f}, {}},
  };
  const PictureRun together = RunPictures(starts, blocker);
  std::vector<std::size_t> movingAlone(PictureSteps, 0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const PictureRun alone = RunPictures({starts[i]}, blocker);
    SCOPED_TRACE(::testing::Message() << "the stack on (" << starts[i].cell.x << ", " << starts[i].cell.y << ")");
    for (std::size_t at = 0; at < alone.fields[0].size(); ++at)
      ASSERT_EQ(together.fields[i][at], alone.fields[0][at]) << "field " << at % 4 << " after step " << at / 4;
    for (int step = 0; step < PictureSteps; ++step) movingAlone[static_cast<std::size_t>(step)] += alone.moving[static_cast<std::size_t>(step)];
  }
  EXPECT_EQ(together.moving, movingAlone);
  EXPECT_GT(together.moving[100], 0u) << "the run should reach past the first pictures' rest";
  EXPECT_EQ(together.moving.back(), 0u) << "every picture comes to rest";
}

// Falls are stepped side by side too: one piece a column, each from its own height and picture offset, falls,
// lands and springs exactly as it does alone on the board.
TEST(GravitySystemPicturesTest, EveryPieceFallsAndLandsAsItWouldAloneOnTheBoardToTheBit) {
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  bead.isAffectedByGravity = true;
  const std::vector<PictureStart> starts = {
      {{0, 5}, {}, {}, {}},           {{1, 3}, {0.0f, 0.25f}, {}, {}}, {{2, 5}, {0.1f, 0.0f}, {}, {}},
      {{3, 1}, {}, {0.0f, -1.0f}, {}}, {{4, 4}, {-0.2f, 0.6f}, {}, {}},
  };
  const PictureRun together = RunPictures(starts, bead, 6);
  std::vector<std::size_t> movingAlone(PictureSteps, 0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const PictureRun alone = RunPictures({starts[i]}, bead, 6);
    SCOPED_TRACE(::testing::Message() << "the piece from (" << starts[i].cell.x << ", " << starts[i].cell.y << ")");
    for (std::size_t at = 0; at < alone.fields[0].size(); ++at)
      ASSERT_EQ(together.fields[i][at], alone.fields[0][at]) << "field " << at % 4 << " after step " << at / 4;
    for (int step = 0; step < PictureSteps; ++step) movingAlone[static_cast<std::size_t>(step)] += alone.moving[static_cast<std::size_t>(step)];
  }
  EXPECT_EQ(together.moving, movingAlone);
  EXPECT_EQ(together.moving.front(), starts.size()) << "every piece falls at first";
  EXPECT_EQ(together.moving.back(), 0u) << "every piece comes to rest";
}

// A picture's position, spring speed and offset, bit for bit.
void AppendPictureFields(const ItemStack& stack, std::vector<std::uint64_t>& fields) {
  for (engine::Vector2 field : {stack.Position, stack.GravityData.RestingSpeed, stack.ImpactPositionDelta})
    fields.push_back(std::bit_cast<std::uint64_t>(field));
}

// A run's fields, taken `perStep` a step, are the same as those of the run reading every picture afresh.
void ExpectSameFields(const std::vector<std::uint64_t>& kept, const std::vector<std::uint64_t>& afresh, std::ptrdiff_t perStep) {
  ASSERT_EQ(kept.size(), afresh.size());
  const auto differs = std::mismatch(afresh.begin(), afresh.end(), kept.begin());
  EXPECT_EQ(differs.first, afresh.end()) << "first difference at field " << (differs.first - afresh.begin()) % perStep
                                         << " after step " << (differs.first - afresh.begin()) / perStep;
}

// A stack handed straight on to an empty cell while the first keeps it is held by two cells: it takes a step for
// each, in the order of the cells, beside the plain springs around it, until one cell lets it go. Every field of
// every picture goes as when each step reads every picture afresh.
TEST(GravitySystemPicturesTest, AStackOnTwoCellsStepsForEachInTheirOrderAsWhenEveryPictureIsReadAfresh) {
  const ItemModel blocker = test::Plain(ItemType::Box, 1);
  auto run = [&](bool afresh) {
    PipelineScope scope;
    scope.AddBlock(5, 2);
    scope.board.FinishBoard();
    scope.Start<GravitySystem>();
    std::vector<std::shared_ptr<ItemStack>> stacks;
    for (const Int2 cell : {Int2{0, 0}, Int2{3, 0}, Int2{4, 0}, Int2{2, 1}}) {
      stacks.push_back(scope.Put(cell, {&blocker}));
      stacks.back()->Position = stacks.back()->Position + engine::Vector2{0.6f, -0.4f};
      stacks.back()->GravityData.RestingSpeed = {1.5f, 0.5f};
    }
    SlotContainer& slots = scope.board.Slots();
    std::vector<std::uint64_t> fields;
    for (int step = 0; step < 400; ++step) {
      if (step == 5) slots.Get({1, 0}).SetCurrentItemStack(stacks[0]);
      if (step == 60) {
        stacks[0]->GravityData.RestingSpeed += engine::Vector2{0.0f, -0.75f};
        stacks[0]->WakeMotion();
      }
      if (step == 200) slots.Get({0, 0}).DetachItemStack();
      if (afresh) slots.Revision().BumpMotion();
      scope.board.Get<GravitySystem>().Update(1.0f / 60.0f);
      for (const auto& stack : stacks) AppendPictureFields(*stack, fields);
    }
    return fields;
  };
  ExpectSameFields(run(false), run(true), 12);
}

// The position step keeps what it learnt of each plainly springing picture until its cell changes: whoever moves a
// picture with a change of its cell (setting the stack on its cell again, or locking it) has it stepped from where
// it was put, beside springs that come to rest, leave and join around it. Every field of every picture goes as when
// each step reads every picture afresh.
TEST(GravitySystemPicturesTest, APictureMovedWithAChangeOfItsCellSpringsOnFromWhereItWasPut) {
  const ItemModel blocker = test::Plain(ItemType::Box, 1);
  auto run = [&](bool afresh) {
    PipelineScope scope;
    scope.AddBlock(5, 2);
    scope.board.FinishBoard();
    scope.Start<GravitySystem>();
    SlotContainer& slots = scope.board.Slots();
    std::vector<std::shared_ptr<ItemStack>> stacks;
    for (std::int32_t i = 0; i < 9; ++i) {
      stacks.push_back(scope.Put({i % 5, i / 5}, {&blocker}));
      stacks.back()->Position = stacks.back()->Position + engine::Vector2{0.1f * static_cast<float>(i + 1), -0.3f};
    }
    auto push = [&](std::size_t i, engine::Vector2 offset) {
      ItemStack& stack = *stacks[i];
      stack.Position = stack.ParentSlot()->Position + offset;
      stack.GravityData.RestingSpeed = {0.0f, 0.5f};
    };
    std::vector<std::uint64_t> fields;
    for (int step = 0; step < 300; ++step) {
      if (step == 10) {
        push(2, {0.4f, 0.4f});
        stacks[2]->ParentSlot()->SetCurrentItemStack(stacks[2]);
      }
      if (step == 12) {
        push(6, {-0.4f, 0.2f});
        stacks[6]->Lock(LockCause::Hit);
      }
      if (step == 14) stacks[6]->Unlock();
      if (step == 20) slots.Get({3, 0}).DetachItemStack();
      if (step == 25) {
        push(0, {0.0f, -0.6f});
        slots.Get({0, 0}).DetachItemStack();
        slots.Get({4, 1}).SetCurrentItemStack(stacks[0]);
      }
      if (afresh) slots.Revision().BumpMotion();
      scope.board.Get<GravitySystem>().Update(1.0f / 60.0f);
      for (const auto& stack : stacks) AppendPictureFields(*stack, fields);
    }
    return fields;
  };
  ExpectSameFields(run(false), run(true), 27);
}

// The position step keeps what it learnt of each moving picture until its cell changes, so a fall must be stepped
// as one only while gravity moves it: pieces falling side by side (an odd count, so one steps alone), one whose lock
// another lets go on its way (its landing then changes nothing of its cell), one pushed while it falls, and one taken
// off the board mid-fall each move, land and spring exactly as when every picture is read afresh each step.
TEST(GravitySystemPicturesTest, FallsGoAsWhenEveryPictureIsReadAfreshHoweverTheirLocksAndCellsChange) {
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  bead.isAffectedByGravity = true;
  auto run = [&](bool afresh) {
    PipelineScope scope;
    scope.AddBlock(5, 6);
    scope.board.FinishBoard();
    scope.Start<GravitySystem>();
    std::vector<std::shared_ptr<ItemStack>> stacks;
    for (const Int2 cell : {Int2{0, 5}, Int2{1, 4}, Int2{2, 5}, Int2{3, 3}, Int2{4, 5}})
      stacks.push_back(scope.Put(cell, {&bead}));
    stacks[1]->Position = stacks[1]->Position + engine::Vector2{0.0f, 0.4f};
    SlotContainer& slots = scope.board.Slots();
    std::vector<std::uint64_t> fields;
    for (int step = 0; step < 400; ++step) {
      // Let go once the piece is on its way into its last cell, some steps before its picture arrives.
      if (const Slot* slot = stacks[0]->ParentSlot(); slot && slot->Coord.y == 0 && !stacks[0]->IsFree())
        stacks[0]->LockState.Release();
      if (step == 6) {
        stacks[2]->GravityData.RestingSpeed += engine::Vector2{0.0f, -0.75f};
        stacks[2]->WakeMotion();
      }
      if (step == 8)
        if (Slot* slot = stacks[4]->ParentSlot()) slot->DetachItemStack();
      if (afresh) slots.Revision().BumpMotion();
      scope.board.Get<GravitySystem>().Update(step % 5 == 2 ? 1.0f / 30.0f : 1.0f / 60.0f);
      for (const auto& stack : stacks) {
        const Slot* parent = stack->ParentSlot();
        fields.push_back(parent ? static_cast<std::uint64_t>(parent->Coord.y * 8 + parent->Coord.x) : 99u);
        AppendPictureFields(*stack, fields);
        fields.push_back(std::bit_cast<std::uint64_t>(engine::Vector2{stack->GravityData.Speed, 0.0f}));
      }
    }
    return fields;
  };
  ExpectSameFields(run(false), run(true), 25);
}

}  // namespace
}  // namespace tilvane::board

namespace tilvane::board {
namespace {

// What a run of random board changes and gravity steps left on every cell after each step: which stack (by the
// order the run made them), its picture, spring speed and offset to the bit, its fall state and its lock.
std::vector<std::uint64_t> PlayRandomRun(std::uint32_t seed, bool wakeEverySlot) {
  testing::PipelineScope scope;
  constexpr std::int32_t width = 6, height = 7;
  scope.AddBlock(width, height);
  scope.board.AddWall({2, 4}, Side::Bottom);
  scope.board.AddWall({2, 3}, Side::Top);
  scope.board.FinishBoard();
  scope.Start<GravitySystem>();
  std::mt19937 random(seed);
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  std::map<const ItemStack*, std::uint64_t> made;
  std::vector<std::shared_ptr<ItemStack>> kept;
  auto put = [&](Int2 coord, const ItemModel* model) {
    kept.push_back(scope.Put(coord, {model}));
    made[kept.back().get()] = made.size() + 1;
  };
  SlotContainer& slots = scope.board.Slots();
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      if (chance(80)) put({x, y}, chance(15) ? &Blocker() : &Bead());
  GravityEffectSystem& effect = scope.board.Get<GravityEffectSystem>();
  std::vector<std::uint64_t> seen;
  for (int step = 0; step < 400; ++step) {
    Slot& cell = slots.Get({static_cast<std::int32_t>(random() % width), static_cast<std::int32_t>(random() % height)});
    if (chance(8)) {
      cell.DetachItemStack();
    } else if (chance(6)) {
      if (cell.IsFree())
        cell.Lock(LockCause::Hit);
      else
        cell.Unlock();
    } else if (chance(5) && cell.CurrentItemStack) {
      ItemStack& stack = *cell.CurrentItemStack;
      if (stack.IsFree())
        stack.Lock(LockCause::Destruction);
      else if (stack.IsLockedBy(LockCause::Destruction))
        stack.Unlock();
    } else if (chance(4) && cell.CurrentItemStack && !cell.CurrentItemStack->Items().empty()) {
      Item& piece = *cell.CurrentItemStack->Items().front();
      piece.SetModel(piece.Model() == &Bead() ? Blocker() : Bead());
    }
    if (chance(30)) {
      Slot& top = slots.Get({static_cast<std::int32_t>(random() % width), height - 1});
      if (!top.CurrentItemStack && top.IsFree()) put(top.Coord, chance(10) ? &Blocker() : &Bead());
    }
    // The plain walk: every slot looked at in every step, and every picture's state read afresh.
    if (wakeEverySlot) {
      effect.UpdatePhysicBlockageFor(&slots.Get({0, 0}));
      slots.Revision().BumpMotion();
    }
    scope.board.Get<GravitySystem>().Update(1.0f / 60.0f);
    for (Slot* slot : slots.GetAllSlots()) {
      const ItemStack* stack = slot->CurrentItemStack.get();
      seen.push_back(stack ? made[stack] : 0);
      if (!stack) continue;
      AppendPictureFields(*stack, seen);
      seen.push_back(static_cast<std::uint64_t>(stack->GravityData.GravityState()) * 4 +
                     stack->GravityData.HasReachedTarget * 2 + stack->IsFree());
    }
  }
  return seen;
}

// Gravity passes over the slots it knows would do nothing: pieces on their way, and pieces with nowhere to go
// until a cell their search read changes; the pictures that spring plainly are stepped without reading their
// state again. Over random removals, locks, refills and pieces turning into ones gravity leaves alone, the board
// goes exactly as it does when every slot is looked at and every picture's state read in every step.
TEST(GravityWalkTest, PassingOverSlotsThatWouldDoNothingLeavesTheBoardAsLookingAtEverySlot) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const std::vector<std::uint64_t> plain = PlayRandomRun(seed, true);
    const std::vector<std::uint64_t> passing = PlayRandomRun(seed, false);
    ASSERT_EQ(passing.size(), plain.size()) << "seed " << seed;
    const auto differs = std::mismatch(plain.begin(), plain.end(), passing.begin());
    EXPECT_EQ(differs.first, plain.end()) << "seed " << seed << ": first difference at record "
                                          << (differs.first - plain.begin());
  }
}

}  // namespace
}  // namespace tilvane::board
