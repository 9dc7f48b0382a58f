/*
 * Checks how a shutter made of a master and its slaves rolls up when its pieces are hit. The
 * fixture builds the composition by hand before initializing the system, Hit reports a frame's
 * hits on given pieces, and Covered asks whether a cell still holds a piece. The number of pieces
 * hit decides how many go; the order of the slaves decides which.
 */
#include "board/mechanics/RollerShutterSystem.h"

#include <gtest/gtest.h>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

// A shutter over the row: master on (0, 0), slaves S1 on (1, 0) and S2 on (2, 0).
class RollerShutterSystemTest : public ::testing::Test {
 protected:
  RollerShutterSystemTest() {
    di::DiContainer& c = scope.Container();
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<RollerShutterSystem>().AsSingle();
    scope.AddBlock(0, 0, 3, 1);
    scope.FinishBoard();
    auto masterStack = ItemStack::CreateItemStack();
    master = masterStack->AddItem(model);
    scope.Slots().Get({0, 0}).SetCurrentItemStack(masterStack);
    CompositionData data;
    data.IsComposite = true;
    data.Master = master;
    for (int x = 1; x < 3; ++x) {
      auto stack = ItemStack::CreateItemStack();
      scope.Slots().Get({x, 0}).SetCurrentItemStack(stack);
      // Each slave is made from the master and listed in order along the row, so S2 ends up last
      // and is the first to roll up.
      slaves.push_back(stack->AddSlaveItem(*master));
      data.Slaves.push_back(slaves.back());
    }
    // Set once every slave is listed, and before the system initializes.
    master->SetCompositionData(data);
    scope.Get<RollerShutterSystem>().Initialize();
  }
  void Hit(std::initializer_list<std::shared_ptr<Item>> pieces) {
    // Starting from an empty frame keeps earlier hits from rolling up further pieces.
    scope.Frame<HitData>().Clear();
    for (const auto& piece : pieces)
      scope.Frame<HitData>().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(piece, HitCause::Match, HitType::Side, nullptr));
    scope.Get<RollerShutterSystem>().Update(1.0f / 60.0f);
  }
  bool Covered(int x) {
    const auto& stack = scope.Slots().Get({x, 0}).CurrentItemStack;
    // A cell without a stack counts as uncovered.
    return stack && stack->HasItemOfType(ItemType::RollerShutter);
  }

  app::Match3PresentationParameters parameters;
  ItemModel model = test::Plain(ItemType::RollerShutter);
  BoardTestScope scope{3, 1};
  std::shared_ptr<Item> master;
  std::vector<std::shared_ptr<Item>> slaves;
};

TEST_F(RollerShutterSystemTest, EachHitRollsUpTheLastPieceWhicheverPieceWasHit) {
  // S1 is hit, yet S2 disappears and S1 stays.
  Hit({slaves[0]});
  EXPECT_TRUE(Covered(1));
  EXPECT_FALSE(Covered(2)) << "S2, the last slave, goes first";
  Hit({master});
  EXPECT_FALSE(Covered(1));
  EXPECT_TRUE(Covered(0));
  EXPECT_FALSE(master->CompositionData().IsComposite) << "a master without slaves is a plain piece";
}

TEST_F(RollerShutterSystemTest, TwoPiecesHitInOneFrameRollUpTwo) {
  // Two hits take S2 and then S1; the master stays although it was one of the pieces hit.
  Hit({master, slaves[0]});
  EXPECT_TRUE(Covered(0));
  EXPECT_FALSE(Covered(1));
  EXPECT_FALSE(Covered(2));
}

TEST_F(RollerShutterSystemTest, PlaysItsAnimationsAtTheRatioOfRealToDesiredLength) {
  // Changed after the fixture has initialized the system, so TimeScale has to follow the current
  // values: 0.6 / 0.3 = 2.
  parameters.rollerShutterRealDuration = 0.6f;
  parameters.rollerShutterDesiredDuration = 0.3f;
  EXPECT_FLOAT_EQ(scope.Get<RollerShutterSystem>().TimeScale(), 2.0f);
  // A zero length would otherwise be a division by zero, so the scale falls back to 1.
  parameters.rollerShutterDesiredDuration = 0.0f;
  EXPECT_FLOAT_EQ(scope.Get<RollerShutterSystem>().TimeScale(), 1.0f) << "no desired length: as authored";
}

}  // namespace
}  // namespace tilvane::board
