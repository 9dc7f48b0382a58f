/*
 * Checks how hits pull a wool along its strand to the basket, how the basket counts the wools tied
 * to it, and how strand pieces and animations are named. Frame delivers hits together with a
 * stability value: hits add up on a moving board, and a stable one starts the turn. The rolling
 * runs on the harness clock, and the hits it asks for become visible once Requests has stepped
 * both hit systems. Frame does not end the frame itself, so a test has to call EndFrame before it
 * expects old requests to be gone.
 */
#include "board/mechanics/WoolSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/WoolController.h"
#include "board_view/WoolPathObjectController.h"
#include "board_view/WoolPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

constexpr float MoveDuration = 0.2f;

// A 6x5 board of beads: a red wool on (2,2) whose strand runs over (2,3) and (3,3) to the basket on (4,3), and a
// green wool on (4,1) tied to the same basket over (4,2).
class WoolSystemTest : public tilvane::testing::HarnessTest {
 protected:
  WoolSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(
        std::vector<std::string_view>{"gygygy", "ygygyg", "gygygy", "ygygyg", "gygygy"}, [](di::DiContainer& c) {
          c.BindInterfacesAndSelfTo<board_view::WoolPresentationHandler>().AsSingle();
          c.BindInterfacesAndSelfTo<WoolSystem>().AsSingle();
        });
    board->presentation.woolItemMovementAnimation.Duration = MoveDuration;
    ItemModel wool = test::Plain(ItemType::Wool);
    // Direct and side hits are both accepted; the Frame helper below sends side hits.
    wool.ignoreLayer = wool.acceptsDirectHit = wool.acceptsSideHit = true;
    wool.color = BeadColor::Red;
    redModel = &board->OwnItemModel(wool);
    wool.color = BeadColor::Green;
    greenModel = &board->OwnItemModel(wool);
    ItemModel basket = test::Plain(ItemType::WoolBasket);
    basket.ignoreLayer = true;
    basketModel = &board->OwnItemModel(basket);
    board->Put(board->SlotAt({2, 2}), *redModel);
    board->Put(board->SlotAt({4, 1}), *greenModel);
    board->Put(board->SlotAt({4, 3}), *basketModel);
    red = board->StackAt({2, 2})->Items().front();
    green = board->StackAt({4, 1})->Items().front();
    basketItem = board->StackAt({4, 3})->Items().front();
    // The views come before the region change, since the basket's strand animations are played
    // while the wools are being set up.
    redView.AttachTo(*red);
    basketView.AttachTo(*basketItem);
    Region region;
    for (Slot* slot : board->Slots().GetAllSlots()) region.slotsCoord.push_back(slot->Coord);
    // A record names the wool's cell, the basket's cell and the cells between them. Neither end is
    // repeated in the path, so the red wool has two cells to roll over and the green one has one.
    region.woolsData = {{{2, 2}, {4, 3}, {{2, 3}, {3, 3}}},
                        {{4, 1}, {4, 3}, {{4, 2}}},
                        {{0, 0}, {4, 3}, {{0, 1}}}};  // no wool there: ignored
    board->level.regions = {region};
    System().OnBoardCreationComplete();
    // Points into the level, as the local region does not outlive the constructor.
    System().OnRegionChange(&board->level.regions[0]);
  }
  WoolSystem& System() { return board->System<WoolSystem>(); }
  void Frame(std::vector<std::shared_ptr<Item>> hits, int stability) {
    for (auto& item : hits)
      board->Frame<HitData>().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(item, HitCause::None, HitType::Side, nullptr));
    board->Session<SessionStabilityData>().StabilityFrames = stability;
    System().Update(0.02f);
  }
  // The requests the wool and the basket made, gathered as the hit systems pass them on.
  HitData& Requests() {
    // Both systems are stepped because full hits on the swept cells and hits on the wool or basket
    // travel by different ones. The result is the live data of the current frame and must be read
    // before EndFrame.
    board->System<GeneralHitActivationSystem>().Update(0.02f);
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    return board->Frame<HitData>();
  }

  std::unique_ptr<ExplosionTestBoard> board;
  const ItemModel* redModel = nullptr;
  const ItemModel* greenModel = nullptr;
  const ItemModel* basketModel = nullptr;
  std::shared_ptr<Item> red, green, basketItem;
  RecordedView redView, basketView;
};

