/*
 * Checks how a destroyed jelly becomes a mechanic hit on the stack it shares with a cherry. The
 * fixture runs MechanicHitActivationSystem and CherrySystem on a small board, and the tests write
 * destroyed items straight into the frame's hit data. A request made by CherrySystem reaches
 * MechanicItemStacksToHit only at the queue's next update, so a test runs one full frame and then
 * looks at the next one.
 */
#include "board/mechanics/CherrySystem.h"

#include <gtest/gtest.h>

#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

class CherrySystemTest : public ::testing::Test {
 protected:
  CherrySystemTest() {
    scope.board.Container().BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    scope.board.Container().BindInterfacesAndSelfTo<CherrySystem>().AsSingle();
    scope.AddBlock(3, 1);
    scope.board.FinishBoard();
    scope.Start<MechanicHitActivationSystem, CherrySystem>();
  }
  // The mechanic queue runs before the cherry in a frame, so a request shows in the next frame's records.
  void Frame() {
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    scope.board.Get<CherrySystem>().Update(1.0f / 60.0f);
  }
  std::vector<std::shared_ptr<ItemStack>> RequestsAfterNextFrame() {
    // Clearing first means the returned stacks come from this queue update alone. CherrySystem is
    // not run here, so the old records cannot produce a new request.
    scope.Hits().Clear();
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    return scope.Hits().MechanicItemStacksToHit;
  }

  // Both models are declared before the scope, so they outlive it: members are destroyed in
  // reverse order, and the stacks are made from pointers to these models.
  ItemModel jelly = test::Plain(ItemType::Jelly, 1, 5);
  ItemModel cherry = test::Plain(ItemType::Cherry, 1, 10);
  PipelineScope scope;
};

TEST_F(CherrySystemTest, ADestroyedJellyHitsItsCherrysStackOnceInTheNextFrame) {
  auto stack = scope.Put({0, 0}, {&jelly, &cherry});
  scope.Hits().DestroyedItems.push_back(stack->Items().front());
  Frame();
  EXPECT_TRUE(scope.Hits().MechanicItemStacksToHit.empty()) << "the queue already ran in this frame";

  auto requests = RequestsAfterNextFrame();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.front(), stack);
  // A second queue update yields nothing, so a request is handed over once and then dropped.
  EXPECT_TRUE(RequestsAfterNextFrame().empty());
}

TEST_F(CherrySystemTest, OnlyAJellySharingAStackWithACherryOnTheBoardCounts) {
  auto lone = scope.Put({0, 0}, {&jelly});
  auto withCherry = scope.Put({1, 0}, {&jelly, &cherry});
  auto gone = scope.Put({2, 0}, {&jelly, &cherry});
  // The stack is destroyed before the frame runs, yet its jelly is still read from Items() below
  // and recorded as destroyed.
  gone->Destroy();
  HitData& hits = scope.Hits();
  hits.DestroyedItems.push_back(lone->Items().front());
  hits.DestroyedItems.push_back(withCherry->Items().back());  // the cherry itself
  hits.DestroyedItems.push_back(gone->Items().front());
  Frame();
  EXPECT_TRUE(RequestsAfterNextFrame().empty());
}

}  // namespace
}  // namespace tilvane::board
