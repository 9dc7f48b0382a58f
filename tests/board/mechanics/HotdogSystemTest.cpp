/*
 * Plays a hotdog maker and the hotdogs it makes through whole frames: where a hotdog flies, when
 * the maker is used up, and what landing cells do with the hotdogs on them. Start builds the
 * level, the board and the goal, Frame updates the activation, maker and hotdog systems in that
 * order, and the recording presentation holds back each flight's callback. A hotdog therefore
 * lands only when the test calls that callback, which lets a test look at the board while the
 * flight is still under way.
 */
#include "board/mechanics/HotdogMakerSystem.h"
#include "board/mechanics/HotdogSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"
#include "board_view/HotdogPresentationHandler.h"

namespace tilvane::board {
namespace {

class RecordingHotdogPresentation final : public board_view::HotdogPresentationHandler {
 public:
  std::vector<std::pair<Int2, std::function<void()>>> flights;
  std::size_t resets = 0;
  // The callback is stored and not called, so the target cell stays as it is during a flight until
  // the test ends it.
  void MoveHotdogFromHotdogMaker(const Item&, const Slot& target, std::function<void()> onComplete) override {
    flights.emplace_back(target.Coord, std::move(onComplete));
  }
  // Completing at once lets the maker get its layers back without any animation time passing.
  void ResetHotdogMakerLayerAnimation(const Item&, std::function<void()> onComplete) override { onComplete(); }
  void ResetHotDogAnimations(const Item&) override { ++resets; }
};

// A 6 x 7 board of replaceable beads; the maker stands on (0, 0).
class HotdogSystemTest : public ::testing::Test {
 protected:
  HotdogSystemTest() {
    // The beads must be replaceable, since a hotdog can land only on a cell whose item may give
    // way to it and beads fill every cell but the maker's.
    bead.canReplaceByOtherItems = true;
    maker.hasManualDestruction = true;
    hotdog.isSwappable = true;
    auto& board = scope.board;
    board.items.allItems.push_back(&board.OwnItemModel(hotdog));
    di::DiContainer& c = board.Container();
    c.Bind<board::IHotdogPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<HotdogMakerSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<HotdogSystem>().AsSingle();
    scope.AddBlock(6, 7);
  }
  void Start(std::vector<Int2> spawnCoords, std::int32_t iterations, bool withGoal = true) {
    // The level data has to be in place before FinishBoard, and the goals before GenerateTargets,
    // which builds the tracker that Goal returns.
    Region region;
    region.hotdogMakers = {{{0, 0}, std::move(spawnCoords), iterations}};
    scope.board.level.regions = {region};
    if (withGoal) scope.board.level.nonRegionSpecificTargets = {{TargetItem::Hotdog, 3, 2}};
    scope.board.FinishBoard();
    // The maker is put down before the beads, so the loop finds its cell occupied and leaves it
    // alone.
    makerStack = scope.Put({0, 0}, {&maker});
    for (Slot* slot : scope.board.Slots().GetEntities())
      if (!slot->HasAnyItem()) scope.Put(slot->Coord, {&bead});
    scope.board.Get<TargetManager>().GenerateTargets();
    scope.Start<MechanicHitActivationSystem, HotdogMakerSystem, HotdogSystem>();
  }
  Item& Maker() { return *makerStack->Items().front(); }
  // A frame in which the maker's layers ran out, or none did.
  void Frame(bool makerEmptied = false) {
    scope.Hits().Clear();
    if (makerEmptied) {
      // Both halves are needed to imitate a worn-out maker: its layer is at 0, and it is listed
      // for manual destruction so that the maker system decides what becomes of it.
      Maker().ImplicitChangeLayer(0);
      scope.Hits().ItemsToDestroyManually.emplace_back(makerStack->Items().front());
    }
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    scope.board.Get<HotdogMakerSystem>().Update(1.0f / 60.0f);
    scope.board.Get<HotdogSystem>().Update(1.0f / 60.0f);
  }
  std::vector<std::shared_ptr<ItemStack>> RequestsAfterNextFrame() {
    // This plays a full frame with no new hit. The activation system runs first in it, so the list
    // holds what the systems asked for in the frame before.
    Frame();
    return scope.Hits().MechanicItemStacksToHit;
  }
  Slot& At(Int2 coord) { return scope.board.Slots().Get(coord); }
  // The tracker is dereferenced without a check, so this may be used only after a Start that has a
  // hotdog goal.
  TargetTracker& Goal() { return *scope.board.Get<TargetManager>().GetTargetTracker(TargetItem::Hotdog); }