TEST_F(WoolSystemTest, HitsGatheredWhileTheBoardMovesPullTheWoolAlongItsPathInOneTurnThenItIsCollected) {
  ASSERT_EQ(System().Wools().size(), 2u) << "the record without a wool is ignored";
  ASSERT_NE(System().BasketOf(*basketItem), nullptr);
  EXPECT_EQ(System().BasketOf(*basketItem)->TotalWools, 2);
  EXPECT_EQ(basketView.player.played, (std::vector<std::string>{"basket strand red@2", "basket strand green@1"}));
  // Cleared so that the later comparison sees only what the basket plays when a wool is collected.
  basketView.player.played.clear();

  for (int i = 0; i < 2; ++i) {
    Frame({red}, 0);
    board->EndFrame();
  }
  // The hits are stored on the wool while it stays where it is; three are needed in all, two for
  // the path cells and one for the basket.
  EXPECT_EQ(System().Wools()[0]->NumberOfHits, 2);
  EXPECT_EQ(std::count(redView.player.played.begin(), redView.player.played.end(), "hit@1"), 2);
  EXPECT_TRUE(board->StackAt({2, 2})->IsFree()) << "nothing moves while the board does";

  Frame({}, 30);
  // The stack is locked against other moves, and the cell it leaves and the cell it enters are
  // both reserved.
  EXPECT_TRUE(board->StackAt({2, 2})->IsLockedBy(LockCause::WoolMovement));
  EXPECT_TRUE(board->SlotAt({2, 2}).IsLockedBy(LockCause::Wool));
  EXPECT_TRUE(board->SlotAt({2, 3}).IsLockedBy(LockCause::Wool));
  EXPECT_NE(std::find(redView.player.played.begin(), redView.player.played.end(), "moving@2~"),
            redView.player.played.end());
  // Saved now, because after the roll this cell holds the wool's stack and the bead's one could
  // not be looked up any more.
  const std::shared_ptr<ItemStack> firstCellStack = board->StackAt({2, 3});
  Frame({red}, 30);  // a hit while it rolls counts in this turn
  board->EndFrame();

  // The cell is hit at nine tenths of the roll, 0.18 seconds. This stops at 0.17 and the next run
  // reaches 0.19, so the request must fall between them.
  harness.RunFor(MoveDuration * 0.9f - 0.01f);
  EXPECT_TRUE(Requests().ItemStacksToMandatoryFullHit.empty()) << "not yet arrived";
  harness.RunFor(0.02);
  HitData& arrived = Requests();
  EXPECT_EQ(arrived.ItemStacksToMandatoryFullHit, (std::vector<std::shared_ptr<ItemStack>>{firstCellStack}));
  EXPECT_EQ(arrived.TilesToMandatoryFullHit, (std::vector<Slot*>{&board->SlotAt({2, 3})}));
  board->EndFrame();
  // A further 0.02 brings the time to 0.21, past the full 0.2, and only then does the wool change
  // its parent.
  harness.RunFor(MoveDuration * 0.1f);
  EXPECT_EQ(red->Parent(), board->StackAt({2, 3}).get());
  EXPECT_FALSE(board->SlotAt({2, 2}).HasItemStack());
  EXPECT_FALSE(board->SlotAt({2, 2}).IsLockedBy(LockCause::Wool));
  EXPECT_TRUE(board->SlotAt({3, 3}).IsLockedBy(LockCause::Wool)) << "straight on to the next cell";

  // The second hit carries the wool on to (3,3), the last cell of its path.
  harness.RunFor(MoveDuration + 0.01);
  EXPECT_EQ(red->Parent(), board->StackAt({3, 3}).get());
  board->EndFrame();
  // More time than a roll needs is given here, so a wool that went on into the basket's cell would
  // be caught.
  harness.RunFor(MoveDuration + 0.01);
  EXPECT_EQ(red->Parent(), board->StackAt({3, 3}).get()) << "the basket's cell is not rolled into";
  EXPECT_EQ(Requests().MechanicItemStacksToHit, (std::vector<std::shared_ptr<ItemStack>>{board->StackAt({3, 3})}));
  // Used up in the system's own data; removing the wool from the board is left to the hit
  // requested above.
  EXPECT_EQ(red->Layer(), 0);
  EXPECT_EQ(basketView.player.played, (std::vector<std::string>{"spool in red@5"}));
  EXPECT_EQ(System().BasketOf(*basketItem)->RemainingWools, 1);
  EXPECT_FALSE(board->StackAt({3, 3})->IsLockedBy(LockCause::WoolMovement)) << "its turn is over";
  EXPECT_EQ(basketItem->Layer(), 1) << "the green wool is still out";
  board->EndFrame();

  // The green wool needs two hits, one for (4,2) and one for the basket.
  Frame({green, green}, 0);
  board->EndFrame();
  Frame({}, 30);
  // Time for a single roll is enough, as the last hit collects the wool without another one.
  harness.RunFor(MoveDuration + 0.01);
  HitData& last = Requests();
  EXPECT_EQ(last.MechanicItemStacksToHit.size(), 2u) << "the green wool, then its basket";
  // The basket's hit follows the wool's in the same frame, because no wool is left to wait for.
  EXPECT_EQ(last.MechanicItemStacksToHit.back(), board->StackAt({4, 3}));
  EXPECT_EQ(last.TilesToMandatoryFullHit.back(), &board->SlotAt({4, 3}));
  EXPECT_EQ(basketItem->Layer(), 0);
  board->EndFrame();
  Frame({}, 0);
  EXPECT_TRUE(System().Wools().empty()) << "collected wools are dropped on the next frame";
}

