/*
 * Runs HitApplyingSystem on a 3 by 3 board and checks what hits do to stacks, tiles and slot
 * attachments. A test puts pieces or tiles on the board, pushes hit records into the lists of
 * scope.Hits(), calls Step, and reads the outcome from the same HitData and from the layers left
 * on the board. Delayed hits are the exception: one step hands them to the system, which holds
 * them until a later step. Clearing the HitData between steps keeps the results of one step out of
 * the counts of the next.
 */
#include <gtest/gtest.h>

#include <deque>

#include "board/model/core/HitData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

class HitApplyingSystemTest : public ::testing::Test {
 protected:
  // The board is completed before the system starts on it.
  HitApplyingSystemTest() {
    scope.board.AddBlock(0, 0, 3, 3);
    scope.board.FinishBoard();
    scope.Start<HitApplyingSystem>();
  }
  HitApplyingSystem& System() { return scope.board.Get<HitApplyingSystem>(); }
  void Step(float dt = 1.0f / 60.0f) {
    System().Update(dt);
  }
  std::shared_ptr<ItemStackHitData> StackHit(const std::shared_ptr<ItemStack>& stack, HitType type, HitCause cause,
                                             bool patterned = false, Slot* destination = nullptr) {
    return std::make_shared<ItemStackHitData>(stack, cause, type, patterned, destination, nullptr);
  }
  // Keeps the order in which the hits started, since tests compare it. The pointers serve as
  // identities, so a piece that has already left its stack can still be matched.
  std::vector<const Item*> Started() {
    std::vector<const Item*> items;
    for (const auto& hit : scope.Hits().ItemsStartedBeingHit) items.push_back(hit->Item.get());
    return items;
  }
  std::vector<const Item*> ToDestroy(const std::vector<ItemDestructionData>& list) {
    std::vector<const Item*> items;
    for (const auto& record : list) items.push_back(record.Item.get());
    return items;
  }

  // Pieces keep a pointer to their model. Declared before scope, this one is destroyed after the
  // board that uses it.
  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  PipelineScope scope;
};

TEST_F(HitApplyingSystemTest, ABreakableAddOnPassesTheSameHitToThePieceBeneath) {
  ItemModel ice = test::Plain(ItemType::Ice, 1, 20);
  ice.isItemAddOn = ice.acceptsDirectHit = true;
  auto stack = scope.Put({1, 1}, {&red, &ice});
  // Index 0 is the bottom of the stack. Both pointers are taken before the hit because the stack
  // is empty afterwards.
  const Item* bead = stack->Items()[0].get();
  const Item* addOn = stack->Items()[1].get();
  // Steps without hits come first: the hit generated after them is still applied.
  Step();
  Step();
  EXPECT_TRUE(Started().empty());
  scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::Direct, HitCause::Match));
  Step();

  EXPECT_EQ(Started(), (std::vector<const Item*>{addOn, bead})) << "the add-on is hit first";
  EXPECT_EQ(ToDestroy(scope.Hits().ItemsToDestroy), (std::vector<const Item*>{addOn, bead}));
  EXPECT_TRUE(stack->IsDepleted());
}

TEST_F(HitApplyingSystemTest, ASurvivingPieceLosesOneLayerAndIsListedWhenItsEffectEnds) {
  ItemModel box = test::Plain(ItemType::Box, 3);
  // Two flags, because the test sends a direct hit first and a full hit second.
  box.acceptsDirectHit = box.acceptsFullHit = true;
  auto stack = scope.Put({0, 0}, {&box});
  scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::Direct, HitCause::ExplosiveItem));
  Step();
  EXPECT_EQ(stack->Top()->Layer(), 2);
  EXPECT_TRUE(scope.Hits().ItemsToDestroy.empty());
  // Without a view the strategy-less effect ends at once.
  ASSERT_EQ(scope.Hits().ItemsFinishedBeingHit.size(), 1u);
  EXPECT_EQ(scope.Hits().ItemsFinishedBeingHit[0].get(), stack->Top());

  scope.Hits().Clear();
  // Two layers are left here, so a direct hit would leave the box at 1; an empty stack proves that
  // the full hit took both.
  scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::FullHit, HitCause::ExplosiveItem));
  Step();
  EXPECT_TRUE(stack->IsDepleted()) << "a full hit takes every layer at once";
}

