/*
 * Drives the hit and destruction systems together on a small board and checks where destroyed
 * pieces go, when their stacks leave the slots and what is counted. A test places stacks, records
 * hits on them and steps: the first system turns hits into items to destroy, and the second hands
 * those to the goal's presenter or the default one. Unlocking and removal wait for the
 * presentation's completion, which tests reach by running the harness forward. Hit records outlive
 * a step, so tests that step again call Hits().Clear() first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "platform/core/Clock.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

class DestructionSystemTest : public ::testing::Test {
 protected:
  DestructionSystemTest() {
    // Links the red bead to the RedBead goal; this is the target item the tests put in the level's
    // goal list.
    red.relatedTargetItems = {TargetItem::RedBead};
    scope.board.AddBlock(0, 0, 4, 4);
    scope.board.FinishBoard();
  }
  // Kept out of the constructor so that a test can write the level's goals first. Goals are
  // generated from that list before the systems start.
  void Start() {
    scope.board.Get<TargetManager>().GenerateTargets();
    scope.Start<HitApplyingSystem, DestructionSystem>();
  }
  // One board step of the two systems, with the frame's records cleared at its end.
  void Step(float dt = 1.0f / 60.0f) {
    // Hits go first because they produce the ItemsToDestroy records that the destruction system
    // reads in the same step.
    scope.board.Get<HitApplyingSystem>().Update(dt);
    scope.board.Get<DestructionSystem>().Update(dt);
  }
  // Only records direct match hits. Nothing happens to the stacks until the systems are updated.
  void HitAll(std::initializer_list<std::shared_ptr<ItemStack>> stacks) {
    for (const auto& stack : stacks)
      scope.Hits().ItemStacksHitData.push_back(
          std::make_shared<ItemStackHitData>(stack, HitCause::Match, HitType::Direct, false, nullptr, nullptr));
  }

  // Put() takes this model's address, so it is declared before scope and outlives the board that
  // holds the pieces.
  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  PipelineScope scope;
};

TEST_F(DestructionSystemTest, AGoalTakesNoMorePiecesInOnePassThanItStillLacks) {
  scope.board.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 3, 0}};
  Start();
  TargetTracker* goal = scope.board.Get<TargetManager>().GetTargetTracker(TargetItem::RedBead);
  // The goal asks for 3 and is lowered twice, so it lacks 1 when three reds are hit together. One
  // goes to the goal and the other two go the default way.
  goal->DecreaseRemainingTarget();
  goal->DecreaseRemainingTarget();
  auto a = scope.Put({0, 0}, {&red});
  auto b = scope.Put({1, 0}, {&red});
  auto c = scope.Put({2, 0}, {&red});
  HitAll({a, b, c});
  Step();

  EXPECT_EQ(scope.targetPresenter.items.size(), 1u) << "one red is still lacking";
  EXPECT_EQ(scope.defaultPresenter.items.size(), 2u);
  EXPECT_EQ(scope.Hits().DestroyedItems.size(), 3u);

  // Next pass, the goal reached: everything goes the default way.
  scope.Hits().Clear();
  // The third decrease brings the goal to 0, so the fourth red raises the default count from 2 to
  // 3 and leaves the goal's at 1.
  goal->DecreaseRemainingTarget();
  auto d = scope.Put({3, 0}, {&red});
  HitAll({d});
  Step();
  EXPECT_EQ(scope.targetPresenter.items.size(), 1u);
  EXPECT_EQ(scope.defaultPresenter.items.size(), 3u);
}

TEST_F(DestructionSystemTest, TheStackStaysLockedUntilThePresentationCallsBackThenLeavesItsSlot) {
  Start();
  auto stack = scope.Put({1, 1}, {&red});
  Slot& slot = scope.board.Slots().Get({1, 1});
  HitAll({stack});
  Step();
  EXPECT_TRUE(stack->IsLockedBy(LockCause::Destruction));
  EXPECT_EQ(slot.CurrentItemStack, stack) << "gravity must not take the slot yet";
  // The completion falls between 0.09 and 0.11 seconds of harness time, so the two runs check the
  // state just before and just after it.
  scope.harness.RunFor(0.09);
  EXPECT_TRUE(stack->IsLockedBy(LockCause::Destruction));
  scope.harness.RunFor(0.02);
  EXPECT_TRUE(stack->IsFree());
  EXPECT_FALSE(slot.HasItemStack());
  EXPECT_TRUE(stack->IsDestroyed());
}

// Both ways out (to a goal and plainly) hold the piece until its completion and let go of it once that ran.
TEST_F(DestructionSystemTest, ADestroyedPieceIsHeldUntilItsCompletionRunsAndLetGoOnceItHas) {
  // A goal of 2 against four reds sends two pieces each way, so both paths are covered in one
  // pass.
  scope.board.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 2, 0}};
  Start();
  // Weak pointers watch the pieces and stacks without keeping them alive. The strong ones live in
  // the inner block and are gone before the step.
  std::vector<std::weak_ptr<Item>> pieces;
  std::vector<std::weak_ptr<ItemStack>> stacks;
  {
    std::vector<std::shared_ptr<ItemStack>> put;
    for (std::int32_t x = 0; x < 4; ++x) put.push_back(scope.Put({x, 0}, {&red}));
    HitAll({put[0], put[1], put[2], put[3]});
    for (const auto& stack : put) {
      stacks.push_back(stack);
      pieces.push_back(stack->Items().front());
    }
  }
  Step();
  ASSERT_EQ(scope.targetPresenter.items.size(), 2u);
  ASSERT_EQ(scope.defaultPresenter.items.size(), 2u);
  // The presenters' lists and the hit records hold references of their own. They are dropped here,
  // so that whatever survives is held by the board or by the pending completion.
  scope.targetPresenter.items.clear();
  scope.defaultPresenter.items.clear();
  scope.Hits().Clear();
  scope.harness.RunFor(0.09);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_FALSE(pieces[i].expired()) << i;
    // Stops the test before the next line would dereference an empty pointer from lock().
    ASSERT_FALSE(stacks[i].expired()) << i;
    EXPECT_TRUE(stacks[i].lock()->IsLockedBy(LockCause::Destruction)) << i;
  }
  scope.harness.RunFor(0.02);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(stacks[i].expired()) << i << ": the stack left its slot, and nothing else holds it";
    EXPECT_TRUE(pieces[i].expired()) << i;
  }
}

// Which goal a kind counts for is kept between passes: a goal added later must still be found.
TEST_F(DestructionSystemTest, AGoalAddedAfterAPieceOfItsKindWentThePlainWayTakesTheNextOne) {
  Start();
  HitAll({scope.Put({0, 0}, {&red})});
  Step();
  EXPECT_EQ(scope.defaultPresenter.items.size(), 1u);
  EXPECT_TRUE(scope.targetPresenter.items.empty());

  scope.Hits().Clear();
  // The goal appears after a red has already been handled with no goal present. It lacks 1, so of
  // the next two reds one goes to it and the other raises the default count from 1 to 2.
  scope.board.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 1, 0}};
  scope.board.Get<TargetManager>().GenerateTargets();
  HitAll({scope.Put({1, 0}, {&red}), scope.Put({2, 0}, {&red})});
  Step();
  EXPECT_EQ(scope.targetPresenter.items.size(), 1u) << "the new goal lacks one red";
  EXPECT_EQ(scope.defaultPresenter.items.size(), 2u);
}

TEST_F(DestructionSystemTest, RecordsOfStacksAlreadyOffTheBoardAreSkipped) {
  Start();
  auto stack = scope.Put({1, 1}, {&red});
  HitAll({stack});
  // The systems are updated separately here so that the record can be duplicated between them.
  scope.board.Get<HitApplyingSystem>().Update(0.0f);
  // Listed twice: processed twice while on the board, skipped once it has gone.
  scope.Hits().ItemsToDestroy.push_back(scope.Hits().ItemsToDestroy[0]);
  scope.board.Get<DestructionSystem>().Update(0.0f);
  EXPECT_EQ(scope.Hits().DestroyedItems.size(), 2u);
  stack->Destroy();
  // Clears just the results. Both ItemsToDestroy records remain, so the next update meets the same
  // entries and must skip them because the stack is gone.
  scope.Hits().DestroyedItems.clear();
  scope.board.Get<DestructionSystem>().Update(0.0f);
  EXPECT_TRUE(scope.Hits().DestroyedItems.empty());
}

TEST_F(DestructionSystemTest, ADestroyedWallLeavesItsSlotInTheSameStep) {
  Start();
  SlotAttachment& wall = scope.board.AddWall({2, 2}, Side::Right);
  scope.Hits().SlotAttachmentsHitData.emplace_back(wall.shared_from_this());
  Slot& slot = scope.board.Slots().Get({2, 2});
  Step();
  // No harness time has run: unlike a stack, a wall does not wait for a presentation to call back.
  EXPECT_TRUE(slot.Attachments.empty());
  ASSERT_EQ(scope.Hits().DestroyedSlotAttachments.size(), 1u);
  // The destroyed record shares ownership of the wall, so the reference is still valid for the
  // Parent check after the slot has let go of it.
  EXPECT_EQ(scope.Hits().DestroyedSlotAttachments[0].get(), &wall);
  EXPECT_EQ(wall.Parent, nullptr);
}

TEST_F(DestructionSystemTest, OnlyColouredBeadsAreCountedAsCollectedColours) {
  Start();
  ItemModel bomb = test::Plain(ItemType::Bomb);
  bomb.parentItemType = ItemType::ExplosiveItem;
  // HitAll() sends direct hits, so the bomb has to accept them to be destroyed along with the
  // bead.
  bomb.acceptsDirectHit = true;
  auto& collected = scope.board.Session<CollectiveItemsData>().NumberOfCollectedBeads;
  const std::int32_t before = collected[BeadColor::Red];
  HitAll({scope.Put({0, 0}, {&red}), scope.Put({1, 0}, {&bomb})});
  Step();
  EXPECT_EQ(collected[BeadColor::Red], before + 1);
  EXPECT_EQ(scope.Hits().DestroyedItems.size(), 2u);
  std::int32_t total = 0;
  // Sums all colours, so a bomb counted under any of them would give before + 2.
  for (const auto& [color, count] : collected) total += count;
  EXPECT_EQ(total, before + 1) << "the bomb counts for no colour";
}

// The releases of the stacks whose destruction completes within the pass (a presentation with no wait) are
// stamped with the step's time, read once; a later pass reads the clock again, and so does a completion that
// comes after a wait, at the time it comes.
TEST_F(DestructionSystemTest, CompletionsWithinAPassAreStampedWithItsTimeAndLaterOnesWithTheirOwn) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  for (const float delay : {0.0f, 0.1f}) {
    SCOPED_TRACE(delay);
    scope.animations.itemHitDelay = delay;
    // Both rounds share one board, and the systems are started in the first round only.
    if (delay == 0.0f) Start();
    std::vector<std::shared_ptr<ItemStack>> first, second;
    for (std::int32_t x = 0; x < 3; ++x) first.push_back(scope.Put({x, 0}, {&red}));
    HitAll({first[0], first[1], first[2]});
    Step();
    // The manual clock has not been moved since the step, so this equals the time the pass itself
    // read.
    const std::int64_t passTime = LockState::UtcNowTicks();
    if (delay > 0.0f) {
      // Moving the clock before the completion runs separates the two times. A release stamped
      // with the pass's time would then fail the check against completedAt.
      clock.AdvanceSeconds(1.0);
      scope.harness.RunFor(0.11);
    }
    const std::int64_t completedAt = LockState::UtcNowTicks();
    for (const auto& stack : first) {
      EXPECT_TRUE(stack->IsFree());
      EXPECT_EQ(stack->LockState.LastReleaseLock(), delay > 0.0f ? completedAt : passTime);
    }
    scope.Hits().Clear();
    // Two more seconds make a time kept over from the earlier pass visible in the second stack's
    // stamp.
    clock.AdvanceSeconds(2.0);
    second.push_back(scope.Put({3, 0}, {&red}));
    HitAll({second[0]});
    Step();
    scope.harness.RunFor(0.11);
    EXPECT_TRUE(second[0]->IsFree());
    EXPECT_EQ(second[0]->LockState.LastReleaseLock(), LockState::UtcNowTicks());
    EXPECT_GT(second[0]->LockState.LastReleaseLock(), passTime);
    scope.Hits().Clear();
    scope.harness.RunFor(0.2);
  }
}

}  // namespace
}  // namespace tilvane::board
