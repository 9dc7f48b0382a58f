/*
 * Checks how hits on a blanket's pieces wear down its stitches and how the blanket is lifted once
 * none is left. The fixture lays the pieces, describes the stitches in the level's region data and
 * then lets BlanketSystem build its chunks from both. Hit sends one recorded hit through one
 * Update, and StitchLayers reads back what still holds. Lifting takes time, so the second test
 * runs the harness clock and follows the order through the recording presentation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/BlanketSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BlanketPresentationHandler.h"
#include "board_view/ItemBorderPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class RecordedBlanketPresentation final : public board_view::BlanketPresentationHandler {
 public:
  // Records the piece's cell at the moment of the call, because the pieces are gone from the board
  // once the lifting is over.
  void PlayDestructionAnimation(Item& piece) override { lifted.push_back(piece.Parent()->ParentSlot()->Coord); }
  std::vector<Int2> lifted;
};

constexpr float PieceDelay = 0.1f;
constexpr float PieceDuration = 0.05f;

// A 4x4 board of beads under a 2x2 blanket on (1,1)-(2,2): the piece on (1,2) is stitched on its Top with two
// layers, the piece on (2,1) on its Right with one; a second, one-piece blanket on (0,0) is stitched on its Top.
class BlanketSystemTest : public tilvane::testing::HarnessTest {
 protected:
  BlanketSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgrb", "r..g", "g..r", ".bgb"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::IBlanketPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<board_view::ItemBorderPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<BlanketSystem>().AsSingle();
                                                 });
    board->presentation.blanketBorderDestructionDelay = PieceDelay;
    board->presentation.blanketBorderDestructionDuration = PieceDuration;
    ItemModel model = test::Plain(ItemType::Blanket);
    model.ignoreLayer = true;
    model.acceptsDirectHit = model.acceptsSideHit = model.acceptsFullHit = true;
    const ItemModel& piece = board->OwnItemModel(model);
    // One model serves the five pieces. Four of them touch and form one blanket; (0,0) meets (1,1)
    // only at a corner, so it stays a blanket of its own.
    for (Int2 c : {Int2{1, 1}, Int2{2, 1}, Int2{1, 2}, Int2{2, 2}, Int2{0, 0}}) board->Put(board->SlotAt(c), piece);
    Region region;
    region.blanketData = {{{1, 2}, {{Side::Top, 2}}}, {{2, 1}, {{Side::Right, 1}}}, {{0, 0}, {{Side::Top, 1}}}};
    board->level.regions.push_back(region);
    // Needs both the pieces and the region's stitches in place, since the chunks are there to be
    // read straight after it.
    System().OnBoardCreationComplete();
  }
  BlanketSystem& System() { return board->System<BlanketSystem>(); }
  std::shared_ptr<Item> PieceAt(Int2 c) {
    const auto& stack = board->StackAt(c);
    Item* item = stack ? stack->GetItem(ItemType::Blanket) : nullptr;
    // Gives null for a cell with no stack or no blanket piece, which is how the tests see that a
    // piece has gone.
    return item ? item->shared_from_this() : nullptr;
  }
  std::shared_ptr<Item> BeadAt(Int2 c) { return board->StackAt(c)->GetColoredItem()->shared_from_this(); }
  // The causing item tells the system which side a match came from; hits by boosters and
  // explosions pass null.
  void Hit(Int2 piece, HitCause cause, HitType type, std::shared_ptr<Item> causeItem) {
    board->Frame<HitData>().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(PieceAt(piece), cause, type, std::move(causeItem)));
    System().Update(0.02f);
    board->EndFrame();
  }
  // The layers of the stitches still holding the pieces on (1,2), (2,1) and (0,0); 0 for none.
  std::vector<std::int32_t> StitchLayers() {
    std::vector<std::int32_t> layers;
    for (Int2 c : {Int2{1, 2}, Int2{2, 1}, Int2{0, 0}}) {
      std::int32_t layer = 0;
      for (const auto& chunk : System().Chunks())
        for (const auto& stitch : chunk->Stitches)
          if (stitch->Item == PieceAt(c)) layer = stitch->Data.layer;
      layers.push_back(layer);
    }
    return layers;
  }

  // Declared before board, so it outlives the container that is given this instance.
  RecordedBlanketPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
};

TEST_F(BlanketSystemTest, MatchesUnpickOnlyTheStitchOnTheirSideOthersTheFirstStitch) {
  ASSERT_EQ(System().Chunks().size(), 2u);
  EXPECT_EQ(System().Chunks()[0]->Pieces.size() + System().Chunks()[1]->Pieces.size(), 5u);
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{2, 1, 1}));

  // The bead on (0,2) lies to the left of (1,2), whose only stitch is on its Top, so the match
  // finds nothing to thin.
  Hit({1, 2}, HitCause::Match, HitType::Side, BeadAt({0, 2}));
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{2, 1, 1})) << "a match on the unstitched left side";
  Hit({1, 2}, HitCause::Match, HitType::Side, BeadAt({1, 3}));
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{1, 1, 1})) << "a match above thins the top stitch";
  Hit({2, 2}, HitCause::ExplosiveItem, HitType::Direct, nullptr);
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{1, 1, 1})) << "a piece without stitches gets nothing";
  Hit({1, 2}, HitCause::ExplosiveItem, HitType::Direct, nullptr);
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{0, 1, 1})) << "an explosion unpicks whatever the side";
  // The stitch on (2,1) still holds the large blanket, so no chunk goes although (1,2) has lost
  // its stitch.
  EXPECT_EQ(System().Chunks().size(), 2u);
}

TEST_F(BlanketSystemTest, TheLastStitchLiftsOnlyItsBlanketLowestRowFirst) {
  Hit({1, 2}, HitCause::Booster, HitType::Direct, nullptr);
  // A full hit takes the stitch's last layer even though its bead is on the unstitched left side,
  // unlike the Side hit from the same bead in the test above.
  Hit({1, 2}, HitCause::Match, HitType::FullHit, BeadAt({0, 2}));
  // The bead on (3,1) is to the right of (2,1), the side of its stitch. This removes the large
  // blanket's last stitch and releases its chunk at once.
  Hit({2, 1}, HitCause::Match, HitType::Side, BeadAt({3, 1}));
  ASSERT_EQ(System().Chunks().size(), 1u) << "the other blanket stays";
  EXPECT_EQ(StitchLayers(), (std::vector<std::int32_t>{0, 0, 1}));

  // At 0.15 s one piece has been lifted; by 0.45 s the other three have followed, row by row from
  // the bottom and left to right within a row.
  harness.RunFor(PieceDelay * 1.5);
  EXPECT_EQ(presentation.lifted, (std::vector<Int2>{{1, 1}}));
  harness.RunFor(PieceDelay * 3);
  EXPECT_EQ(presentation.lifted, (std::vector<Int2>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  // The extra 0.1 s lets the last piece's destruction time run out before the cells are checked
  // for being empty.
  harness.RunFor(PieceDuration * 2);
  for (Int2 c : {Int2{1, 1}, Int2{2, 1}, Int2{1, 2}, Int2{2, 2}}) EXPECT_EQ(PieceAt(c), nullptr);
  EXPECT_NE(PieceAt({0, 0}), nullptr);
}

}  // namespace
}  // namespace tilvane::board
