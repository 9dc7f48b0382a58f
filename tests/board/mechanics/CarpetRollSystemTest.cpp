/*
 * Steps CarpetRollSystem by hand with a fixed time step and looks at which cells have carpet after
 * each stretch. A broken roll covers its own cell at once and then works outwards in four straight
 * lines, reaching the cell n steps away after InitialDelay + n * StepDuration. The presentation
 * only records the rolls it is asked to show, so the carpet depends on the system's own timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/CarpetRollSystem.h"
#include "board/mechanics/CarpetSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CarpetRollPresentationHandler.h"
#include "board_view/TileBorderPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

constexpr float InitialDelay = 0.1f;
constexpr float StepDuration = 0.2f;
// Chosen so that the due times of 0.3 s and 0.5 s fall between two steps rather than on one, where
// rounding could decide the result.
constexpr float Dt = 0.07f;

class RecordedRollPresentation final : public board_view::CarpetRollPresentationHandler {
 public:
  // Builds no visual roll; the side and the range are all the tests compare.
  void CreateRollInASide(engine::Vector3, engine::Vector3, Side side, std::int32_t range) override {
    rolls.emplace_back(side, range);
  }
  std::vector<std::pair<Side, std::int32_t>> rolls;
};

// A 6x4 board of beads with a carpet roll on (1,1); (0,1) lies under a tile that refuses carpet and (4,1) holds a
// piece that keeps hits off its cell.
class CarpetRollSystemTest : public tilvane::testing::HarnessTest {
 protected:
  CarpetRollSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"brgbrg", "gbrgbr", "brgbrg", "gbrgbr"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::ICarpetRollPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<board_view::TileBorderPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<CarpetSystem>().AsSingle();
                                                   c.BindInterfacesAndSelfTo<CarpetRollSystem>().AsSingle();
                                                 });
    board->presentation.carpetRollInitialDelay = InitialDelay;
    board->presentation.carpetRollAnimationDuration = StepDuration;
    // The carpet model is only made available here; no cell starts with carpet, so any carpet
    // found later was laid by the roll.
    board->items.allTiles.push_back(&board->OwnTileModel(test::TileOf(TileType::Carpet, 1, 3)));
    TileModel refusing = test::TileOf(TileType::Steam, 1, 41);
    // The tile refuses carpet but still allows a piece, so the bead on (0,1) can stay on its cell.
    refusing.blockCarpet = refusing.canContainItem = true;
    board->SlotAt({0, 1}).AddTile(board->OwnTileModel(refusing));
    ItemModel blocker = test::Plain(ItemType::Box);
    // This flag alone makes the cell refuse carpet; the box does not stop the roll, which still
    // reaches (5,1).
    blocker.blockHitPropagationToSlot = true;
    board->Put(board->SlotAt({4, 1}), board->OwnItemModel(blocker));
    ItemModel roll = test::Plain(ItemType::CarpetRoll);
    board->Put(board->SlotAt({1, 1}), board->OwnItemModel(roll));
    // Held by the test because the item has to outlive its removal from the cell.
    rollItem = board->StackAt({1, 1})->GetItem(ItemType::CarpetRoll)->shared_from_this();
  }
  bool Carpeted(Int2 c) { return board->SlotAt(c).GetTile(TileType::Carpet) != nullptr; }
  void Step() {
    board->System<CarpetRollSystem>().Update(Dt);
    board->EndFrame();
  }

  RecordedRollPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> rollItem;
};

TEST_F(CarpetRollSystemTest, ARollCarpetsItsCellAtOnceAndTheRestStepByStep) {
  board->Frame<HitData>().DestroyedItems.push_back(rollItem);
  Step();
  // The initial delay applies to the neighbouring cells, not to the roll's own.
  EXPECT_TRUE(Carpeted({1, 1}));
  EXPECT_FALSE(Carpeted({1, 2}));
  // The range does not depend on the distance to the edge: it is 6 upwards too, where only two
  // cells lie above the roll.
  EXPECT_EQ(presentation.rolls, (std::vector<std::pair<Side, std::int32_t>>{
                                    {Side::Right, 6}, {Side::Top, 6}, {Side::Left, 6}, {Side::Bottom, 6}}))
      << "the region's width in every direction";

  // (1,3), two steps up, is due after the initial delay and two steps: 0.5 s.
  for (int i = 1; i < 7; ++i) Step();
  // Seven steps make 0.49 s: past the 0.3 s of the first cell up and just short of the 0.5 s of
  // the second. The eighth step brings 0.56 s.
  EXPECT_TRUE(Carpeted({1, 2}));
  EXPECT_FALSE(Carpeted({1, 3}));
  Step();
  EXPECT_TRUE(Carpeted({1, 3}));

  // That makes 28 steps or 1.96 s in all, well past the farthest cell, (5,1), which is four steps
  // away and due at 0.9 s.
  for (int i = 0; i < 20; ++i) Step();
  for (Int2 c : {Int2{1, 0}, Int2{2, 1}, Int2{3, 1}, Int2{5, 1}}) EXPECT_TRUE(Carpeted(c)) << c.ToString();
  EXPECT_FALSE(Carpeted({0, 1})) << "a tile that refuses carpet";
  EXPECT_FALSE(Carpeted({4, 1})) << "a piece that keeps hits off its cell; the roll went on beyond it";
  EXPECT_FALSE(Carpeted({2, 2})) << "only the four straight lines";
}

// When presentations complete at once, the broken roll's stack has left its cell before the system runs: the
// carpet still starts where the roll stood.
TEST_F(CarpetRollSystemTest, ARollWhoseStackLeftItsCellInTheSameFrameCarpetsWhereItStood) {
  // Registered while the stack is still in its cell. After the detach the item no longer leads to
  // a slot, so the starting cell cannot be found through its parent.
  board->Frame<HitData>().AddDestroyedItem(rollItem);
  // Keeps the stack alive after the detach, since rollItem->Parent() is used below.
  const std::shared_ptr<ItemStack> stack = board->SlotAt({1, 1}).CurrentItemStack;
  board->SlotAt({1, 1}).DetachItemStack();
  ASSERT_EQ(rollItem->Parent()->ParentSlot(), nullptr);
  Step();
  EXPECT_TRUE(Carpeted({1, 1}));
  EXPECT_EQ(presentation.rolls.size(), 4u);
}

}  // namespace
}  // namespace tilvane::board
