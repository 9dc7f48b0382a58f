/*
 * Follows a cat from house to house on a 3 x 3 board. A test places houses with Put, calls Start
 * once they are all there, and then feeds hits and used-up houses through Frame. A hit or a
 * used-up house makes its cat hop to a neighbouring house that can take it; a used-up house with
 * no taker frees the cat to the goal. CatHouseBoard holds all of this apart from the fixture, so
 * that a table of cases can build a new board for each row.
 */
#include "board/mechanics/CatHouseSystem.h"

#include <gtest/gtest.h>

#include "app/services/CoroutineHandler.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/CatHousePresentationHandler.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;
using Played = std::vector<std::string>;

// The flight's callback is stored instead of being run, so a test decides when the cat arrives.
class RecordingCatHousePresentation final : public board_view::CatHousePresentationHandler {
 public:
  std::vector<std::function<void()>> flights;
  void PlayToTargetAnimation(const Item&, std::function<void()> onComplete, const TargetTracker*) override {
    flights.push_back(std::move(onComplete));
  }
};

ItemModel HouseModel(bool full) {
  ItemModel m = test::Plain(ItemType::CatHouse, 3);
  m.name = full ? "CatHouseFull" : "CatHouse";
  m.isFull = full;
  // A house that runs out must first deal with its cat, so its removal is left to the system.
  m.hasManualDestruction = true;
  return m;
}

// A 3 x 3 board; houses are placed by their side of the centre cell.
struct CatHouseBoard {
  // The bindings come before the board is finished, and the container receives the test's own
  // coroutine handler and presentation.
  CatHouseBoard() {
    di::DiContainer& c = scope.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<board::ICatHousePresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<CatHouseSystem>().AsSingle();
    scope.AddBlock(0, 0, 3, 3);
    scope.FinishBoard();
  }

  // Side::Null means the centre. Other values must be one of the four straight sides, each of
  // which exists around the centre of a 3 x 3 board; the result is dereferenced without a test.
  Slot& At(Side side) {
    Slot& centre = scope.Slots().Get({1, 1});
    if (side == Side::Null) return centre;
    Slot* slot = nullptr;
    centre.StraightAdjacentSlots.TryGetValue(side, slot);
    return *slot;
  }
  struct House {
    std::shared_ptr<Item> item;
    // Kept on the heap so that its address stays the same when a House is returned or moved within
    // a vector, since the view is attached to the item.
    std::unique_ptr<testing::RecordedView> view;
    Played& played() const { return view->player.played; }
    ItemStack& stack() const { return *item->Parent(); }
  };
  House Put(Side side, std::int32_t layer, bool full) {
    const ItemModel* models[] = {full ? &fullModel : &emptyModel};
    auto stack = ItemStack::CreateItemStack(models);
    At(side).SetCurrentItemStack(stack);
    House house{stack->Items().front(), std::make_unique<testing::RecordedView>()};
    // The model starts with three layers, and the wanted number is set before the view is
    // attached, so played() does not begin with that change.
    house.item->ImplicitChangeLayer(layer);
    house.view->AttachTo(*house.item);
    return house;
  }
  // The order counts: the goal must be in the level before targets are generated, and the systems
  // are initialised before they hear of the region and the finished board. Houses placed after
  // this call would miss the filling at the start.
  void Start(bool withGoal = true) {
    if (withGoal) scope.level.nonRegionSpecificTargets = {{TargetItem::Cat, 3, 0}};
    scope.Get<TargetManager>().GenerateTargets();
    scope.Get<MechanicHitActivationSystem>().Initialize();
    system().Initialize();
    scope.Session<GameplayEventsData>().OnRegionChange.Invoke(nullptr);
    system().OnBoardCreationComplete();
    Frame({});  // houses filled at the start ignore hits in the frame they were filled
  }
  // One frame: hits on some houses (after their layers were lowered), and houses whose layers ran out.
  void Frame(std::initializer_list<const House*> hits, std::initializer_list<const House*> emptied = {}) {
    // Cleared at the start of a frame rather than at its end, so a test can still read what the
    // frame produced after this returns.
    scope.Frame<HitData>().Clear();
    for (const House* house : hits)
      scope.Frame<HitData>().ItemsStartedBeingHit.push_back(
          std::make_shared<ItemHitData>(house->item, HitCause::Match, HitType::Direct, nullptr));
    for (const House* house : emptied) scope.Frame<HitData>().ItemsToDestroyManually.emplace_back(house->item);
    // The activation system runs before the cat houses, so a hit they request in one frame appears
    // in MechanicItemStacksToHit in the next.
    scope.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    system().Update(1.0f / 60.0f);
  }
  std::size_t MechanicHitsNextFrame() {
    Frame({});
    return scope.Frame<HitData>().MechanicItemStacksToHit.size();
  }
  CatHouseSystem& system() { return scope.Get<CatHouseSystem>(); }
  // Meant for boards started with the goal, which begins at 3; without one there is no cat target
  // to count.
  std::int32_t CatsLeft() { return scope.Get<TargetManager>().GetTargetTracker(TargetItem::Cat)->TotalRemainingAmount(); }