TEST_F(HitApplyingSystemTest, MandatoryFullHitDestroysEveryAcceptingPieceOfTheStack) {
  ItemModel rope = test::Plain(ItemType::Rope, 2, 20);
  // The rope accepts direct hits but is not marked for full hits, and has two layers; the
  // mandatory full hit still destroys it in one go. The statue on top refuses the hit without
  // shielding the rope and the bead below it.
  rope.acceptsDirectHit = true;
  ItemModel statue = test::Plain(ItemType::Statue, 2, 30);  // refuses every hit
  auto stack = scope.Put({2, 2}, {&red, &rope, &statue});
  scope.Hits().ItemStacksFullHitData.push_back(StackHit(stack, HitType::MandatoryFullHit, HitCause::GeneralHit));
  Step();
  ASSERT_EQ(stack->Items().size(), 1u);
  EXPECT_EQ(stack->Top()->Model(), &statue);
  EXPECT_EQ(scope.Hits().ItemsToDestroy.size(), 2u);
}

TEST_F(HitApplyingSystemTest, ACompositePieceIsListedMasterFirstThenEachSlaveWithoutMoving) {
  ItemModel crate = test::Plain(ItemType::Box, 1);
  crate.acceptsDirectHit = crate.shouldMoveOnPatternMatch = true;
  auto masterStack = scope.Put({0, 0}, {&crate});
  auto master = masterStack->Items()[0];
  CompositionData masterData;
  masterData.IsComposite = true;
  masterData.Master = master;
  auto slaveStack1 = scope.Put({1, 0}, {});
  auto slaveStack2 = scope.Put({0, 1}, {});
  auto slave1 = slaveStack1->AddSlaveItem(*master);
  auto slave2 = slaveStack2->AddSlaveItem(*master);
  // The slaves exist only after AddSlaveItem has made them from the master, so the master's own
  // data can be completed and set only now. The order in this list is the order expected in the
  // destruction records.
  masterData.Slaves = {slave1, slave2};
  master->SetCompositionData(masterData);

  // The hit strikes the last slave, yet the master is listed first. The crate's flag, the
  // patterned match and the destination would together make a single piece move, so the checks
  // below show that being composite overrides them.
  scope.Hits().ItemStacksHitData.push_back(
      StackHit(slaveStack2, HitType::Direct, HitCause::Match, true, &scope.board.Slots().Get({2, 2})));
  Step();
  const auto& destroyed = scope.Hits().ItemsToDestroy;
  EXPECT_EQ(ToDestroy(destroyed), (std::vector<const Item*>{master.get(), slave1.get(), slave2.get()}));
  for (const auto& record : destroyed) {
    EXPECT_FALSE(record.ShouldMove);
    EXPECT_EQ(record.DestinationSlot, nullptr);
  }
  EXPECT_TRUE(masterStack->IsDepleted() && slaveStack1->IsDepleted() && slaveStack2->IsDepleted());
}

TEST_F(HitApplyingSystemTest, ManualDestructionPiecesStayUntilTheirOwnMechanicFinishesThem) {
  ItemModel cat = test::Plain(ItemType::CatHouse, 1);
  cat.acceptsDirectHit = cat.hasManualDestruction = true;
  auto stack = scope.Put({1, 1}, {&cat});
  // This takes the only layer, 1 to 0, but the piece stays in its stack and goes to the manual
  // list. The second hit, with the GameplayMechanic cause, is what moves it to the ordinary list
  // and out of the stack.
  scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::Direct, HitCause::Match));
  Step();
  EXPECT_EQ(ToDestroy(scope.Hits().ItemsToDestroyManually), (std::vector<const Item*>{stack->Top()}));
  EXPECT_TRUE(scope.Hits().ItemsToDestroy.empty());
  EXPECT_FALSE(stack->IsDepleted());

  scope.Hits().Clear();
  scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::Direct, HitCause::GameplayMechanic));
  Step();
  EXPECT_EQ(scope.Hits().ItemsToDestroy.size(), 1u) << "already at layer 0, the mechanic's hit lists it";
  EXPECT_TRUE(scope.Hits().ItemsToDestroyManually.empty());
  EXPECT_TRUE(stack->IsDepleted());
}

TEST_F(HitApplyingSystemTest, AnIgnoreLayerPieceIsStartedButNeverDestroyed) {
  ItemModel nest = test::Plain(ItemType::Nest, 1);
  nest.acceptsDirectHit = nest.acceptsFullHit = nest.ignoreLayer = true;
  auto stack = scope.Put({1, 1}, {&nest});
  // Three full hits on a piece with one layer: a piece that counted layers would be gone after the
  // first, while this one starts three times and stays at layer 1.
  for (int i = 0; i < 3; ++i) scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::FullHit, HitCause::Match));
  Step();
  EXPECT_EQ(scope.Hits().ItemsStartedBeingHit.size(), 3u);
  EXPECT_TRUE(scope.Hits().ItemsToDestroy.empty());
  EXPECT_EQ(stack->Top()->Layer(), 1);
}

