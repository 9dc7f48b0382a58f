/*
 * Follows a throw from a finished item to its landing, with the real presentation running on the
 * harness clock. Finished lists the item for one frame, upon which the system chooses its targets
 * and locks them together with the thrower's cell. RunFor then carries the flight past its end,
 * when the new pieces appear and the locks go. The thrower itself is removed by a mechanic hit,
 * which MechanicHits reads one activation later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/mechanics/CannedFishSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CannedFishPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Length of a flight in seconds. The tests stop at fractions of it: 0.8 of it is 0.4 s, still in
// the air, and 1.2 of it is 0.6 s, safely landed.
constexpr float Throw = 0.5f;

// A 4x4 board of replaceable beads with a canned-fish box on (0,3); the real presentation times the throws.
class CannedFishSystemTest : public tilvane::testing::HarnessTest {
 protected:
  CannedFishSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"....", "....", "....", "...."},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<board_view::CannedFishPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<CannedFishSystem>().AsSingle();
                                                 });
    board->presentation.cannedFishMovementDuration = Throw;
    // The order matters: the models are later picked by their distance from the end of allItems,
    // where size() - 3 is the box, size() - 2 the pack and size() - 1 the fish.
    for (ItemType type : {ItemType::CannedFishBox, ItemType::CannedFishPack, ItemType::CannedFish}) {
      ItemModel model = test::Plain(type);
      // Box and pack throw something when they are finished, so their destruction is left to the
      // system; a fish throws nothing further.
      model.hasManualDestruction = type != ItemType::CannedFish;
      model.acceptsDirectHit = model.acceptsMechanicHit = true;
      board->items.allItems.push_back(&board->OwnItemModel(model));
    }
    ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    // Without this flag the beads would not count as cells that a pack or a fish may land on.
    bead.canReplaceByOtherItems = true;
    const ItemModel& replaceable = board->OwnItemModel(bead);
    for (Slot* slot : board->Slots().GetAllSlots()) board->Put(*slot, replaceable);
    // The box replaces the bead that the loop has just put on (0,3).
    board->Put(board->SlotAt({0, 3}), *board->items.allItems[board->items.allItems.size() - 3]);
    box = ItemOn({0, 3}, ItemType::CannedFishBox);
  }
  CannedFishSystem& System() { return board->System<CannedFishSystem>(); }
  // Returns null both for a cell without a stack and for a stack without such an item. The shared
  // pointer lets a test go on using an item that has left the board.
  std::shared_ptr<Item> ItemOn(Int2 c, ItemType type) {
    const auto& stack = board->StackAt(c);
    Item* item = stack ? stack->GetItem(type) : nullptr;
    return item ? item->shared_from_this() : nullptr;
  }
  void Finished(const std::shared_ptr<Item>& item) {
    board->Frame<HitData>().ItemsToDestroyManually.emplace_back(item);
    System().Update(0.02f);
    board->EndFrame();
  }
  std::vector<Int2> LockedCells() {
    std::vector<Int2> cells;
    for (Slot* slot : board->Slots().GetAllSlots())
      if (slot->IsLockedBy(LockCause::CannedFish)) cells.push_back(slot->Coord);
    return cells;
  }
  // The hits must be collected before EndFrame closes the frame they belong to. The raw pointers
  // serve only to compare identity.
  std::set<ItemStack*> MechanicHits() {
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    std::set<ItemStack*> hit;
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToHit) hit.insert(stack.get());
    board->EndFrame();
    return hit;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> box;
};

TEST_F(CannedFishSystemTest, AFinishedBoxThrowsTwoPacksOverReplaceableCellsAndGoesWhenTheyLand) {
  Finished(box);
  const std::vector<Int2> locked = LockedCells();
  ASSERT_EQ(locked.size(), 5u) << "the box and two two-cell targets";
  std::vector<Int2> tops;
  // Picks the upper cell of each two-cell target: the cell below is locked too, and the cell above
  // is not itself an upper cell. If two targets fill a column and are visited from the top, y = 3
  // is taken, 2 is skipped as its lower half, and 1 is taken.
  for (Int2 c : locked)
    if (c != Int2{0, 3} && std::find(locked.begin(), locked.end(), Int2{c.x, c.y - 1}) != locked.end() &&
        std::find(tops.begin(), tops.end(), Int2{c.x, c.y + 1}) == tops.end())
      tops.push_back(c);
  ASSERT_EQ(tops.size(), 2u);

  // The box is listed again while its packs are in flight; a second opening would lock further
  // cells.
  Finished(box);
  EXPECT_EQ(LockedCells().size(), 5u) << "a box listed twice opens once";

  harness.RunFor(Throw * 0.8);
  EXPECT_FALSE(ItemOn(tops[0], ItemType::CannedFishPack)) << "still in flight";
  harness.RunFor(Throw * 0.4);
  for (Int2 top : tops) {
    EXPECT_TRUE(ItemOn(top, ItemType::CannedFishPack)) << top.ToString();
    // A cleared cell may have no stack or keep an empty one; both count as cleared.
    const auto& lower = board->StackAt({top.x, top.y - 1});
    EXPECT_TRUE(!lower || !lower->HasAnyItem()) << "the lower cell was cleared for the pack";
  }
  EXPECT_TRUE(LockedCells().empty());
  EXPECT_TRUE(MechanicHits().contains(box->Parent())) << "the box goes by its own hit";
}

TEST_F(CannedFishSystemTest, NoPackIsThrownOntoAPieceStillFalling) {
  // Everything falls but the last column: a pack there would sit in a stack that never lands.
  for (Slot* slot : board->Slots().GetAllSlots())
    if (slot->Coord.x != 3 && slot->CurrentItemStack && !slot->CurrentItemStack->GetItem(ItemType::CannedFishBox))
      slot->CurrentItemStack->GravityData.SetGravityState(GravityState::Falling);
  Finished(box);
  for (Int2 c : LockedCells()) {
    if (c == Int2{0, 3}) continue;
    EXPECT_EQ(c.x, 3) << c.ToString() << " holds a falling piece";
  }
  harness.RunFor(Throw * 1.2);
  int packs = 0;
  for (Slot* slot : board->Slots().GetAllSlots()) {
    if (!ItemOn(slot->Coord, ItemType::CannedFishPack)) continue;
    ++packs;
    EXPECT_NE(slot->CurrentItemStack->GravityData.GravityState(), GravityState::Falling) << slot->Coord.ToString();
  }
  // One pack is all that can be relied on: column 3 has four cells, and a first target on y = 1
  // and 2 leaves two single cells that are not adjacent.
  EXPECT_GE(packs, 1);
}

TEST_F(CannedFishSystemTest, APackThrowsTwoFishAndOneWithNowhereToGoIsDropped) {
  // Locked cells cannot be chosen as targets, which leaves (2,2) as the only landing place for two
  // fish.
  for (Slot* slot : board->Slots().GetAllSlots())
    if (slot->Coord != Int2{2, 2} && slot->Coord != Int2{0, 3}) slot->LockState.LockBy(LockCause::CannedFish);
  // size() - 2 is the pack, which takes the place of the box.
  board->Put(board->SlotAt({0, 3}), *board->items.allItems[board->items.allItems.size() - 2]);
  const std::shared_ptr<Item> pack = ItemOn({0, 3}, ItemType::CannedFishPack);
  ASSERT_TRUE(pack);
  Finished(pack);
  harness.RunFor(Throw * 1.2);
  EXPECT_TRUE(ItemOn({2, 2}, ItemType::CannedFish)) << "the one free cell";
  // The pack still gets its hit although one of its fish had no target.
  EXPECT_TRUE(MechanicHits().contains(pack->Parent()));
}

}  // namespace
}  // namespace tilvane::board