  // Declared first because the coroutine object below is created in the harness's engine, and the
  // scope last so that it is destroyed before everything its container is bound to.
  tilvane::testing::Harness harness;
  app::CoroutineHandler* coroutines =
      &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  ItemModel emptyModel = HouseModel(false);
  ItemModel fullModel = HouseModel(true);
  RecordingCatHousePresentation presentation;
  BoardTestScope scope{3, 3};
};

// Each test gets a board of its own through the second base; the houses still have to be placed
// before Start.
class CatHouseSystemTest : public ::testing::Test, public CatHouseBoard {};

TEST_F(CatHouseSystemTest, AHitCatHopsLeftBeforeBottomAndBothHousesStayLockedForHalfASecond) {
  House source = Put(Side::Null, 2, true);
  House left = Put(Side::Left, 1, false);
  House bottom = Put(Side::Bottom, 3, false);
  Start();
  EXPECT_EQ(source.played(), (Played{"rabbit_coming_out@3", "rabbit_idle@3~"})) << "full at the start";
  // Forgets the opening animations, so the next comparison shows only the effect of the hit.
  source.played().clear();

  // Frame only reports hits, so the layer is lowered by hand first. At layer 1 the source may pass
  // its cat to the single-layer house on the left.
  source.item->ImplicitChangeLayer(1);
  Frame({&source});
  EXPECT_TRUE(system().IsFull(*left.item));
  EXPECT_FALSE(system().IsFull(*source.item));
  EXPECT_EQ(source.played(), (Played{"rabbit_going_inside@3"}));
  EXPECT_EQ(left.played(), (Played{"rabbit_coming_out@3", "rabbit_idle@3~"}));
  EXPECT_TRUE(bottom.played().empty());
  EXPECT_TRUE(source.stack().IsLockedBy(LockCause::CatHouse));
  EXPECT_TRUE(left.stack().IsLockedBy(LockCause::CatHouse));

  // At 0.45 s the lock still holds; another 0.1 s makes 0.55 s, just past the half second.
  harness.RunFor(0.45);
  EXPECT_TRUE(left.stack().IsLockedBy(LockCause::CatHouse));
  harness.RunFor(0.1);
  EXPECT_TRUE(source.stack().IsFree());
  EXPECT_TRUE(left.stack().IsFree());
}

TEST(CatHouseNeighbourTest, WhichNeighbourTakesTheCat) {
  // A single-layer house only takes the cat of a house at one layer or fewer; Right comes before the rest.
  const struct {
    const char* name;
    std::int32_t sourceLayer;
    std::vector<std::pair<Side, std::int32_t>> neighbours;
    // The side whose house ends up with the cat; Null means that the cat stays where it was.
    Side taker;
  } cases[] = {
      {"layer 1 beside a source at 2", 2, {{Side::Left, 1}}, Side::Null},
      {"layer 1 beside a source at 1", 1, {{Side::Left, 1}}, Side::Left},
      {"layer 2 beside a source at 2", 2, {{Side::Left, 2}}, Side::Left},
      {"right before top, left, bottom", 1, {{Side::Bottom, 2}, {Side::Left, 2}, {Side::Top, 2}, {Side::Right, 2}},
       Side::Right},
      {"a house without layers takes nothing", 1, {{Side::Top, 0}, {Side::Left, 1}}, Side::Left},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new board for each row, so no cat or lock carries over from the case before.
    CatHouseBoard board;
    CatHouseBoard::House source = board.Put(Side::Null, c.sourceLayer, true);
    std::vector<CatHouseBoard::House> neighbours;
    // Houses are placed in the order of the row. The fourth row lists Right last and still expects
    // it, so the choice follows the side and not the order of placing.
    for (auto [side, layer] : c.neighbours) neighbours.push_back(board.Put(side, layer, false));
    board.Start();
    source.played().clear();
    board.Frame({&source});
    // Each neighbour is checked, not just the taker: with a taker of Null none of them may be
    // full.
    for (std::size_t i = 0; i < neighbours.size(); ++i)
      EXPECT_EQ(board.system().IsFull(*neighbours[i].item), c.neighbours[i].first == c.taker);
    if (c.taker == Side::Null) {
      EXPECT_TRUE(board.system().IsFull(*source.item));
      EXPECT_EQ(source.played(), (Played{"rabbit_going_inside@3", "rabbit_coming_out@3", "rabbit_idle@3~"}))
          << "the cat ducks in and out in place";
    }
  }
}

