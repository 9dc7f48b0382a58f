/*
 * Follows a vacuum cleaner from collecting pieces of its colour to driving along its leg and
 * finishing at the destination, and checks the leg geometry and the names of skins and arrows.
 * DestroyRed feeds destroyed pieces and a stability value to the system, which lowers the leg's
 * remaining amount and starts the drive once that is 0 and the board is stable. Hits on the swept
 * cells are released by the general hit system as it is stepped, while the cleaner's own move runs
 * on the harness clock. A test can therefore check the two timelines one after the other.
 */
#include "board/mechanics/VacuumCleanerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/VacuumCleanerPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// Collected pieces land at once; the drive is the real one, timed on game time without a view.
class InstantCollection final : public board_view::VacuumCleanerPresentationHandler {
 public:
  void ShowCollectItemEffect(const Item&, std::shared_ptr<board::VacuumCleanerItemData> cleaner,
                             std::function<void(std::shared_ptr<board::VacuumCleanerItemData>)> done) override {
    // Calling back inside the same call makes the amount drop during the system's own update, so a
    // test need not wait for a flying piece.
    done(std::move(cleaner));
  }
};

constexpr float BaseDelay = 0.1f;
constexpr float PerSlot = 0.25f;

// A 6x5 board of beads: a red cleaner on (5,4) driving Left to (1,4) after two red pieces, and a second red cleaner
// on (0,0) driving Right to (3,0).
class VacuumCleanerSystemTest : public tilvane::testing::HarnessTest {
 protected:
  VacuumCleanerSystemTest() {
    // The letters give green and yellow beads only, so red pieces come from DestroyRed and no
    // others can feed the cleaners.
    board = std::make_unique<ExplosionTestBoard>(
        std::vector<std::string_view>{"gygygy", "ygygyg", "gygygy", "ygygyg", "gygygy"}, [](di::DiContainer& c) {
          c.BindInterfacesAndSelfTo<board_view::TrailEffectsPresentationHandler>().AsSingle();
          // Bound to the interface, so the system gets the instant version without knowing it.
          c.Bind<board::IVacuumCleanerPresentationHandler>().To<InstantCollection>().AsSingle();
          c.BindInterfacesAndSelfTo<VacuumCleanerSystem>().AsSingle();
        });
    board->presentation.vacuumCleanerBaseDelay = BaseDelay;
    board->presentation.vacuumCleanerMoveDurationPerSlot = PerSlot;
    ItemModel cleaner = test::Plain(ItemType::VacuumCleaner);
    cleaner.skeletonDataAsset = "CoreGame\\Spine\\VacuumCleaner";
    cleanerModel = &board->OwnItemModel(cleaner);
    board->Put(board->SlotAt({5, 4}), *cleanerModel);
    board->Put(board->SlotAt({0, 0}), *cleanerModel);
    // Kept as a pointer to the item, since the cleaner changes its parent stack when it arrives
    // and could no longer be found through (5,4).
    first = board->StackAt({5, 4})->Items().front();
    // Attached before the region change, at which the skin and the first arrow are played.
    view.AttachTo(*first);
    Region region;
    for (Slot* slot : board->Slots().GetAllSlots()) region.slotsCoord.push_back(slot->Coord);
    // A record holds the start cell, the colour and the legs, a leg being a destination with the
    // amount to collect.
    region.vacuumCleanersData = {{{5, 4}, BeadColor::Red, {{{1, 4}, 2}}}, {{0, 0}, BeadColor::Red, {{{3, 0}, 2}}},
                                 {{2, 2}, BeadColor::Red, {{{2, 0}, 1}}}};  // no cleaner there: ignored
    board->level.regions = {region};
    System().OnBoardCreationComplete();
    // The pointer goes to the level's copy, because the local region ends with this constructor.
    System().OnRegionChange(&board->level.regions[0]);
  }
  VacuumCleanerSystem& System() { return board->System<VacuumCleanerSystem>(); }
  // A count of 0 plays an empty frame, which is how a test lets the board settle without
  // collecting more.
  void DestroyRed(int count, int stability) {
    for (int i = 0; i < count; ++i)
      board->Frame<HitData>().DestroyedItems.push_back(ItemStack::CreateItemStack()->AddItem(board->Bead(BeadColor::Red)));
    board->Session<SessionStabilityData>().StabilityFrames = stability;
    System().Update(0.02f);
    board->EndFrame();
  }
  std::vector<Int2> LockedByCleaner() {
    std::vector<Int2> locked;
    for (Slot* slot : board->Slots().GetAllSlots())
      if (slot->IsLockedBy(LockCause::VacuumCleaner)) locked.push_back(slot->Coord);
    // Only x is compared, which gives a fixed order as long as the locked cells lie in one row, as
    // they do on the way from (5,4) to (1,4).
    std::sort(locked.begin(), locked.end(), [](Int2 a, Int2 b) { return a.x < b.x; });
    return locked;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  const ItemModel* cleanerModel = nullptr;
  std::shared_ptr<Item> first;
  RecordedView view;
};

TEST_F(VacuumCleanerSystemTest, ACleanerFillsSetsOffOnASettledBoardSweepsItsWayAndIsDoneAtItsLastCell) {
  ASSERT_EQ(System().Cleaners().size(), 2u) << "the record without a cleaner is ignored";
  EXPECT_EQ(view.player.skins, (std::vector<std::string>{"Slipper"}));
  EXPECT_EQ(view.player.played, (std::vector<std::string>{"direction_left@3"}));
  // Refers to the leg held by the cleaner, so it is read only while that cleaner is still in the
  // list.
  const auto& leg = *System().Cleaners()[0]->CurrentDestination;
  EXPECT_EQ(leg.Direction, Side::Left);
  // From x = 5 to x = 1 makes 4 steps; the start cell is not counted.
  EXPECT_EQ(leg.Distance, 4);

  DestroyRed(2, 0);
  EXPECT_EQ(leg.RemainingAmount, 0);
  EXPECT_EQ(System().Cleaners()[1]->CurrentDestination->RemainingAmount, 2) << "only the first of a colour collects";
  EXPECT_FALSE(System().IsDriving(*first)) << "pieces still fall";

  DestroyRed(0, 30);
  ASSERT_TRUE(System().IsDriving(*first));
  // The whole way is reserved when the drive starts, the start cell included, which makes five
  // locked cells for a distance of 4.
  EXPECT_EQ(LockedByCleaner(), (std::vector<Int2>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
  std::vector<std::vector<Int2>> swept;
  for (int step = 0; step < 4; ++step) {
    // The extra 0.01 keeps the running total just past a multiple of 0.25: 0.26, 0.51, 0.76 and
    // 1.01. One further cell is due at each of them, so the sweep can be read step by step.
    board->System<GeneralHitActivationSystem>().Update(step == 0 ? PerSlot + 0.01f : PerSlot);
    std::vector<Int2>& now = swept.emplace_back();
    for (Slot* slot : board->Frame<HitData>().TilesToMandatoryFullHit) now.push_back(slot->Coord);
    EXPECT_EQ(board->Frame<HitData>().ItemStacksToMandatoryFullHit.size(), 1u) << step;
    board->EndFrame();
  }
  // The start cell is locked but not swept, and the last cell is swept like the others.
  EXPECT_EQ(swept, (std::vector<std::vector<Int2>>{{{4, 4}}, {{3, 4}}, {{2, 4}}, {{1, 4}}}));

  // The drive takes 0.1 + 4 * 0.25 = 1.1 seconds. This stops at 1.05, and the next run goes on to
  // 1.15, after the arrival.
  harness.RunFor(BaseDelay + 4 * PerSlot - 0.05);
  EXPECT_EQ(first->Parent(), board->StackAt({5, 4}).get()) << "still driving";
  harness.RunFor(0.1);
  EXPECT_EQ(first->Parent(), board->StackAt({1, 4}).get());
  EXPECT_FALSE(board->SlotAt({5, 4}).CurrentItemStack);
  EXPECT_TRUE(LockedByCleaner().empty());
  EXPECT_EQ(System().Cleaners().size(), 1u) << "its only leg driven";
  board->System<MechanicHitActivationSystem>().Update(0.02f);
  // The final hit is aimed at the destination's slot and is separate from the sweep checked above.
  EXPECT_EQ(board->Frame<HitData>().MechanicSlotsToHit, (std::vector<Slot*>{&board->SlotAt({1, 4})}));
}

// On a diagonal a step moves both x and y, so (1,0) to (4,3) is 3 long and sweeps (2,1), (3,2) and
// (4,3). A leg that ends where it starts has no direction, length 0 and nothing to sweep.
TEST_F(VacuumCleanerSystemTest, LegsRunAlongTheirLineAndCountDiagonalsAlongX) {
  struct Case {
    Int2 from, to;
    Side direction;
    int distance;
    std::size_t swept;
  };
  for (const Case& c : {Case{{2, 0}, {2, 4}, Side::Top, 4, 4}, Case{{1, 0}, {4, 3}, Side::TopRight, 3, 3},
                        Case{{3, 3}, {0, 0}, Side::BottomLeft, 3, 3}, Case{{2, 2}, {2, 2}, Side::Null, 0, 0}}) {
    // The same item serves for the four legs, since the start is given by the slot and not by
    // where the cleaner stands.
    const auto leg = System().MakeLeg(first, board->SlotAt(c.from), board->SlotAt(c.to), 1);
    EXPECT_EQ(leg->Direction, c.direction) << c.from.ToString();
    EXPECT_EQ(leg->Distance, c.distance) << c.from.ToString();
    ASSERT_EQ(leg->SlotsToHit.size(), c.swept) << c.from.ToString();
    // The leg without movement has an empty list, and back() may not be called on that.
    if (c.swept) {
      EXPECT_EQ(leg->SlotsToHit.back()->Coord, c.to);
    }
  }
}

TEST(VacuumCleanerPresentationTest, SkinsByColourAndArrowsByWay) {
  using board_view::VacuumCleanerPresentationHandler;
  EXPECT_EQ(VacuumCleanerPresentationHandler::SkinFor(BeadColor::Red), "Slipper");
  EXPECT_EQ(VacuumCleanerPresentationHandler::SkinFor(BeadColor::Pink), "IcePack");
  // A colour without a skin of its own falls back to the default one, while a missing direction
  // gives an empty name, so no arrow.
  EXPECT_EQ(VacuumCleanerPresentationHandler::SkinFor(BeadColor::None), "default");
  EXPECT_EQ(VacuumCleanerPresentationHandler::ArrowFor(Side::BottomRight), "direction_down_right");
  EXPECT_EQ(VacuumCleanerPresentationHandler::ArrowFor(Side::Null), "");
}

}  // namespace
}  // namespace tilvane::board
