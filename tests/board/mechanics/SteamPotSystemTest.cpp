/*
 * Checks how a steam pot spreads steam to the eight cells around it. Each spread needs a move
 * followed by a settled board, which MoveAndSettle plays out in two updates. A spread first covers
 * a bare neighbour and, when there is none, thickens a thin one; a pot down to one layer spreads
 * nothing. Steam and SteamOn set and read the steam's layer on a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/SteamPotSystem.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/model/entities/Tile.h"
#include "board/testing/ExplosionTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// A 3x3 board of beads with a two-layer steam pot in the middle.
class SteamPotSystemTest : public tilvane::testing::HarnessTest {
 protected:
  SteamPotSystemTest() {
    // The dot in the middle row is the cell where the pot is put.
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgr", "r.b", "gbr"},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<SteamPotSystem>().AsSingle();
                                                 });
    for (int layer : {1, 2}) {
      // Indexed by layer minus one: thin steam at 0, thick steam at 1.
      steam[layer - 1] = &board->OwnTileModel(test::TileOf(TileType::Steam, layer));
      board->items.allTiles.push_back(steam[layer - 1]);
    }
    board->Put(board->SlotAt({1, 1}), board->OwnItemModel(test::Plain(ItemType::SteamPot, 2)));
    pot = board->StackAt({1, 1})->GetItem(ItemType::SteamPot);
    System().OnRegionChange(nullptr);
  }
  SteamPotSystem& System() { return board->System<SteamPotSystem>(); }
  void Steam(Int2 coord, int layer) { board->SlotAt(coord).AddTile(*steam[layer - 1]); }
  int SteamOn(Int2 coord) {
    Tile* tile = board->SlotAt(coord).GetTile(TileType::Steam);
    // Zero stands for a cell without steam, so bare, thin and thick compare as 0, 1 and 2.
    return tile ? tile->Layer() : 0;
  }
  // A move, then the board settles.
  void MoveAndSettle() {
    // The first update sees the tap while the board is unsettled and the second sees 30 stable
    // frames. Stability then returns to zero, so the next move starts unsettled again.
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // The sides run from the right through the top, left and bottom to the bottom right, the order
  // the tests expect the pot to follow.
  static constexpr Int2 Around[] = {{2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}};

  std::unique_ptr<ExplosionTestBoard> board;
  const TileModel* steam[2] = {};
  Item* pot = nullptr;
};

TEST_F(SteamPotSystemTest, ABareNeighbourIsCoveredFirstInSideOrder) {
  Steam({2, 1}, 2);  // right
  MoveAndSettle();
  EXPECT_EQ(SteamOn({2, 2}), 1) << "top right, the first bare side";
  for (Int2 c : {Int2{1, 2}, Int2{0, 1}}) EXPECT_EQ(SteamOn(c), 0);
  EXPECT_EQ(SteamOn({2, 1}), 2);
}

TEST_F(SteamPotSystemTest, WithNoBareNeighbourTheFirstThinSteamIsThickened) {
  for (Int2 c : Around) Steam(c, 2);
  for (Int2 c : {Int2{0, 1}, Int2{1, 0}}) {
    // The thick tile is removed before a thin one is added, so the cell holds a single steam tile
    // of layer 1.
    board->SlotAt(c).RemoveTile(board->SlotAt(c).GetTile(TileType::Steam));
    Steam(c, 1);
  }
  MoveAndSettle();
  EXPECT_EQ(SteamOn({0, 1}), 2) << "left comes before bottom";
  EXPECT_EQ(SteamOn({1, 0}), 1);
  MoveAndSettle();
  EXPECT_EQ(SteamOn({1, 0}), 2);
  // With each neighbour at layer 2, a further move must change nothing.
  MoveAndSettle();
  for (Int2 c : Around) EXPECT_EQ(SteamOn(c), 2) << "thick steam all round: nothing more";
}

TEST_F(SteamPotSystemTest, SpreadsOnceASettledMoveAndNeverWithOneLayer) {
  // This move gets its update but no settling, so it is still pending when the next one arrives.
  board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
  System().Update(0.02f);
  board->EndFrame();
  MoveAndSettle();
  int covered = 0;
  for (Int2 c : Around) covered += SteamOn(c) > 0;
  EXPECT_EQ(covered, 1) << "two moves before the board settled spread once";

  pot->SetLayer(1);
  MoveAndSettle();
  covered = 0;
  for (Int2 c : Around) covered += SteamOn(c) > 0;
  // Seven neighbours are still bare, so a spread here would have raised the count to two.
  EXPECT_EQ(covered, 1);
}

}  // namespace
}  // namespace tilvane::board
