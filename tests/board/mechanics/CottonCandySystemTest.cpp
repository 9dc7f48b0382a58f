/*
 * Plays whole moves on a 3x3 board and checks how plain and chocolate cotton candy grow once the
 * board has settled. Both systems read the same frame records: a successful tap marks a move, and
 * a hit on candy or a cone during that move can cancel the growth. Move writes these records over
 * three frames, the last with a high stability count, which is when growth happens. Tests set
 * which beads may be covered, call Start, and then make their moves.
 */
#include "board/mechanics/CottonCandySystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/ChocolateCottonCandySystem.h"
#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/MechanicsData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/ExplosionTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// A 3x3 board: plain cotton candy on (0, 0) with an empty cell on its right and a coverable bead above it;
// chocolate cotton candy on (2, 2) among beads that may not be covered.
class CottonCandySystemTest : public tilvane::testing::HarnessTest {
 protected:
  CottonCandySystemTest() {
    // The strings run from the top row down, so the dot in the last one is the empty cell (1, 0)
    // and the b that opens the middle one is the bead on (0, 1).
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"rgb", "bgr", "b.g"},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<CottonCandySystemHelper>().AsSingle();
                                                   c.BindInterfacesAndSelfTo<CottonCandySystem>().AsSingle();
                                                   c.BindInterfacesAndSelfTo<ChocolateCottonCandySystem>().AsSingle();
                                                 });
    // The chocolate model of layer 2 is listed although no cell starts with it, because the piece
    // on (2, 2) changes from layer 1 to layer 2 when it thickens.
    for (auto* m : {&candyModel, &chocolateModel, &chocolate2Model, &coneModel})
      board->items.allItems.push_back(&board->OwnItemModel(*m));
    bead = const_cast<ItemModel*>(&board->Bead(BeadColor::Blue));
    board->Put(board->SlotAt({0, 0}), board->OwnItemModel(candyModel));
    board->Put(board->SlotAt({2, 2}), board->OwnItemModel(chocolateModel));
    // Attached to the chocolate item so the name of its thickening animation can be read back.
    chocolateView.AttachTo(*board->StackAt({2, 2})->Items().front());
    board->Put(board->SlotAt({2, 0}), board->OwnItemModel(coneModel));
  }
  void Start() {
    Plain().OnRegionChange(nullptr);
    Chocolate().OnRegionChange(nullptr);
  }
  CottonCandySystem& Plain() { return board->System<CottonCandySystem>(); }
  ChocolateCottonCandySystem& Chocolate() { return board->System<ChocolateCottonCandySystem>(); }
  void Frame() {
    // Both kinds are updated before EndFrame, so they judge the same taps and hits.
    Plain().Update(0.02f);
    Chocolate().Update(0.02f);
    board->EndFrame();
  }
  // A move; `hit` starts being hit during its cascade; then the board settles.
  void Move(Int2 hit = {-1, -1}) {
    // An empty stack will do, as the tap just has to be listed for the frame to count as a move.
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    Frame();
    // The default of -1 stands for a move without a hit.
    if (hit.x >= 0)
      board->Frame<HitData>().ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(
          board->StackAt(hit)->Items().front(), HitCause::ExplosiveItem, HitType::Direct, nullptr));
    Frame();
    // Thirty stable frames count as a settled board, and the growth takes place in the frame that
    // follows.
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    Frame();
    // Back to zero so that the next move starts on an unsettled board and does not grow in its
    // first frame.
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  bool Holds(Int2 coord, ItemType type) {
    const auto& stack = board->StackAt(coord);
    return stack && stack->HasItemOfType(type);
  }

  static ItemModel Candy(ItemType type, int layer) {
    ItemModel m = test::Plain(type, layer);
    m.acceptsSideHit = m.acceptsDirectHit = true;
    return m;
  }
  ItemModel candyModel = Candy(ItemType::CottonCandy, 1);
  ItemModel chocolateModel = Candy(ItemType::ChocolateCottonCandy, 1);
  ItemModel chocolate2Model = Candy(ItemType::ChocolateCottonCandy, 2);
  ItemModel coneModel = Candy(ItemType::CottonCandyCone, 1);
  std::unique_ptr<ExplosionTestBoard> board;
  ItemModel* bead = nullptr;
  testing::RecordedView chocolateView;
};

TEST_F(CottonCandySystemTest, APlainPieceCoversACoverableBeadBeforeAnEmptyCellAndChocolateThickensFirst) {
  // Coverability is cleared for all three colours and then given back to blue. The other two blue
  // cells of the layout now hold candy, so (0, 1) is the one bead left that may be covered.
  for (BeadColor color : {BeadColor::Blue, BeadColor::Red, BeadColor::Green})
    const_cast<ItemModel&>(board->Bead(color)).canCoverByCottonCandy = false;
  const_cast<ItemModel&>(board->Bead(BeadColor::Blue)).canCoverByCottonCandy = true;  // the bead on (0, 1)
  Start();
  // Held weakly: the new item may take the freed bead's address, so addresses alone do not tell them apart.
  const std::weak_ptr<Item> coveredBead = board->StackAt({0, 1})->Items().front();
  Move();
  EXPECT_TRUE(Holds({0, 1}, ItemType::CottonCandy)) << "Top, coverable, wins over the empty Right";
  EXPECT_FALSE(Holds({1, 0}, ItemType::CottonCandy));
  EXPECT_NE(board->StackAt({0, 1})->Items().front(), coveredBead.lock()) << "the bead is gone without a hit";
  EXPECT_TRUE(board->Frame<HitData>().ItemsStartedBeingHit.empty());
  // The starting piece on (0, 0) and the new one on (0, 1); the chocolate on (2, 2) is not counted
  // here.
  EXPECT_EQ(board->Session<MechanicsData>().CottonCandySlots.size(), 2u);

  EXPECT_EQ(board->StackAt({2, 2})->Items().front()->Layer(), 2) << "chocolate thickens";
  EXPECT_EQ(chocolateView.player.played, (std::vector<std::string>{"transition_1_to_2@0"}));
}

TEST_F(CottonCandySystemTest, AMoveThatHitsOnlyAConeStopsBothKinds) {
  Start();
  // The cone on (2, 0) belongs to neither kind, yet a hit on it holds back both: nothing spreads
  // to (1, 0) and the chocolate stays at layer 1.
  Move({2, 0});
  EXPECT_FALSE(Holds({1, 0}, ItemType::CottonCandy));
  EXPECT_EQ(board->StackAt({2, 2})->Items().front()->Layer(), 1);
}

TEST_F(CottonCandySystemTest, AMoveThatHitsCottonCandyStopsOnlyThatKind) {
  for (BeadColor color : {BeadColor::Blue, BeadColor::Red, BeadColor::Green})
    const_cast<ItemModel&>(board->Bead(color)).canCoverByCottonCandy = false;
  Start();
  Move({0, 0});
  EXPECT_FALSE(Holds({1, 0}, ItemType::CottonCandy)) << "the plain kind was hit";
  EXPECT_EQ(board->StackAt({2, 2})->Items().front()->Layer(), 2) << "chocolate still thickens";
  // The hit counted against the previous move alone, so a move without one lets the plain piece
  // grow again.
  Move();
  EXPECT_TRUE(Holds({1, 0}, ItemType::CottonCandy)) << "only the empty cell is left to grow on";
}

}  // namespace
}  // namespace tilvane::board
