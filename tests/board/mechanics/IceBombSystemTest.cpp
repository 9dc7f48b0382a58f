/*
 * Checks that an ice bomb counts down once per move and, when it runs out, turns into a bead of
 * its colour and puts ice on itself and its free neighbours. Frame stands in for one board step:
 * it clears the frame data, adds a successful tap when a move is wanted, lists destroyed items and
 * updates the ice bomb system. The countdown is the bomb's secondary layer, which starts at 2
 * here, so the second move sets it off.
 */
#include "board/mechanics/IceBombSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"

namespace tilvane::board {
namespace {

// A 4 x 4 board of blue beads that take ice; the red bomb stands on (1, 1).
class IceBombSystemTest : public ::testing::Test {
 protected:
  IceBombSystemTest() {
    bead.acceptsIce = true;
    // The bomb's own cell is expected to be iced after the change, so the red bead must take ice
    // just like the blue ones.
    redBead.acceptsIce = true;
    bomb.color = BeadColor::Red;
    bomb.parentItemType = ItemType::IceBomb;
    bomb.hasSecondaryLayer = true;
    bomb.secondaryLayer = 2;
    auto& board = scope.board;
    // Ice and the red bead are not on the board at the start, so their models are listed here for
    // the system to create them from.
    board.items.allItems.push_back(&board.OwnItemModel(ice));
    board.items.allItems.push_back(&board.OwnItemModel(redBead));
    board.Container().BindInterfacesAndSelfTo<IceBombSystem>().AsSingle();
    scope.AddBlock(4, 4);
    scope.board.FinishBoard();
    for (Slot* slot : scope.board.Slots().GetEntities()) scope.Put(slot->Coord, {&bead});
  }
  std::shared_ptr<Item> PutBomb(Int2 coord) {
    auto stack = scope.Put(coord, {&bomb});
    return stack->Items().front();
  }
  void Start() { scope.Start<IceBombSystem>(); }
  void Frame(bool move, std::initializer_list<std::shared_ptr<Item>> destroyed = {}) {
    scope.Hits().Clear();
    scope.board.Frame<UserActionData>().Clear();
    // An empty stack will do, because the entry only has to show that a move was made.
    if (move) scope.board.Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    for (const auto& item : destroyed) scope.Hits().DestroyedItems.push_back(item);
    scope.board.Get<IceBombSystem>().Update(1.0f / 60.0f);
  }
  bool Iced(Int2 coord) {
    // A cell may hold no stack, as (0, 0) does once its bomb is gone, so the pointer is tested
    // first.
    const auto& stack = scope.board.Slots().Get(coord).CurrentItemStack;
    return stack && stack->HasItemOfType(ItemType::Ice);
  }

  testing::PipelineScope scope{4, 4};
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel redBead = test::Bead(BeadColor::Red, ItemType::RedBead);
  ItemModel bomb = test::Plain(ItemType::RedIceBomb);
  ItemModel ice = test::Plain(ItemType::Ice);
};

TEST_F(IceBombSystemTest, ABombRunsOutInTheFrameOfTheMoveAndFreezesItsFreeNeighbours) {
  auto theBomb = PutBomb({1, 1});
  scope.board.Slots().Get({2, 2}).CurrentItemStack->Lock(LockCause::Gravity);
  Start();
  Frame(false);
  EXPECT_EQ(theBomb->SecondaryLayer(), 2);
  Frame(true);
  EXPECT_EQ(theBomb->SecondaryLayer(), 1);
  Frame(false);
  Frame(true);
  const auto& stack = scope.board.Slots().Get({1, 1}).CurrentItemStack;
  EXPECT_TRUE(stack->HasItemOfType(ItemType::RedBead)) << "the bomb becomes a bead of its colour";
  EXPECT_FALSE(stack->HasItemOfType(ItemType::RedIceBomb));
  // These are the bomb's cell and seven of its eight neighbours; the eighth, (2, 2), was locked
  // before the start.
  for (Int2 c : {Int2{1, 1}, Int2{0, 0}, Int2{1, 0}, Int2{2, 0}, Int2{0, 1}, Int2{2, 1}, Int2{0, 2}, Int2{1, 2}})
    EXPECT_TRUE(Iced(c)) << c.ToString();
  EXPECT_FALSE(Iced({2, 2})) << "a locked neighbour gets none";
  EXPECT_FALSE(Iced({3, 3})) << "only the neighbours";
  Frame(true);
  EXPECT_FALSE(scope.board.Slots().Get({1, 1}).CurrentItemStack->HasItemOfType(ItemType::RedIceBomb));
}

TEST_F(IceBombSystemTest, ADestroyedBombNeverFreezesAndTwoBombsRunOutTogether) {
  auto gone = PutBomb({0, 0});
  PutBomb({3, 3});
  PutBomb({3, 0});
  Start();
  Frame(true, {gone});
  scope.board.Slots().Get({0, 0}).SetCurrentItemStack(nullptr);
  Frame(true);
  EXPECT_TRUE(Iced({3, 3}));
  EXPECT_TRUE(Iced({3, 0}));
  // (1, 0) touches (0, 0) but lies two columns away from the bombs at (3, 0) and (3, 3), so ice on
  // it could only have come from the destroyed bomb.
  EXPECT_FALSE(Iced({1, 0})) << "nothing froze around the destroyed bomb";
}

}  // namespace
}  // namespace tilvane::board
