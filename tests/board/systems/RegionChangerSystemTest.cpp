/*
 * Walks the region changer through its states one Update at a time, against a real board but a
 * hand-held presentation. Each test lays out regions, wakes the system through System(), then sets
 * the stillness time by hand and checks state, input lock and pause after each step. The
 * presentation keeps the completion callback, so a test decides when a region change ends. The
 * game manager starts paused in the fixture, and a test that cares about pausing has to resume it
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetData.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/RegionChangerSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/RegionChangePresentationHandler.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Holds the move to the next region until the test lets it end.
class HeldRegionPresentation final : public board_view::RegionChangePresentationHandler {
 public:
  void ShowNextRegion(std::function<void()> onComplete) override { pending = std::move(onComplete); }
  void Complete() {
    // The callback is moved out and the field cleared before it runs, so a callback that asks for
    // another region can store a new one without having it wiped here. A second Complete() then
    // finds nothing and does nothing.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::function<void()> pending;
};

// A board of two columns, each its own region; the level has no goals, so a region's goals are met at once.
class RegionChangerSystemTest : public tilvane::testing::HarnessTest {
 protected:
  RegionChangerSystemTest() {
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    // Paused from the start, so a later paused state proves a pause by the system only in a test
    // that called Resume() first.
    manager->Pause();
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"br", "gb", "rg"},
                                                 [this](di::DiContainer& c) {
                                                   c.Bind<GameplayManager>().FromInstance(*manager);
                                                   c.Bind<board::IRegionChangePresentationHandler>().FromInstance(
                                                       presentation);
                                                   c.BindInterfacesAndSelfTo<RegionChangerSystem>().AsSingle();
                                                 });
  }
  // Region i takes column i, rows 0 to 2, so Regions(2) covers the whole board and Regions(1)
  // leaves column 1 outside any region. Old regions are dropped first, which lets a test call this
  // again in a loop.
  void Regions(int count) {
    board->level.regions.clear();
    for (int i = 0; i < count; ++i) {
      Region region;
      region.index = i;
      for (int y = 0; y < 3; ++y) region.slotsCoord.push_back({i, y});
      board->level.regions.push_back(region);
    }
  }
  // Call after Regions(), since it makes region 0 current and then raises the region event by hand
  // for whoever listens. It always goes back to region 0, so a test that wants another region must
  // switch after this call.
  RegionChangerSystem& System() {
    auto& system = board->System<RegionChangerSystem>();
    system.UpdateRegionData(0);
    board->Session<GameplayEventsData>().OnRegionChange.Invoke(board->Session<LevelData>().CurrentRegion);
    return system;
  }
  void StillFor(float seconds) { board->Session<SessionStabilityData>().StabilityTime = seconds; }
  bool Locked() { return board->Session<SessionInputData>().IsLockedBy(LockCause::RegionChanging); }
  // The stacks the step's full hits reach.
  std::set<ItemStack*> FullHits() {
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    std::set<ItemStack*> stacks;
    for (const auto& stack : board->Frame<HitData>().MechanicItemStacksToFullHit) stacks.insert(stack.get());
    board->EndFrame();
    return stacks;
  }

  GameplayManager* manager = nullptr;
  HeldRegionPresentation presentation;
  std::unique_ptr<ExplosionTestBoard> board;
};

// The three steps up to Changing run with a stillness of zero, so none of them waits for the board
// to settle. Only the move to the next region does.
TEST_F(RegionChangerSystemTest, MetGoalsHitTheLeftoversThenMoveOnToTheNextRegionOnce) {
  Regions(2);
  RegionChangerSystem& system = System();
  EXPECT_EQ(board->Slots().GetCurrentRegionSlots().size(), 3u);
  int events = 0;
  // Subscribed after System() has raised its own event, and adds one only for region 1. A second
  // announcement of that region would make the count 2.
  Subscription counted = board->Session<GameplayEventsData>().OnRegionChange.Subscribe(
      [&events](const Region* region) { events += region && region->index == 1; });
  manager->Resume();
  StillFor(0.0f);

  system.Update(0.02f);
  EXPECT_TRUE(Locked()) << "from the step the goals are met";
  EXPECT_EQ(system.State(), RegionState::Finished);
  system.Update(0.02f);
  EXPECT_EQ(system.State(), RegionState::RemainedItemsHit);
  system.Update(0.02f);
  const std::set<ItemStack*> hit = FullHits();
  EXPECT_EQ(hit, (std::set<ItemStack*>{board->StackAt({0, 0}).get(), board->StackAt({0, 1}).get(),
                                       board->StackAt({0, 2}).get()}));
  EXPECT_EQ(system.State(), RegionState::Changing);

  // The wait lies between these two values: 0.4 seconds of stillness leaves the game running, 0.5
  // is enough to pause it and switch.
  StillFor(0.4f);
  system.Update(0.02f);
  EXPECT_FALSE(manager->IsPaused());
  StillFor(0.5f);
  system.Update(0.02f);
  EXPECT_TRUE(manager->IsPaused());
  // Index, slots and event have all moved on to the new region while the presentation is still
  // pending. Only the unpausing and unlocking wait for its completion.
  EXPECT_EQ(board->Session<LevelData>().CurrentRegionIndex, 1);
  EXPECT_EQ(board->Slots().GetCurrentRegionSlots().front()->Coord.x, 1);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Locked()) << "until the new region is shown";

  presentation.Complete();
  EXPECT_FALSE(manager->IsPaused());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(system.State(), RegionState::Playing);
}

// The stillness is already far past the wait when the goals are met. The three steps must still
// run in order and hit column 0 before the fourth Update switches the region, so old stillness
// cannot skip the hits.
TEST_F(RegionChangerSystemTest, ABoardAlreadyStillStillHitsItsLeftoversAndMovesOn) {
  Regions(2);
  RegionChangerSystem& system = System();
  StillFor(2.0f);
  system.Update(0.02f);
  system.Update(0.02f);
  system.Update(0.02f);
  EXPECT_EQ(FullHits().size(), 3u);
  system.Update(0.02f);
  EXPECT_EQ(board->Session<LevelData>().CurrentRegionIndex, 1);
  ASSERT_TRUE(presentation.pending);
}

// Covers a level with one region and the second of two. Compared with a region that has a
// successor, the second Update goes straight to Changing without RemainedItemsHit, and the third
// ends in Idle even though the stillness is zero.
TEST_F(RegionChangerSystemTest, TheLastRegionOnlyLocksForAMomentWithoutHitsOrPause) {
  for (int count : {1, 2}) {
    SCOPED_TRACE(count);
    Regions(count);
    RegionChangerSystem& system = System();
    // The first pass leaves the same system in Idle, which it does not leave by itself, so the
    // second pass has to be put back to Playing.
    system.SetState(RegionState::Playing);
    // Must follow System(), which has just made region 0 current.
    if (count == 2) system.UpdateRegionData(1);
    StillFor(0.0f);
    system.Update(0.02f);
    EXPECT_TRUE(Locked());
    system.Update(0.02f);
    EXPECT_EQ(system.State(), RegionState::Changing);
    system.Update(0.02f);
    EXPECT_EQ(system.State(), RegionState::Idle);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(FullHits().empty());
    EXPECT_TRUE(manager->IsPaused()) << "paused only by the fixture, never resumed";
    // Idle is final: a further step does not begin the sequence again.
    system.Update(0.02f);
    EXPECT_EQ(system.State(), RegionState::Idle);
  }
}

// One red bead is asked for in region 0 only, so region 0 has an open goal and region 1 has none.
// Each pass wakes the sleeping system by one of the two ways and expects the very next Update to
// reach Finished.
TEST_F(RegionChangerSystemTest, UnmetGoalsLetTheChangerSleepUntilAGoalOrTheRegionChanges) {
  for (const bool byGathering : {true, false}) {
    SCOPED_TRACE(byGathering ? "a gathering" : "a new region");
    Regions(2);
    auto& targets = board->Session<session::TargetData>();
    targets.TargetTrackers.clear();
    targets.TargetTrackers.push_back(std::make_unique<TargetTracker>(
        TargetItem::RedBead, TargetCategory::DestructionBased, board->Get<SessionDataContainer>()));
    TargetTracker& red = *targets.TargetTrackers.back();
    red.AddAmount(1, 0);  // the first region only
    RegionChangerSystem& system = System();
    // The first pass ended in Finished, so the second needs the state set back.
    system.SetState(RegionState::Playing);
    StillFor(0.0f);
    system.Update(0.02f);
    system.Update(0.02f);
    EXPECT_EQ(system.State(), RegionState::Playing);
    EXPECT_TRUE(system.IsAsleep());
    EXPECT_FALSE(Locked());
    if (byGathering)
      red.DecreaseRemainingTarget();
    else
      system.UpdateRegionData(1);  // a region without goals of its own: met at once
    EXPECT_FALSE(system.IsAsleep());
    system.Update(0.02f);
    EXPECT_EQ(system.State(), RegionState::Finished) << "the answer is not the one kept for the old goals";
    EXPECT_TRUE(Locked());
    // The sequence is cut short at Finished with the lock still held. Without this the second pass
    // would fail its check that input is unlocked while the goal is open.
    board->Session<SessionInputData>().RemoveLockedBy(LockCause::RegionChanging);
  }
}

// SetState() takes the value as it is, and the throw comes from the Update that has to act on it.
TEST_F(RegionChangerSystemTest, AStateOutsideTheRegionStatesIsAProgrammingError) {
  Regions(1);
  RegionChangerSystem& system = System();
  system.SetState(static_cast<RegionState>(7));
  EXPECT_THROW(system.Update(0.02f), std::out_of_range);
}

}  // namespace
}  // namespace tilvane::board
