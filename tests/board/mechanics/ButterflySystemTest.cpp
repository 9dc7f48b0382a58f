/*
 * Drives ButterflySystem frame by frame on a small board: a test writes taps or used-up items into
 * the frame's data, calls Update and then EndFrame. Settle stands in for a quiet board by raising
 * StabilityFrames for one step. Flights land inside the call that starts them, so the butterflies
 * are already on their beads when a helper returns and positions can be compared without running
 * any clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/ButterflySystem.h"
#include "board/mechanics/ConditionWaiterSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/ButterflyPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// Lands every butterfly at once and records where beads change colour; the rest goes through the real handler.
class RecordedButterflyPresentation final : public board_view::ButterflyPresentationHandler {
 public:
  // The target is noted before the action runs, so flownTo keeps the order in which the flights
  // were started.
  void CreateButterfly(Slot& target, engine::Vector2, std::function<void()> action) override {
    flownTo.push_back(target.Coord);
    action();
  }
  void PlayBeadColorChangeAnimation(Slot& target) override { recoloured.push_back(target.Coord); }
  std::vector<Int2> flownTo;
  std::vector<Int2> recoloured;
};

// A 3x3 board in six colours: a blue bead in the middle with red above, green left, yellow right and cyan below,
// and a gramophone on (0,0) releasing 1, then 2 butterflies.
class ButterflySystemTest : public tilvane::testing::HarnessTest {
 protected:
  ButterflySystemTest() {
    // The first string is the top row and y grows upward: the '.' that starts the last string is
    // (0,0), left open for the gramophone.
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"yry", "gby", ".cy"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<board::IButterflyPresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<ConditionWaiterSystem>().AsSingle();
                                                   c.BindInterfacesAndSelfTo<ButterflySystem>().AsSingle();
                                                 });
    for (BeadColor color : {BeadColor::Blue, BeadColor::Red, BeadColor::Green, BeadColor::Yellow, BeadColor::Cyan,
                            BeadColor::Pink})
      board->items.allItems.push_back(&board->Bead(color));
    ItemModel butterfly = test::Plain(ItemType::Butterfly, 1, 26);
    // An add-on shares the stack of the bead it sits on; the tests look for the butterfly and the
    // coloured bead in one and the same stack.
    butterfly.isItemAddOn = true;
    butterflyModel = &board->OwnItemModel(butterfly);
    board->items.allItems.push_back(butterflyModel);
    ItemModel gramophone = test::Plain(ItemType::Gramaphone, 2);
    // Manual destruction fits the way UseUp works: it lists the item in ItemsToDestroyManually,
    // and the gramophone stays on the board with its layers restored.
    gramophone.hasManualDestruction = true;
    board->Put(board->SlotAt({0, 0}), board->OwnItemModel(gramophone));
    this->gramophone = board->StackAt({0, 0})->GetItem(ItemType::Gramaphone)->shared_from_this();
    view.AttachTo(*this->gramophone);
    Region region;
    region.index = 0;
    for (Slot* slot : board->Slots().GetAllSlots()) region.slotsCoord.push_back(slot->Coord);
    // The numbers are used in turn and start over after the last: 1, 2, 1 and so on.
    region.gramaphonesData = {GramaphoneData{{0, 0}, {1, 2}}};
    board->level.regions = {region};
    board->level.beadColors = {BeadColor::Blue, BeadColor::Red,  BeadColor::Green,
                               BeadColor::Yellow, BeadColor::Cyan, BeadColor::Pink};
    System().Initialize();
    // The pointer goes to the region stored in the level, not to the local copy, which is gone
    // once the constructor ends.
    System().OnRegionChange(&board->level.regions[0]);
  }
  ButterflySystem& System() { return board->System<ButterflySystem>(); }
  // Both systems are updated while the count is still 30. It goes back to 0 afterwards, so that a
  // later Update outside this helper sees a board that has not settled.
  void Settle() {
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->System<ConditionWaiterSystem>().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // The gramophone's layers run out, then the board settles.
  void UseUp() {
    gramophone->ImplicitChangeLayer(0);
    board->Frame<HitData>().ItemsToDestroyManually.emplace_back(gramophone);
    System().Update(0.02f);
    board->EndFrame();
    Settle();
  }

  // Declared before the board, so it is destroyed after it: the board's container is bound to this
  // very object.
  RecordedButterflyPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
  const ItemModel* butterflyModel = nullptr;
  std::shared_ptr<Item> gramophone;
  RecordedView view;
};

// With the numbers {1, 2}, three uses release 1, then 2, then 1 again, which gives running totals
// of 1, 3 and 4.
TEST_F(ButterflySystemTest, AUsedUpGramophoneWindsBackAndReleasesItsNumbersInTurn) {
  UseUp();
  EXPECT_EQ(gramophone->Layer(), 2);
  // The layers come back in a single animation up to layer 2, followed by the idle of that layer.
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"transition_1_to_2@0", "idle_2@0"}));
  std::vector<std::size_t> released{presentation.flownTo.size()};
  UseUp();
  released.push_back(presentation.flownTo.size());
  UseUp();
  released.push_back(presentation.flownTo.size());
  EXPECT_EQ(released, (std::vector<std::size_t>{1, 3, 4}));
  EXPECT_EQ(System().ButterflyCount(), 4u) << "each settled on its own bead";
  for (Int2 c : presentation.flownTo) {
    EXPECT_TRUE(board->StackAt(c)->GetItem(ItemType::Butterfly)) << c.ToString();
    // A landed butterfly must leave no lock behind on the cell it flew to.
    EXPECT_TRUE(board->SlotAt(c).IsFullyFree());
  }
}

TEST_F(ButterflySystemTest, AButterflyRecoloursItsBeadAwayFromItsNeighboursAfterASettledMove) {
  // This butterfly is put on the middle bead directly instead of being released, so the region
  // change is announced again once it is on the board.
  board->Get<EntityCreationHandler>().CreateItemInItemStack(*butterflyModel, *board->StackAt({1, 1}));
  System().OnRegionChange(&board->level.regions[0]);
  Settle();
  EXPECT_TRUE(presentation.recoloured.empty()) << "only after a move";

  // An empty stack is enough here: the entry in the list stands for a successful move, whatever
  // was tapped.
  board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
  // The move is seen in a frame of its own while the board is unsettled; the colour changes only
  // in the Settle that follows.
  System().Update(0.02f);
  board->EndFrame();
  Settle();
  // Pink is the only choice: red, green, yellow and cyan lie around the cell, and blue is the
  // bead's own colour.
  EXPECT_EQ(board->StackAt({1, 1})->GetColoredItem()->Model()->color, BeadColor::Pink);
  EXPECT_EQ(presentation.recoloured, (std::vector<Int2>{{1, 1}}));
  EXPECT_TRUE(board->StackAt({1, 1})->GetItem(ItemType::Butterfly)) << "the butterfly stays on its new bead";
}

// The rule about neighbours gives way before the rule about the bead's own colour. When no colour
// satisfies both, a neighbour's colour is accepted, but never the present one.
TEST_F(ButterflySystemTest, ColoursAvoidTheBeadsOwnWhenTheNeighboursUseEveryOther) {
  board->level.beadColors = {BeadColor::Blue, BeadColor::Red, BeadColor::Green};
  // Two answers are allowed, so the question is asked repeatedly to catch a blue that turns up
  // only now and then.
  for (int i = 0; i < 20; ++i) {
    const BeadColor color = System().GetColorToReplace(board->SlotAt({1, 1}));
    EXPECT_TRUE(color == BeadColor::Red || color == BeadColor::Green);
  }
  // Blue is the bead's own colour and nothing else is left, so the answer is None and callers must
  // be ready for it.
  board->level.beadColors = {BeadColor::Blue};
  EXPECT_EQ(System().GetColorToReplace(board->SlotAt({1, 1})), BeadColor::None) << "a one-colour level";
}

}  // namespace
}  // namespace tilvane::board
