/*
 * Follows one ice cream from being emptied, through its rainbow and a rest, to being full and free
 * again on the same cell. Frame fills the hit record, updates the ice cream system and then runs
 * one harness frame, both with a step of 0.01 seconds, so the system and the harness advance
 * together. The recording presentation supplies no effect and counts end animations, which tells
 * the test when the rainbow is over.
 */
#include "board/mechanics/IceCreamSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/IceCreamPresentationHandler.h"
#include "platform/core/Random.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class RecordingIceCreamPresentation final : public board_view::IceCreamPresentationHandler {
 public:
  int ended = 0;
  board_view::RainbowEffectController* GetEffectController(Item&) override { return nullptr; }
  void PlayEndAnimation(Item&) override { ++ended; }
};

class IceCreamSystemTest : public tilvane::testing::HarnessTest {
 protected:
  IceCreamSystemTest() {
    // A fixed seed makes the random choices repeat from run to run.
    core::Random::InitState(3);
    model.hasManualDestruction = true;
    // Short delays keep the rainbow well inside the frame limit of the waiting loop.
    board.presentation.rainbowDelay = 0.1f;
    board.presentation.rainbowDestroyDelay = 0.3f;
    board.level.beadColors = {BeadColor::Blue, BeadColor::Red, BeadColor::Green};
    stack = &board.Put(board.SlotAt({0, 1}), board.OwnItemModel(model));
    System().Initialize();
  }
  IceCreamSystem& System() { return board.Get<IceCreamSystem>(); }
  Item& IceCream() { return *stack->Items().front(); }
  // One frame of the ice cream system, with the ice cream emptied or hit in it; then the harness's frame.
  void Frame(bool emptied, bool hit = false) {
    HitData& hits = board.Frame<HitData>();
    hits.Clear();
    if (emptied) hits.ItemsToDestroyManually.emplace_back(stack->Items().front());
    if (hit) hits.ItemsFinishedBeingHit.push_back(stack->Items().front());
    System().Update(0.01f);
    harness.RunFrames(1, 0.01f);
  }

  ItemModel model = test::Plain(ItemType::IceCream, 2);
  // It is declared before the board because members are built in that order, and the function
  // given to the board's constructor binds this object.
  RecordingIceCreamPresentation presentation;
  ExplosionTestBoard board{{"bgrb", "rgbg", "gbrr"}, [this](di::DiContainer& c) {
                             c.Bind<board::IIceCreamPresentationHandler>().FromInstance(presentation);
                             c.BindInterfacesAndSelfTo<IceCreamSystem>().AsSingle();
                           }};
  ItemStack* stack = nullptr;
};

TEST_F(IceCreamSystemTest, AnEmptiedIceCreamFiresKeepsItsLayersAndRestsASecondBeforeItIsFullAgain) {
  IceCream().ImplicitChangeLayer(0);
  Frame(true);
  EXPECT_TRUE(System().IsActive(IceCream()));
  Frame(true);  // a second listing while it fires is ignored

  IceCream().ImplicitChangeLayer(1);
  Frame(false, true);
  EXPECT_EQ(IceCream().Layer(), 2) << "a hit during the rainbow takes no layer";

  // At 0.01 seconds a frame, 500 frames allow five seconds. The limit keeps the test from hanging
  // if the end never comes, and the assertion after the loop then stops it.
  int frames = 0;
  while (presentation.ended == 0 && frames++ < 500) Frame(false);
  ASSERT_EQ(presentation.ended, 1);
  // One frame after the end animation the ice cream must still be resting: locked, and active.
  Frame(false);
  EXPECT_TRUE(stack->IsLockedBy(LockCause::IceCream));
  EXPECT_TRUE(System().IsActive(IceCream()));
  // 110 frames of 0.01 seconds make 1.1 seconds, a little more than the one-second rest.
  for (int i = 0; i < 110; ++i) Frame(false);
  EXPECT_FALSE(System().IsActive(IceCream()));
  EXPECT_TRUE(stack->IsFree());
  EXPECT_EQ(IceCream().Layer(), 2);
  EXPECT_EQ(stack->ParentSlot(), &board.SlotAt({0, 1})) << "it stays on the board";
}

}  // namespace
}  // namespace tilvane::board
