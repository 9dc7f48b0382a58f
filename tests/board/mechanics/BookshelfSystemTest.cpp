/*
 * Checks how BookshelfSystem loses layers to hits and, with the last one, throws its books onto
 * board cells. The fixture fills the board with replaceable beads, sets the shelf among them and
 * starts the system with the books listed in the region data. Hit runs the system for one frame
 * and then the hit queue, to catch the hit the shelf asks for on itself. The presentation holds
 * the books in flight, so a test can look at the reserved cells first and then call LandAll to
 * have the beads replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <unordered_set>
#include <string>
#include <vector>

#include "board/mechanics/BookshelfSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BookshelfPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// Holds every book's flight until the test lands it; the shelf's look and the books' skins go through the real
// handler onto recorded views.
class HeldBookshelfPresentation final : public board_view::BookshelfPresentationHandler {
 public:
  void MoveBookFromShelfToSlot(Item&, Slot& target, BeadColor color, std::function<void()> onComplete) override {
    thrown.push_back({target.Coord, color});
    flights.push_back(std::move(onComplete));
  }
  void SetupBookSkin(Item& item) override { skins.push_back(GetColor(item)); }
  void LandAll() {
    // The list is emptied before a callback runs, so a landing that starts another flight adds to
    // a fresh list and not to the one being walked.
    auto landing = std::move(flights);
    flights.clear();
    for (auto& land : landing) land();
  }
  std::vector<std::pair<Int2, BeadColor>> thrown;
  std::vector<std::function<void()>> flights;
  std::vector<std::string> skins;
};

// A 4x4 board of replaceable beads with a two-layer bookshelf on (0,0) holding a yellow book for anywhere, a red
// one aimed at (1,1) and a blue one aimed at (2,2).
class BookshelfSystemTest : public tilvane::testing::HarnessTest {
 protected:
  BookshelfSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"....", "....", "....", "...."},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::IBookshelfPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<BookshelfSystem>().AsSingle();
                                                 });
    ItemModel shelf = test::Plain(ItemType::Bookshelf, 2);
    shelf.ignoreLayer = true;
    shelf.acceptsDirectHit = shelf.acceptsSideHit = shelf.acceptsMechanicHit = true;
    for (BeadColor color : {BeadColor::Yellow, BeadColor::Red, BeadColor::Blue}) {
      ItemModel book = test::Plain(ItemType::Book);
      book.color = color;
      // The three book models differ only in colour, so the colour's number is added to keep their
      // names distinct.
      book.name += std::to_string(static_cast<int>(color));
      board->items.allItems.push_back(&board->OwnItemModel(book));
    }
    ItemModel bead = test::Bead(BeadColor::Green, ItemType::GreenBead);
    bead.canReplaceByOtherItems = true;
    const ItemModel& replaceable = board->OwnItemModel(bead);
    for (Slot* slot : board->Slots().GetAllSlots()) board->Put(*slot, replaceable);
    // Placed after the loop, over the bead that (0,0) was given there.
    board->Put(board->SlotAt({0, 0}), board->OwnItemModel(shelf));
    bookshelf = board->StackAt({0, 0})->GetItem(ItemType::Bookshelf)->shared_from_this();
    view.AttachTo(*bookshelf);
    Region region;
    region.index = 0;
    // The region lists the whole board, so what limits the targets in the tests is the shelf's own
    // cell and the locks they set.
    for (Slot* slot : board->Slots().GetAllSlots()) region.slotsCoord.push_back(slot->Coord);
    region.bookshelfData = {BookshelfData{
        {0, 0}, {{Int2::invalid, BeadColor::Yellow}, {{1, 1}, BeadColor::Red}, {{2, 2}, BeadColor::Blue}}}};
    board->level.regions = {region};
    System().OnBoardCreationComplete();
    // Passes the level's stored region and not the local copy, so the pointer is still good after
    // the constructor returns.
    System().OnRegionChange(&board->level.regions[0]);
  }
  BookshelfSystem& System() { return board->System<BookshelfSystem>(); }
  // One hit on the shelf; returns the stacks given this system's own hit, passed on by the queue next step.
  std::set<ItemStack*> Hit(HitCause cause, HitType type) {
    board->Frame<HitData>().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(bookshelf, cause, type, nullptr));
    // The hit the system asks for here is kept by the queue across EndFrame and shows up in the
    // next frame's data, which has to be read before that frame ends too.
    System().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    std::set<ItemStack*> hit;
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToHit) hit.insert(stack.get());
    board->EndFrame();
    return hit;
  }
  Item* BookOn(Int2 c) { return board->StackAt(c) ? board->StackAt(c)->GetItem(ItemType::Book) : nullptr; }

  // Declared before board, so the container never outlives the instance bound into it.
  HeldBookshelfPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> bookshelf;
  RecordedView view;
};

TEST_F(BookshelfSystemTest, MatchesAreIgnoredOtherHitsTakeALayerAndTheLastThrowsEveryBook) {
  // Drops whatever setting up the shelf has played, so that only the hits' own animations are
  // compared.
  view.player.played.clear();
  EXPECT_TRUE(Hit(HitCause::Match, HitType::Side).empty());
  EXPECT_EQ(bookshelf->Layer(), 2);
  EXPECT_TRUE(view.player.played.empty());

  EXPECT_TRUE(Hit(HitCause::ExplosiveItem, HitType::Direct).empty());
  EXPECT_EQ(bookshelf->Layer(), 1);
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_2_to_1@0", "idle_1@0"}));
  EXPECT_TRUE(presentation.thrown.empty());

  // Takes away the red book's aimed cell just before the last layer goes, so that book has to be
  // sent elsewhere.
  board->SlotAt({1, 1}).LockState.LockBy(LockCause::Hit);
  const std::set<ItemStack*> finished = Hit(HitCause::Booster, HitType::Direct);
  EXPECT_TRUE(finished.contains(bookshelf->Parent())) << "its own hit destroys the shelf";
  ASSERT_EQ(presentation.thrown.size(), 3u) << "all books at once";
  std::unordered_set<Int2> targets;
  for (const auto& [target, color] : presentation.thrown) {
    targets.insert(target);
    EXPECT_NE(target, (Int2{0, 0}));
    EXPECT_NE(target, (Int2{1, 1})) << "a locked cell is not a target";
    // A cell is reserved from the throw until the landing, which keeps it for its book while the
    // flight lasts.
    EXPECT_TRUE(board->SlotAt(target).IsLockedBy(LockCause::Bookshelf));
  }
  EXPECT_EQ(targets.size(), 3u) << "no two books share a cell";
  // Blue is last in the list yet still gets its aimed cell, so neither the yellow book nor the
  // redirected red one may take (2,2).
  EXPECT_EQ(presentation.thrown[2], (std::pair<Int2, BeadColor>{{2, 2}, BeadColor::Blue}));

  board->SlotAt({1, 1}).LockState.Release();
  presentation.LandAll();
  EXPECT_EQ(presentation.skins, (std::vector<std::string>{"Yellow", "Red", "Blue"}));
  for (const auto& [target, color] : presentation.thrown) {
    // Stops the test when no book has landed, because the next line dereferences the result.
    ASSERT_TRUE(BookOn(target)) << target.ToString();
    EXPECT_EQ(BookOn(target)->Model()->color, color);
    EXPECT_EQ(board->StackAt(target)->GetItem(ItemType::GreenBead), nullptr) << "the book replaced the bead";
    // Landing must also take off the Bookshelf lock checked above.
    EXPECT_TRUE(board->SlotAt(target).IsFullyFree());
  }

  presentation.thrown.clear();
  // The shelf is still on this board because nothing here carries out its destruction, so a
  // further hit does reach the system.
  Hit(HitCause::ExplosiveItem, HitType::Direct);
  EXPECT_TRUE(presentation.thrown.empty()) << "an emptied shelf throws nothing more";
}

TEST_F(BookshelfSystemTest, ABookWithNowhereToLandIsDropped) {
  // With one layer left, a single hit throws the books.
  bookshelf->SetLayer(1);
  // Leaves (2,2) as the only free cell besides the shelf's own.
  for (Slot* slot : board->Slots().GetAllSlots())
    if (slot->Coord != Int2{2, 2} && slot->Coord != Int2{0, 0}) slot->LockState.LockBy(LockCause::Hit);
  // The shelf asks for its own destruction even when some books find no place.
  EXPECT_FALSE(Hit(HitCause::ExplosiveItem, HitType::Direct).empty());
  // Three books compete for one cell, so one flies and two are dropped.
  ASSERT_EQ(presentation.thrown.size(), 1u);
  EXPECT_EQ(presentation.thrown[0].first, (Int2{2, 2}));
}

}  // namespace
}  // namespace tilvane::board