// With no house beside it there is no attempt to hop, hence no animation at all. This differs from
// a neighbour that refuses, where the cat ducks in and out.
TEST_F(CatHouseSystemTest, AHitHouseWithoutNeighbouringHousesKeepsItsCatQuietly) {
  House house = Put(Side::Null, 2, true);
  Start();
  house.played().clear();
  house.item->ImplicitChangeLayer(1);
  Frame({&house});
  EXPECT_TRUE(system().IsFull(*house.item));
  EXPECT_TRUE(house.played().empty());
}

TEST_F(CatHouseSystemTest, AHouseThatJustReceivedACatIgnoresHitsInThatFrame) {
  House source = Put(Side::Null, 2, true);
  House right = Put(Side::Right, 3, false);
  House next = Put(Side::Top, 3, false);
  Start();
  // Both houses are hit in one frame. The source passes its cat to the right, and if that house's
  // own hit counted as well, the cat could hop straight back into the emptied centre.
  Frame({&source, &right});
  EXPECT_TRUE(system().IsFull(*right.item));
  // Right comes before Top, so the cat has gone to one house only.
  EXPECT_FALSE(system().IsFull(*next.item));
}

TEST_F(CatHouseSystemTest, AFullHouseRunningOutPassesItsCatOnOrFreesItToTheGoal) {
  House source = Put(Side::Null, 0, true);
  House left = Put(Side::Left, 2, false);
  Start();
  Frame({}, {&source});
  EXPECT_TRUE(system().IsFull(*left.item));
  // The goal counts cats set free, not houses destroyed.
  EXPECT_EQ(CatsLeft(), 3) << "a cat that moved on is not counted";
  EXPECT_EQ(MechanicHitsNextFrame(), 1u) << "the emptied house is destroyed";

  // The cat's new house runs out with no house left to take it.
  harness.RunFor(0.6);
  // The hop's lock has ended by now. The centre house has no layers left, so it cannot take the
  // cat back and no other house is beside this one.
  left.item->ImplicitChangeLayer(0);
  left.played().clear();
  Frame({}, {&left});
  // The count falls in the same frame, from 3 to 2, while the flight's callback is still waiting.
  EXPECT_EQ(CatsLeft(), 2);
  EXPECT_FALSE(system().IsFull(*left.item));
  ASSERT_FALSE(left.played().empty());
  EXPECT_EQ(left.played().back(), "<empty>@3") << "the cat leaves the house";
  // The lock belongs to a hop between two houses; freeing a cat sets none.
  EXPECT_TRUE(left.stack().IsFree());
  ASSERT_EQ(presentation.flights.size(), 1u);
  // The house gets its hit without waiting for the cat to reach the goal.
  EXPECT_EQ(MechanicHitsNextFrame(), 1u);
  // The flight ends only now, after the house has received its hit, so the callback has to cope
  // with that order.
  presentation.flights.front()();
}

TEST_F(CatHouseSystemTest, WithoutACatGoalAFreedCatStillLeavesItsHouseButFliesNowhere) {
  House house = Put(Side::Null, 0, true);
  // No cat goal is generated, so there is nothing to fly to. The cat must still leave, and the
  // house must still be destroyed.
  Start(false);
  Frame({}, {&house});
  EXPECT_FALSE(system().IsFull(*house.item));
  EXPECT_TRUE(presentation.flights.empty());
  EXPECT_EQ(MechanicHitsNextFrame(), 1u);
}

TEST_F(CatHouseSystemTest, AnEmptyHouseRunningOutIsSimplyDestroyed) {
  House house = Put(Side::Null, 0, false);
  // A full neighbour that is not reported itself must keep out of it: its cat is neither moved nor
  // freed, although it has no layers either.
  House neighbour = Put(Side::Left, 0, true);
  Start();
  Frame({}, {&house});
  EXPECT_EQ(CatsLeft(), 3);
  EXPECT_TRUE(presentation.flights.empty());
  // One stack only: the empty house is hit, its neighbour is not.
  EXPECT_EQ(MechanicHitsNextFrame(), 1u);
}

}  // namespace
}  // namespace tilvane::board