TEST_F(HitApplyingSystemTest, OnlyPatternedMatchesMoveTheirPiecesToTheKeySlot) {
  ItemModel mover = red;
  mover.shouldMoveOnPatternMatch = true;
  Slot& key = scope.board.Slots().Get({0, 2});
  struct Case {
    const char* pattern;
    bool patterned;
    bool shouldMove;
  };
  // The destination is recorded in both cases; the patterned flag decides ShouldMove alone.
  for (const Case& c : {Case{"Rocket", true, true}, Case{"Simple", false, false}}) {
    scope.Hits().Clear();
    auto stack = scope.Put({1, 1}, {&mover});
    scope.Hits().ItemStacksHitData.push_back(StackHit(stack, HitType::Direct, HitCause::Match, c.patterned, &key));
    Step();
    ASSERT_EQ(scope.Hits().ItemsToDestroy.size(), 1u) << c.pattern;
    EXPECT_EQ(scope.Hits().ItemsToDestroy[0].ShouldMove, c.shouldMove) << c.pattern;
    EXPECT_EQ(scope.Hits().ItemsToDestroy[0].DestinationSlot, &key) << c.pattern;
  }
}

TEST_F(HitApplyingSystemTest, MatchHitsReachEveryTileOtherHitsOnlyTheTop) {
  TileModel carpet = test::TileOf(TileType::Carpet, 2, 1);
  TileModel ceramic = test::TileOf(TileType::Ceramic, 2, 2);
  carpet.acceptsDirectHit = ceramic.acceptsDirectHit = true;
  Slot& slot = scope.board.Slots().Get({1, 1});
  slot.AddTile(carpet);
  slot.AddTile(ceramic);
  auto causes = std::make_shared<SlotSet>(SlotSet{&scope.board.Slots().Get({0, 0})});
  // The explosive hit takes only the top tile, ceramic, from 2 to 1 and leaves the carpet at 2.
  // The match hit further down then takes the carpet to 1 and the ceramic to 0, which removes it.
  scope.Hits().SlotsHitData.push_back(
      std::make_shared<SlotHitData>(&slot, std::vector<Side>{}, causes, HitCause::ExplosiveItem));
  Step();
  EXPECT_EQ(slot.Tiles()[0]->Layer(), 2);
  EXPECT_EQ(slot.Tiles()[1]->Layer(), 1);
  const std::vector<Slot*>& recorded = scope.Hits().SlotHitsToCauses[&slot];
  // Compared as sets, because the order of the recorded causes does not matter.
  EXPECT_EQ(SlotSet(recorded.begin(), recorded.end()), *causes);

  scope.Hits().Clear();
  scope.Hits().SlotsHitData.push_back(
      std::make_shared<SlotHitData>(&slot, std::vector<Side>{}, nullptr, HitCause::Match));
  Step();
  EXPECT_EQ(scope.Hits().TilesStartedBeingHit.size(), 2u);
  ASSERT_EQ(scope.Hits().TilesToDestroy.size(), 1u) << "the ceramic had one layer left";
  EXPECT_EQ(slot.Tiles().size(), 1u);
  EXPECT_EQ(slot.Tiles()[0]->Layer(), 1);
}

