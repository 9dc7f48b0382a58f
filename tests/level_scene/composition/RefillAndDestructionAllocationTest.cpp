#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "support/AllocationCounter.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;
using tilvane::testing::AllocationCounter;

// New pieces and stacks take the storage of those let go before; a new stack's list of items is the one
// allocation left for each new piece.
TEST(RefillAndDestructionAllocationTest, AWarmGeneratorAllocatesOnlyTheNewStacksItemList) {
  PipelineScope scope;
  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  ItemModel blue = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  for (ItemModel* model : {&red, &blue}) scope.board.items.allItems.push_back(model);
  scope.board.items.beads = {&red, &blue};
  scope.AddBlock(1, 2);
  GeneratorAttachmentModel generatorModel;
  generatorModel.type = SlotAttachmentType::Generator;
  Slot& top = scope.board.Slots().Get({0, 1});
  top.Attach(std::make_shared<SlotAttachment>(generatorModel));
  scope.board.FinishBoard();
  scope.board.level.beadColors = {BeadColor::Red, BeadColor::Blue};
  scope.Start<GravitySystem, ItemGenerationSystem>();
  auto& generation = scope.board.Get<ItemGenerationSystem>();
  int made = 0;
  auto refill = [&] {
    scope.board.Frame<ItemGenerationData>().Clear();
    scope.board.Frame<CreatedObjectsData>().Clear();
    generation.Update(1.0f / 60.0f);
    if (!top.CurrentItemStack) return;
    ++made;
    top.CurrentItemStack->Destroy();
  };
  for (int warm = 0; warm < 10; ++warm) refill();
  made = 0;
  const std::size_t before = AllocationCounter::Count();
  for (int i = 0; i < 100; ++i) refill();
  const std::size_t allocations = AllocationCounter::Count() - before;
  EXPECT_EQ(made, 100);
  EXPECT_LE(allocations, static_cast<std::size_t>(made));
}

// The plain removal and the flight to a goal of a destroyed piece, with the wait for its completion set up: nothing
// of it allocates on a warm board. The completions then run between the rounds.
TEST(RefillAndDestructionAllocationTest, DestroyingPiecesAndSchedulingTheirCompletionAllocatesNothing) {
  PipelineScope scope;
  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  red.relatedTargetItems = {TargetItem::RedBead};
  ItemModel blue = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  scope.board.AddBlock(0, 0, 4, 1);
  scope.board.FinishBoard();
  scope.board.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 1000, 0}};
  scope.board.Get<TargetManager>().GenerateTargets();
  scope.Start<HitApplyingSystem, DestructionSystem>();
  scope.defaultPresenter.items.reserve(1000);
  scope.targetPresenter.items.reserve(1000);
  std::size_t allocations = 0;
  auto round = [&] {
    for (std::int32_t x = 0; x < 4; ++x) {
      auto stack = scope.Put({x, 0}, {x % 2 == 0 ? &red : &blue});
      scope.Hits().ItemStacksHitData.push_back(
          std::make_shared<ItemStackHitData>(stack, HitCause::Match, HitType::Direct, false, nullptr, nullptr));
    }
    scope.board.Get<HitApplyingSystem>().Update(1.0f / 60.0f);
    const std::size_t before = AllocationCounter::Count();
    scope.board.Get<DestructionSystem>().Update(1.0f / 60.0f);
    allocations += AllocationCounter::Count() - before;
    scope.Hits().Clear();
    scope.harness.RunFor(0.11);
  };
  for (int warm = 0; warm < 3; ++warm) round();
  allocations = 0;
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(scope.targetPresenter.items.size(), 2u * 23);
  EXPECT_EQ(scope.defaultPresenter.items.size(), 2u * 23);
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace tilvane::board