TEST_F(WoolSystemTest, AWoolWhoseStackIsLockedKeepsItsHitsForALaterSettledBoard) {
  Frame({red}, 0);
  board->EndFrame();
  // A stack locked for some other reason may not be moved, so the stable frame that follows must
  // leave the hit unspent.
  board->StackAt({2, 2})->Lock(LockCause::Hit);
  Frame({}, 30);
  EXPECT_FALSE(board->SlotAt({2, 3}).IsLockedBy(LockCause::Wool));
  board->StackAt({2, 2})->Unlock();
  // A moving frame comes between, so the wool is picked up on a new stable board and not in the
  // one that passed it over.
  Frame({}, 0);
  Frame({}, 30);
  EXPECT_TRUE(board->SlotAt({2, 3}).IsLockedBy(LockCause::Wool));
  // The turn has begun without a new hit, so it runs on the one stored before the lock.
  EXPECT_EQ(System().Wools()[0]->NumberOfHits, 1);
}

TEST(WoolPresentationTest, StrandPiecesJoinTheSidesOfTheirNeighbours) {
  using board_view::WoolPathObjectController;
  struct Case {
    std::vector<Side> sides;
    const char* name;
  };
  // The name does not follow the order of the sides: Bottom before Right still gives RD, with the
  // horizontal side first. Opposite sides make a straight piece instead of a corner.
  for (const Case& c : {Case{{Side::Bottom, Side::Right}, "strand_corner_RD"},
                        Case{{Side::Left, Side::Right}, "strand_horizontal"},
                        Case{{Side::Left, Side::Top}, "strand_corner_LU"},
                        Case{{Side::Top, Side::Bottom}, "strand_vertical"}})
    EXPECT_EQ(WoolPathObjectController::AnimationNameFor(c.sides), c.name);
  EXPECT_EQ(board_view::WoolController::TailAnimationFor(Side::Left), "strand_horizontal");
  // The tail sits half the given size towards its side, so Bottom with 1.0 gives -0.5. That value
  // is exact in a float and may be compared directly.
  EXPECT_EQ(board_view::WoolController::TailPositionFor(Side::Bottom, 1.0f).y, -0.5f);
  EXPECT_EQ(board_view::WoolPresentationHandler::SpoolFor(BeadColor::Yellow),
            (board_view::BasketAnimation{"spool in yellow", 6}));
  // A colour without a strand animation gives an empty name and not a substitute colour.
  EXPECT_TRUE(board_view::WoolPresentationHandler::StrandFor(BeadColor::Blue).name.empty());
}

}  // namespace
}  // namespace tilvane::board