  testing::PipelineScope scope{6, 7};
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel maker = test::Plain(ItemType::HotdogMaker, 2);
  ItemModel hotdog = test::Plain(ItemType::Hotdog);
  RecordingHotdogPresentation presentation;
  std::shared_ptr<ItemStack> makerStack;
};

TEST_F(HotdogSystemTest, TheFirstHotdogGoesToTheSpawnCellTheLastOneEndsTheMaker) {
  Start({{4, 6}}, 2);
  // Two iterations are traced here: the first landing leaves 1 and refills the maker to 2 layers,
  // and the second leaves none, after which the maker's own stack is requested to be hit.
  Frame(true);
  ASSERT_EQ(presentation.flights.size(), 1u);
  EXPECT_EQ(presentation.flights[0].first, (Int2{4, 6}));
  EXPECT_TRUE(At({4, 6}).IsLockedBy(LockCause::HotdogMaker));
  Frame(true);
  EXPECT_EQ(presentation.flights.size(), 1u) << "one hotdog at a time";

  presentation.flights[0].second();
  EXPECT_TRUE(At({4, 6}).IsFullyFree());
  EXPECT_TRUE(At({4, 6}).CurrentItemStack->HasItemOfType(ItemType::Hotdog));
  EXPECT_EQ(Maker().Layer(), 2) << "the maker gets its layers back";
  EXPECT_EQ(scope.board.Get<HotdogMakerSystem>().IterationsOf(Maker()), 1);
  EXPECT_TRUE(RequestsAfterNextFrame().empty());

  Frame(true);
  ASSERT_EQ(presentation.flights.size(), 2u);
  const Int2 second = presentation.flights[1].first;
  EXPECT_FALSE(second == (Int2{4, 6})) << "the spawn cell is used once";
  EXPECT_FALSE(second == (Int2{0, 0}));
  presentation.flights[1].second();
  const auto requests = RequestsAfterNextFrame();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.front(), makerStack);
}

TEST_F(HotdogSystemTest, WithNoValidCellTheMakerMakesNothingAndKeepsItsCount) {
  Start({}, 2);
  // Marking every other cell as a landing cell leaves the maker no target, while its layers must
  // still come back so that it can be emptied again.
  for (Slot* slot : scope.board.Slots().GetEntities())
    if (slot->Coord != Int2{0, 0}) slot->LandingType = LandingType::ExplicitHotdogLanding;
  Frame(true);
  EXPECT_TRUE(presentation.flights.empty());
  EXPECT_EQ(Maker().Layer(), 2);
  EXPECT_EQ(scope.board.Get<HotdogMakerSystem>().IterationsOf(Maker()), 2);

  // With a single cell freed the choice can only be (3, 3), so the expected target does not depend
  // on chance.
  At({3, 3}).LandingType = LandingType::None;
  Frame(true);
  ASSERT_EQ(presentation.flights.size(), 1u) << "the maker may be emptied again";
  EXPECT_EQ(presentation.flights[0].first, (Int2{3, 3}));
}

TEST_F(HotdogSystemTest, LandingCellsClearOrCountTheHotdogsOnThem) {
  // The slots exist since the fixture's constructor, so they can be marked before Start finishes
  // the board.
  At({2, 2}).LandingType = LandingType::ExplicitHotdogLanding;
  At({3, 3}).LandingType = LandingType::ImplicitHotdogLanding;
  Start({}, 1);
  auto onExplicit = scope.Put({2, 2}, {&hotdog});
  auto onImplicit = scope.Put({3, 3}, {&hotdog});

  Frame();
  EXPECT_FALSE(Goal().IsImplicitTargetReached()) << "one of two implicit hotdogs";
  const auto requests = RequestsAfterNextFrame();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.front(), onExplicit);
  EXPECT_GE(presentation.resets, 1u);
  Frame();
  EXPECT_FALSE(Goal().IsImplicitTargetReached()) << "the same stack counts once";

  // The goal asks for two implicit hotdogs. The first stack gave one however many frames it
  // stayed, and this new stack on the same cell gives the second.
  scope.Put({3, 3}, {&hotdog});
  Frame();
  EXPECT_TRUE(Goal().IsImplicitTargetReached()) << "a new stack counts again";
}

TEST_F(HotdogSystemTest, ImplicitLandingsWithoutAHotdogGoalCountNothing) {
  At({3, 3}).LandingType = LandingType::ImplicitHotdogLanding;
  Start({}, 1, false);
  scope.Put({3, 3}, {&hotdog});
  // The frame itself is part of the check: the hotdog system meets a hotdog on an implicit landing
  // while there is no tracker to count it.
  Frame();
  EXPECT_EQ(scope.board.Get<TargetManager>().GetTargetTracker(TargetItem::Hotdog), nullptr);
}

}  // namespace
}  // namespace tilvane::board