// With 5 tiles, those ordered 1, 3 and 5 have one layer and are destroyed, while 2 and 4 go from 2
// layers to 1: five started, three destroyed, two left. Walking the shrinking list itself could
// skip the tile that moves into a removed one's place.
TEST_F(HitApplyingSystemTest, AMatchHitReachesEveryTileAsTheListStoodBeforeTheFirstHitHoweverManyThereAre) {
  // Every other tile has one layer left, so the slot's list shrinks while the hit goes through it.
  struct Case {
    Int2 cell;
    int tiles;
  };
  std::deque<TileModel> models;  // the tiles keep pointers to their models
  // Each case has its own cell, so survivors of an earlier case do not mix with the new tiles.
  for (const Case& c : {Case{{0, 0}, 1}, Case{{1, 0}, 4}, Case{{2, 0}, 5}, Case{{0, 1}, 7}}) {
    SCOPED_TRACE(c.tiles);
    Slot& slot = scope.board.Slots().Get(c.cell);
    std::vector<int> survivors;
    for (int i = 0; i < c.tiles; ++i) {
      // Appending to a deque leaves references to its elements valid; a growing vector could move
      // the models away from under the tiles.
      TileModel& model = models.emplace_back(
          test::TileOf(i % 2 == 0 ? TileType::Ceramic : TileType::Carpet, i % 2 == 0 ? 1 : 2, i + 1));
      model.acceptsDirectHit = true;
      slot.AddTile(model);
      if (i % 2 != 0) survivors.push_back(i + 1);
    }
    scope.Hits().Clear();
    scope.Hits().SlotsHitData.push_back(
        std::make_shared<SlotHitData>(&slot, std::vector<Side>{}, nullptr, HitCause::Match));
    Step();
    EXPECT_EQ(scope.Hits().TilesStartedBeingHit.size(), static_cast<std::size_t>(c.tiles));
    EXPECT_EQ(scope.Hits().TilesToDestroy.size(), static_cast<std::size_t>(c.tiles) - survivors.size());
    std::vector<int> left;
    for (const auto& tile : slot.Tiles()) {
      // A layer of 1 also shows that the survivor was hit exactly once.
      EXPECT_EQ(tile->Layer(), 1);
      left.push_back(tile->Model()->visualSortingOrder);
    }
    EXPECT_EQ(left, survivors);
  }
}

TEST_F(HitApplyingSystemTest, DelayedHitsWaitLockedAndLandInScheduleOrderOverALaterLock) {
  ItemModel box = test::Plain(ItemType::Box, 3);
  box.acceptsDirectHit = true;
  auto first = scope.Put({0, 0}, {&box});
  auto second = scope.Put({1, 0}, {&box});
  // Scheduled in this order; both come due in the same update.
  scope.Hits().DelayedItemStacksHitData.emplace_back(0.05f, StackHit(second, HitType::Direct, HitCause::ExplosiveItem));
  scope.Hits().DelayedItemStacksHitData.emplace_back(0.0f, StackHit(first, HitType::Direct, HitCause::ExplosiveItem));
  Step();
  EXPECT_TRUE(scope.Hits().ItemsStartedBeingHit.empty()) << "a delay of 0 still waits for the next step";
  EXPECT_TRUE(first->IsLockedBy(LockCause::Hit));
  EXPECT_TRUE(second->IsLockedBy(LockCause::Hit));

  // The waiting hits are held by the system, not by these lists, so clearing them cancels nothing.
  scope.Hits().Clear();
  second->Lock(LockCause::Gravity);
  // The step of 0.1 exceeds both delays. The hit on second, with 0.05, lands before the one on
  // first, with 0, because scheduling order counts and not the shorter delay.
  Step(0.1f);
  EXPECT_EQ(Started(), (std::vector<const Item*>{second->Top(), first->Top()}));
  EXPECT_TRUE(first->IsFree());
  EXPECT_TRUE(second->IsFree()) << "the lock is released just before the hit, whatever its cause";
  EXPECT_TRUE(System().ScheduledItemStackHits().empty());
}

TEST_F(HitApplyingSystemTest, AttachmentsLoseALayerAndAreListedWhenDestroyed) {
  SlotAttachment& wall = scope.board.AddWall({1, 1}, Side::Top);
  wall.Layer = 2;
  // Keeps the attachment alive past its destruction, so the last part can aim a hit at it again.
  std::shared_ptr<SlotAttachment> shared = wall.shared_from_this();
  scope.Hits().SlotAttachmentsHitData.emplace_back(shared);
  scope.Hits().DelayedSlotAttachmentsHitData.emplace_back(0.0f, shared);
  // The plain hit takes the layer from 2 to 1, while the delayed one is only scheduled. It lands
  // in the next step, takes 1 to 0 and gets the wall listed.
  Step();
  EXPECT_EQ(wall.Layer, 1);
  EXPECT_TRUE(scope.Hits().SlotAttachmentsToDestroy.empty());
  Step();
  EXPECT_EQ(scope.Hits().SlotAttachmentsToDestroy.size(), 1u);
  scope.Hits().Clear();
  scope.Hits().SlotAttachmentsHitData.emplace_back(shared);
  Step();
  EXPECT_TRUE(scope.Hits().SlotAttachmentsToDestroy.empty()) << "an attachment already destroyed takes no hit";
}

}  // namespace
}  // namespace tilvane::board
