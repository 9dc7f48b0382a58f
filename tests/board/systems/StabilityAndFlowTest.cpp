/*
 * Checks how the board's stillness is measured, asked for and forced, and how the straight flow of
 * gravity into a cell is judged. The stability tests lock stacks or slots and compare the counters
 * and the handler's two answers, one by item stacks and one by slots, with what each cell says for
 * itself. The flow tests build loose cells, link them by portals or a column, and ask the
 * calculator about one cell. Its verdicts are stored in the cells' FlowStatus until Clear(), so
 * what is asked before and after that call matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/systems/ForceStabilizerSystem.h"
#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/systems/GravitySystemHelper.h"
#include "board/systems/StabilizationDetectionSystem.h"
#include "board/testing/BoardTestScope.h"
#include "app/services/LogHelper.h"

namespace tilvane::board {
namespace {

// A single row of three cells, each filled with a blue bead and free at the start. The detection
// is initialised last, when the board is complete.
class StabilityTest : public ::testing::Test {
 protected:
  StabilityTest() {
    di::DiContainer& c = scope.Container();
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<StabilizationDetectionSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<ForceStabilizerSystem>().AsSingle();
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
    scope.FillEveryCell(ItemType::BlueBead);
    detection().Initialize();
  }
  StabilizationDetectionSystem& detection() { return scope.Get<StabilizationDetectionSystem>(); }
  SessionStabilityData& counters() { return scope.Session<SessionStabilityData>(); }
  Slot& At(int x) { return scope.Slots().Get({x, 0}); }

  testing::BoardTestScope scope{3, 1};
};

// Steps of 0.125 are exact in binary, so four of them give 0.5 without rounding. The two stability
// counters can disagree, because a lock on a slot alone stops the frames but not the time.
TEST_F(StabilityTest, TimeFollowsTheStacksAndFramesFollowTheSlots) {
  for (int i = 0; i < 4; ++i) detection().Update(0.125f);
  EXPECT_FLOAT_EQ(counters().StabilityTime, 0.5f);
  EXPECT_EQ(counters().StabilityFrames, 4);

  // A held stack stops both counters: one step sets the stable time and frames back to zero and
  // starts the unstable ones at 0.125 and 1.
  At(1).CurrentItemStack->Lock(LockCause::Gravity);
  detection().Update(0.125f);
  EXPECT_FLOAT_EQ(counters().StabilityTime, 0.0f);
  EXPECT_FLOAT_EQ(counters().UnStabilityTime, 0.125f);
  EXPECT_EQ(counters().UnStabilityFrames, 1);
  EXPECT_EQ(counters().StabilityFrames, 0);

  // A tile or attachment animation: only the slot is locked.
  At(1).CurrentItemStack->Unlock();
  // The stack in this cell is free, so the time grows by three steps to 0.375 while the frames
  // stay at zero.
  At(2).Lock(LockCause::Hit);
  for (int i = 0; i < 3; ++i) detection().Update(0.125f);
  EXPECT_FLOAT_EQ(counters().StabilityTime, 0.375f) << "stable in time";
  EXPECT_EQ(counters().StabilityFrames, 0) << "not stable in frames";
}

TEST_F(StabilityTest, QueriesAndTheForcedStabilisation) {
  auto& handler = scope.Get<BoardStabilityHandler>();
  // The counters are written directly to hit the limit from both sides: 29 stable frames are too
  // few, 30 are enough.
  counters().StabilityFrames = 29;
  EXPECT_FALSE(handler.IsInStableWaitingState());
  counters().StabilityFrames = 30;
  EXPECT_TRUE(handler.IsInStableWaitingState());
  counters().UnStabilityTime = 2.0f;
  counters().UnStabilityFrames = 7;
  handler.ResetStability();
  EXPECT_EQ(counters().StabilityFrames, 0);
  EXPECT_FLOAT_EQ(counters().UnStabilityTime, 2.0f) << "the unstability counters are left alone";
  EXPECT_EQ(counters().UnStabilityFrames, 7);

  // Outside the current region too, and the input locks stay.
  scope.Slots().SetCurrentRegionSlots({{0, 0}});
  // Cell 2 now lies outside the region, which holds cell 0 only, and still has to be freed.
  At(2).FullyLock(LockCause::Hit);
  At(1).InputLockState.LockBy(LockCause::Tutorial);
  auto& force = scope.Get<ForceStabilizerSystem>();
  force.Initialize();
  force.Update(0.1f);
  EXPECT_FALSE(At(2).IsFree()) << "nothing asked yet";
  // The stabiliser acts on request only. It clears the request when done, so one request gives one
  // forced stabilisation.
  counters().ShouldForceStabilize = true;
  force.Update(0.1f);
  EXPECT_TRUE(At(2).IsFullyFree());
  EXPECT_TRUE(At(1).InputLockState.IsLockedBy(LockCause::Tutorial));
  EXPECT_FALSE(counters().ShouldForceStabilize);
}

// Every mix of cell states over the three cells, and in both orders of asking: the answers from one walk are
// the per-cell answers of the cells, whichever was asked first and however early the walk may stop.
TEST_F(StabilityTest, OneWalkGivesBothAnswersForEveryMixOfCellStates) {
  // The states differ in what carries the lock. LockedStack holds the piece in a free cell,
  // LockedCell holds the cell around a free piece, and the last two have a stack that is locked
  // although it contains no piece.
  enum State { FreeStack, NoStack, LockedStack, LockedCell, LockedEmptyStack, LockedEmptyStackInLockedCell };
  constexpr int States = 6;
  auto& handler = scope.Get<BoardStabilityHandler>();
  ItemModel bead;
  bead.itemType = ItemType::BlueBead;
  bead.layer = 1;
  const ItemModel* beads[] = {&scope.OwnItemModel(bead)};
  auto put = [&](Slot& slot, State state) {
    // Clears the slot lock left by the previous mix. The stack needs no such reset, because a new
    // one is made each time.
    slot.Unlock();
    std::shared_ptr<ItemStack> stack;
    if (state != NoStack) {
      const bool hasPiece = state == FreeStack || state == LockedStack || state == LockedCell;
      stack = hasPiece ? ItemStack::CreateItemStack(beads) : ItemStack::CreateItemStack();
      if (state == LockedStack || state == LockedEmptyStack || state == LockedEmptyStackInLockedCell)
        stack->Lock(LockCause::Gravity);
    }
    slot.SetCurrentItemStack(stack);
    if (state == LockedCell || state == LockedEmptyStackInLockedCell) slot.Lock(LockCause::Hit);
  };
  for (int mix = 0; mix < States * States * States; ++mix) {
    // The mix number is read in base 6, one digit per cell, which gives 216 mixes. Mix 8 is 2 + 1
    // * 6, so cell 0 gets LockedStack, cell 1 NoStack and cell 2 FreeStack.
    for (int x = 0, rest = mix; x < 3; ++x, rest /= States) put(At(x), static_cast<State>(rest % States));
    // The expected answers come from asking every cell separately, with no walk shared between
    // them.
    bool byStacks = true;
    bool bySlots = true;
    for (int x = 0; x < 3; ++x) {
      byStacks = byStacks && At(x).IsItemStackFree();
      bySlots = bySlots && At(x).IsFullyFree();
    }
    const std::string where = "mix " + std::to_string(mix);
    // Even mixes ask for both answers together first, odd ones ask by slots alone first. A walk
    // that ended early for one question must not leave a wrong answer for the other.
    if (mix % 2 == 0) {
      const BoardStabilityHandler::RegionStability both = handler.StabilityOfRegion();
      EXPECT_EQ(both.byItemStacks, byStacks) << where;
      EXPECT_EQ(both.bySlots, bySlots) << where;
      EXPECT_EQ(handler.IsStableByItemStacks(), byStacks) << where;
      EXPECT_EQ(handler.IsStableBySlots(), bySlots) << where;
    } else {
      EXPECT_EQ(handler.IsStableBySlots(), bySlots) << where;
      const BoardStabilityHandler::RegionStability both = handler.StabilityOfRegion();
      EXPECT_EQ(both.byItemStacks, byStacks) << where;
      EXPECT_EQ(both.bySlots, bySlots) << where;
    }
  }
}

// A wider region changed a cell or two at a time: the walk starts from the cells that held the answers last
// time and reads again only the cells changed since an answer was last true, so it must still find a held cell
// anywhere else in the region, and let go of one that was freed.
TEST(StabilityWalkTest, AnswersFollowEveryChangeWhereverTheHoldingCellsLie) {
  testing::BoardTestScope scope{8, 2};
  scope.Container().BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
  scope.AddBlock(0, 0, 8, 2);
  scope.FinishBoard();
  scope.FillEveryCell(ItemType::BlueBead);
  auto& handler = scope.Get<BoardStabilityHandler>();
  ItemModel bead;
  bead.itemType = ItemType::BlueBead;
  bead.layer = 1;
  const ItemModel* beads[] = {&scope.OwnItemModel(bead)};
  // Held by reference for the whole test, which is fine as the region is not changed again.
  const std::vector<Slot*>& cells = scope.Slots().GetCurrentRegionSlots();
  ASSERT_EQ(cells.size(), 16u);
  // Seeded with a constant, and the raw output of this generator is fixed by the standard, so a
  // failing round number can be reproduced.
  std::mt19937 random(5);
  for (int round = 0; round < 600; ++round) {
    // Mostly frees a cell, so that the answers keep coming back to true and the holding cells keep moving.
    for (int changes = 1 + static_cast<int>(random() % 2); changes > 0; --changes) {
      Slot& slot = *cells[random() % cells.size()];
      slot.Unlock();
      // Out of eight kinds, 1 locks the stack, 2 locks the slot, 4 gives a locked stack without a
      // piece and 5 gives no stack. The other four leave a free bead.
      const unsigned kind = random() % 8;
      std::shared_ptr<ItemStack> stack = kind == 5 ? nullptr
                                         : kind == 4 ? ItemStack::CreateItemStack()
                                                     : ItemStack::CreateItemStack(beads);
      // Kind 5 has no stack to lock, and neither of the two kinds named here is 5, so the pointer
      // is set whenever it is used.
      if (kind == 1 || kind == 4) stack->Lock(LockCause::Gravity);
      slot.SetCurrentItemStack(stack);
      if (kind == 2) slot.Lock(LockCause::Hit);
    }
    // A full scan of all 16 cells gives the answers that the shortened walk has to match.
    bool byStacks = true;
    bool bySlots = true;
    for (const Slot* slot : cells) {
      byStacks = byStacks && slot->IsItemStackFree();
      bySlots = bySlots && slot->IsFullyFree();
    }
    // Changes pile up from round to round and the handler keeps what it learned, so the test stops
    // at the first wrong round.
    const BoardStabilityHandler::RegionStability both = handler.StabilityOfRegion();
    ASSERT_EQ(both.byItemStacks, byStacks) << "round " << round;
    ASSERT_EQ(both.bySlots, bySlots) << "round " << round;
    ASSERT_EQ(handler.IsStableByItemStacks(), byStacks) << "round " << round;
  }
}

// Starts with no cells at all. Each test adds the ones it needs and attaches any portals before it
// calls Calculator(), which runs Setup().
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    di::DiContainer& c = scope.Container();
    c.BindInterfacesAndSelfTo<GravitySystemHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<GravityStraightFlowCalculator>().AsSingle();
    // Shows up again in the text of the error that the last test expects.
    scope.level.levelNumber = 7;
  }
  // Puts an exit portal on the slot, with the entrance given by the model's coordinate. Each model
  // is allocated separately, so the returned reference stays valid when the vector grows.
  SlotAttachmentModel& ExitPortalTo(Int2 slot, Int2 entrance) {
    auto& model = *_portals.emplace_back(std::make_unique<SlotAttachmentModel>());
    model.type = SlotAttachmentType::ExitPortal;
    model.coord = entrance;
    scope.Slots().Get(slot).Attach(std::make_shared<SlotAttachment>(model));
    return model;
  }
  GravityStraightFlowCalculator& Calculator() {
    auto& calculator = scope.Get<GravityStraightFlowCalculator>();
    calculator.Setup();
    return calculator;
  }

  testing::BoardTestScope scope{6, 6};
  std::vector<std::unique_ptr<SlotAttachmentModel>> _portals;
};

TEST_F(FlowTest, AnExitPortalFlowsFromItsEntranceAndACellWithoutIncomingIsBlocked) {
  scope.AddSlot({0, 0});
  // The three cells do not touch each other, so the portal is the only way anything can reach the
  // cell at {0, 0}.
  scope.AddSlot({3, 3});
  Slot& lone = scope.AddSlot({5, 5});
  lone.IncomingGravityDirection = Side::Null;
  ItemModel bead;
  bead.itemType = ItemType::BlueBead;
  // The piece at the entrance is one that gravity moves, which gives the exit something to
  // receive.
  bead.isAffectedByGravity = true;
  bead.layer = 1;
  const ItemModel* models[] = {&scope.OwnItemModel(bead)};
  scope.Slots().Get({3, 3}).SetCurrentItemStack(ItemStack::CreateItemStack(models));
  scope.FinishBoard();
  ExitPortalTo({0, 0}, {3, 3});
  auto& calculator = Calculator();
  // Nothing feeds the exit cell directly. Its verdict comes from the entrance, where a bead is
  // waiting.
  EXPECT_FALSE(calculator.IsStraightFlowStoppedFor(&scope.Slots().Get({0, 0})));
  EXPECT_EQ(scope.Slots().Get({0, 0}).FlowStatus, FlowStatus::HasFlow);
  EXPECT_TRUE(calculator.IsStraightFlowStoppedFor(&lone));
  EXPECT_EQ(lone.FlowStatus, FlowStatus::Blocked);
  // Verdicts stay in the cells until this call puts them back to Undetermined.
  calculator.Clear();
  EXPECT_EQ(lone.FlowStatus, FlowStatus::Undetermined);
}

// A step's verdicts hold for that step only: after Clear every cell of a walked chain is judged afresh.
TEST_F(FlowTest, ClearForgetsEveryCellOfAWalkedChainSoTheNextStepSeesTheBoardAsItIsThen) {
  for (int y = 0; y < 4; ++y) scope.AddSlot({0, y});
  // The last cell of the column takes nothing in, so the whole chain ends there without a source.
  scope.Slots().Get({0, 3}).IncomingGravityDirection = Side::Null;
  scope.FinishBoard();
  auto& calculator = Calculator();
  // Asking about {0, 0} alone walks up the column and marks all four cells, as the next line
  // checks.
  EXPECT_TRUE(calculator.IsStraightFlowStoppedFor(&scope.Slots().Get({0, 0})));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(scope.Slots().Get({0, y}).FlowStatus, FlowStatus::Blocked) << y;
  calculator.Clear();
  for (int y = 0; y < 4; ++y) EXPECT_EQ(scope.Slots().Get({0, y}).FlowStatus, FlowStatus::Undetermined) << y;

  auto& generator = *_portals.emplace_back(std::make_unique<SlotAttachmentModel>());
  generator.type = SlotAttachmentType::Generator;
  // The generator goes on the very cell that blocked the column before. If Clear() had left one
  // old verdict in the chain, the next question could still answer with it.
  scope.Slots().Get({0, 3}).Attach(std::make_shared<SlotAttachment>(generator));
  EXPECT_FALSE(calculator.IsStraightFlowStoppedFor(&scope.Slots().Get({0, 0}))) << "the top cell now feeds the column";
  for (int y = 0; y < 4; ++y) EXPECT_EQ(scope.Slots().Get({0, y}).FlowStatus, FlowStatus::HasFlow) << y;
}

TEST_F(FlowTest, TwoEmptyPortalCellsFeedingEachOtherAreCutOff) {
  scope.AddSlot({0, 0});
  scope.AddSlot({2, 0});
  scope.FinishBoard();
  // Each portal names the other cell as its entrance, so following the flow would go round for
  // ever.
  ExitPortalTo({0, 0}, {2, 0});
  ExitPortalTo({2, 0}, {0, 0});
  auto& calculator = Calculator();
  std::vector<std::string> errors;
  // Collects the messages instead of letting them reach the previous sink, which is kept so it can
  // be put back.
  auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { errors.emplace_back(message); });
  EXPECT_FALSE(calculator.IsStraightFlowStoppedFor(&scope.Slots().Get({0, 0})));
  // Restored before the ASSERT below, which leaves the test on failure. The sink refers to the
  // local list and must not stay installed after it is gone.
  app::LogHelper::SetSink(previous);
  // An ASSERT, since front() on an empty list would be undefined.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Stack overflow detected in level 7");
  // The loop yields no verdict: the answer is that the flow is not stopped, one error is logged
  // and both cells remain undetermined.
  EXPECT_EQ(scope.Slots().Get({0, 0}).FlowStatus, FlowStatus::Undetermined);
  EXPECT_EQ(scope.Slots().Get({2, 0}).FlowStatus, FlowStatus::Undetermined);
}

}  // namespace
}  // namespace tilvane::board
