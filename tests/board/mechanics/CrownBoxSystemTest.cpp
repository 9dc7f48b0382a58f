/*
 * Follows a crown box through its whole cycle: a finishing hit throws three pins onto the board,
 * each finished pin flies back and fills the box by one, and the third return has the box itself
 * hit. Flights are held by a presentation that keeps their callbacks until LandAll, so the state
 * before and after a landing can be checked separately. Tests report a finished item with
 * Finished, call Step to let the system react and collect the hits it queued, then land the
 * flights.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <unordered_set>
#include <string>
#include <vector>

#include "board/mechanics/CrownBoxSystem.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/CrownBoxPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Logs the crown's look and holds every flight until the test lands it.
class HeldCrownPresentation final : public board_view::CrownBoxPresentationHandler {
 public:
  void SetupCrownInitialState(Item&, CrownPinColor color) override { log.push_back(std::string("idle_5 ") + GetSkin(color)); }
  void SetupSkin(Item&, CrownPinColor color) override { log.push_back(std::string("pin ") + GetSkin(color)); }
  // The argument is the number reached, so a count of 4 is logged as transition_5_to_4.
  void PlayTransition(Item&, std::int32_t count) override {
    log.push_back("transition_" + std::to_string(count + 1) + "_to_" + std::to_string(count));
  }
  // Notes the target cell as well as the callback. MovePinToCrown keeps the callback alone, so
  // thrownTo lists outgoing pins and is not changed by the ones coming back.
  void MovePinsFromCrownToSlots(Item&, Slot& target, CrownPinColor, std::function<void()> onComplete) override {
    thrownTo.push_back(target.Coord);
    flights.push_back(std::move(onComplete));
  }
  void MovePinToCrown(Item&, Slot&, CrownPinColor, std::function<void()> onComplete) override {
    flights.push_back(std::move(onComplete));
  }
  void LandAll() {
    // The list is moved out before anything runs, so a callback that starts a new flight adds to
    // an empty list instead of the one being walked. That flight then waits for the next LandAll.
    auto landing = std::move(flights);
    flights.clear();
    for (auto& land : landing) land();
  }
  std::vector<std::string> log;
  std::vector<Int2> thrownTo;
  std::vector<std::function<void()>> flights;
};

// A 4x4 board of beads with a green crown box at (0,0) whose level data asks for a pin on (1,1).
class CrownBoxSystemTest : public tilvane::testing::HarnessTest {
 protected:
  CrownBoxSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"....", "....", "....", "...."},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::ICrownBoxPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<CrownBoxSystem>().AsSingle();
                                                 });
    ItemModel box = test::Plain(ItemType::CrownBox);
    // With manual destruction a finishing hit lists the item for its mechanic, which decides what
    // follows. Finished stands in for that listing.
    box.hasManualDestruction = true;
    box.acceptsDirectHit = box.acceptsMechanicHit = true;
    ItemModel pin = test::Plain(ItemType::CrownPin);
    pin.hasManualDestruction = true;
    pin.acceptsDirectHit = pin.acceptsMechanicHit = true;
    board->items.allItems.push_back(&board->OwnItemModel(box));
    board->items.allItems.push_back(&board->OwnItemModel(pin));
    // Beads as the catalogue has them: a pin may take their place.
    ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    bead.canReplaceByOtherItems = true;
    const ItemModel& replaceable = board->OwnItemModel(bead);
    // The beads go down first on all sixteen cells, and the box then takes (0, 0).
    for (Slot* slot : board->Slots().GetAllSlots()) board->Put(*slot, replaceable);
    // The box and then the pin were added last, so the box is the second from the end.
    board->Put(board->SlotAt({0, 0}), *board->items.allItems[board->items.allItems.size() - 2]);
    // Holds shared ownership, so tests can go on asking for the box's fill count and parent.
    crownBox = board->StackAt({0, 0})->GetItem(ItemType::CrownBox)->shared_from_this();
    Region region;
    region.index = 0;
    for (Slot* slot : board->Slots().GetAllSlots()) region.slotsCoord.push_back(slot->Coord);
    // Ties the box on (0, 0) to its one listed pin cell, (1, 1), and to its colour. The other two
    // pins get no cell here and go to free ones.
    region.crownBoxData = {CrownBoxData{{0, 0}, {{1, 1}}, CrownPinColor::Green}};
    board->level.regions = {region};
    System().OnBoardCreationComplete();
    System().OnRegionChange(&board->level.regions[0]);
  }
  CrownBoxSystem& System() { return board->System<CrownBoxSystem>(); }
  // The player's hit has finished the item: listed for its mechanic.
  void Finished(const std::shared_ptr<Item>& item) {
    board->Frame<HitData>().ItemsToDestroyManually.emplace_back(item);
  }
  // One step; returns the stacks given this system's own hit, passed on by the queue in the next step.
  std::set<ItemStack*> Step() {
    // The system queues its hits in this update, and the hit queue passes them on after EndFrame,
    // in a new frame. They are copied out before the second EndFrame closes that one. The pointers
    // returned serve for comparison.
    System().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    std::set<ItemStack*> hit;
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToHit) hit.insert(stack.get());
    board->EndFrame();
    return hit;
  }
  std::shared_ptr<Item> PinOn(Int2 coord) {
    // GetItem gives null when the stack has no pin, so null has to be tested before
    // shared_from_this is called.
    Item* pin = board->StackAt(coord)->GetItem(ItemType::CrownPin);
    return pin ? pin->shared_from_this() : nullptr;
  }

  HeldCrownPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  std::shared_ptr<Item> crownBox;
};

TEST_F(CrownBoxSystemTest, AFinishedBoxThrowsThreePinsToItsListedCellAndTwoOtherFreeOnesLockedUntilTheyLand) {
  EXPECT_EQ(presentation.log, (std::vector<std::string>{"idle_5 Green", "idle_5 Green"}));
  Finished(crownBox);
  Step();
  ASSERT_EQ(presentation.thrownTo.size(), 3u);
  // The listed cell is served first; the order of the other two is left open.
  EXPECT_EQ(presentation.thrownTo[0], (Int2{1, 1}));
  const std::unordered_set<Int2> targets(presentation.thrownTo.begin(), presentation.thrownTo.end());
  EXPECT_EQ(targets.size(), 3u) << "three different cells";
  EXPECT_FALSE(targets.contains(Int2{0, 0}));
  for (Int2 target : targets) EXPECT_TRUE(board->SlotAt(target).LockState.IsLockedBy(LockCause::CrownBox));
  // The look goes from 5 to 4 once per pin thrown, while the fill count stays at 0 until pins come
  // back.
  EXPECT_EQ(std::count(presentation.log.begin(), presentation.log.end(), "transition_5_to_4"), 3);
  EXPECT_EQ(System().FillCountOf(*crownBox), 0);

  presentation.LandAll();
  for (Int2 target : targets) {
    EXPECT_TRUE(board->SlotAt(target).IsFullyFree());
    EXPECT_TRUE(PinOn(target)) << target.ToString();
  }
  EXPECT_EQ(presentation.log.back(), "pin Green");

  // The box is reported as finished again while its pins are still out on the board.
  Finished(crownBox);
  Step();
  EXPECT_TRUE(presentation.flights.empty()) << "a second finishing hit throws nothing";
}

TEST_F(CrownBoxSystemTest, EachReturningPinFillsTheBoxAndTheThirdFinishesIt) {
  Finished(crownBox);
  Step();
  const std::vector<Int2> targets = presentation.thrownTo;
  presentation.LandAll();
  presentation.log.clear();
  // The look drops by one with each return: from 4 after the throw to 3, 2 and 1, while the fill
  // count rises from 1 to 3.
  const std::string expected[] = {"transition_4_to_3", "transition_3_to_2", "transition_2_to_1"};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(i);
    const std::shared_ptr<Item> pin = PinOn(targets[i]);
    ASSERT_TRUE(pin);
    Finished(pin);
    const std::set<ItemStack*> hit = Step();
    EXPECT_TRUE(hit.contains(pin->Parent())) << "the pin is taken off by the box's own hit";
    // The pin's flight back is held too, and the box counts it on landing, so the count is checked
    // after this call.
    presentation.LandAll();
    EXPECT_EQ(presentation.log.back(), expected[i]);
    EXPECT_EQ(System().FillCountOf(*crownBox), static_cast<int>(i) + 1);
    // A further step is needed because the box's own hit is queued when the last pin lands and
    // handed on afterwards. For i = 0 and 1 the box must not be among the stacks hit.
    const std::set<ItemStack*> boxHit = Step();
    EXPECT_EQ(boxHit.contains(crownBox->Parent()), i == 2) << "the third return finishes the box";
  }
}

TEST_F(CrownBoxSystemTest, APinWithoutAFreeCellCountsAsBackSoTheOthersStillFinishTheBox) {
  // Locks thirteen of the sixteen cells. The box's own cell and two free targets remain, one fewer
  // than the three pins need.
  for (Slot* slot : board->Slots().GetAllSlots())
    if (slot->Coord != Int2{0, 0} && slot->Coord != Int2{1, 1} && slot->Coord != Int2{2, 2})
      slot->LockState.LockBy(LockCause::Hit);
  Finished(crownBox);
  Step();
  ASSERT_EQ(presentation.thrownTo.size(), 2u) << "one pin has nowhere to go";
  // The pin without a place is counted as returned at once, before any other has landed.
  EXPECT_EQ(System().FillCountOf(*crownBox), 1);
  presentation.LandAll();
  // Lifts the test's own locks before the pins are sent back.
  for (Slot* slot : board->Slots().GetAllSlots()) slot->LockState.Release();
  for (Int2 target : std::vector<Int2>(presentation.thrownTo)) {
    Finished(PinOn(target));
    Step();
    presentation.LandAll();
  }
  // The pin never thrown plus the two returned make 1 + 2 = 3, the count that finishes the box.
  EXPECT_TRUE(Step().contains(crownBox->Parent())) << "two returns and the one never thrown";
}

}  // namespace
}  // namespace tilvane::board
