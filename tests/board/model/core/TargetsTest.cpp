/*
 * Checks the goals of a level from their creation to their completion. A test writes level-wide
 * and region entries into the level, Generate() turns them into one tracker per goal kind, and the
 * test then gathers, destroys or generates pieces through the tracker. Which entry a gathering
 * fills depends on CurrentRegionIndex in the level data, so tests with regions set it before they
 * count. The trackers also feed the encouragement counters and the change count in the session's
 * target data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/model/core/TargetTracker.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

class TargetsTest : public ::testing::Test {
 protected:
  // Builds the goals of the level as the creation state does.
  TargetManager& Generate() {
    // Reads the level's entries, so they must be written before this call.
    TargetManager& manager = scope.Get<TargetManager>();
    manager.GenerateTargets();
    return manager;
  }
  // The item type is Box whatever the target is; what ties a piece to a goal is
  // relatedTargetItems.
  ItemModel Goal(TargetItem target) {
    ItemModel model = test::Plain(ItemType::Box);
    model.relatedTargetItems = {target};
    return model;
  }
  testing::BoardTestScope scope;
};

TEST_F(TargetsTest, OneTrackerPerGoalKindSumsLevelWideAndRegionEntries) {
  // An entry holds the goal kind, its amount and its implicit amount.
  scope.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 10, 0}};
  Region region0;
  region0.index = 0;
  region0.targets = {{TargetItem::RedBead, 5, 0}, {TargetItem::Carpet, 3, 0}};
  scope.level.regions = {region0};
  TargetManager& manager = Generate();
  auto& data = scope.Session<session::TargetData>();
  ASSERT_EQ(data.TargetTrackers.size(), 2u);
  TargetTracker* red = manager.GetTargetTracker(TargetItem::RedBead);
  ASSERT_NE(red, nullptr);
  // 10 level-wide and 5 in region 0.
  EXPECT_EQ(red->TotalRemainingAmount(), 15);
  EXPECT_EQ(red->Category, TargetCategory::DestructionBased);
  EXPECT_EQ(manager.GetTargetTracker(TargetItem::Carpet)->Category, TargetCategory::HitBased);
  // The lists by category hold plain pointers to the same trackers that TargetTrackers owns.
  EXPECT_EQ(data.DestructionBasedTargetTrackers, std::vector<TargetTracker*>{red});
  ASSERT_EQ(data.HitBasedTargetTrackers.size(), 1u);
  // Every tracker got its goal view.
  for (const auto& tracker : data.TargetTrackers) {
    ASSERT_NE(tracker->GetTargetPresentationController(), nullptr);
    // The downcast is unchecked: it relies on each view made by GenerateTargets being a
    // TargetItemController.
    EXPECT_EQ(static_cast<level::TargetItemController*>(tracker->GetTargetPresentationController())->Tracker(), tracker.get());
  }

  // While region 0 is current its own entry is filled first...
  scope.Session<LevelData>().CurrentRegionIndex = 0;
  for (int i = 0; i < 5; ++i) red->DecreaseRemainingTarget();
  EXPECT_TRUE(red->IsCurrentRegionTargetReached());
  // 15 - 5: the region's own entry is full, and the level-wide 10 are still open.
  EXPECT_EQ(red->RegionRemainingAmount(), 10);
  EXPECT_FALSE(red->IsTargetReached());
  // ...and goes on counting there, past its amount; equal totals still mean reached.
  for (int i = 0; i < 10; ++i) red->DecreaseRemainingTarget();
  // The region's entry now stands at 15 of 5 and the level-wide one at 0 of 10; only the sums, 15
  // and 15, match.
  EXPECT_EQ(red->TotalRemainingAmount(), 0);
  EXPECT_TRUE(red->IsTargetReached()) << "the level-wide part is still empty";
  EXPECT_EQ(red->RegionRemainingAmount(), 0);
}

TEST_F(TargetsTest, GatheringsOutsideARegionWithEntriesCountLevelWide) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::RedBead, 2, 0}};
  Region region1;
  region1.index = 1;
  region1.targets = {{TargetItem::RedBead, 1, 0}};
  scope.level.regions = {region1};
  TargetTracker* red = Generate().GetTargetTracker(TargetItem::RedBead);
  // Region 0 has no entry for this goal, so both gatherings go to the level-wide entry and fill
  // it, 2 of 2.
  scope.Session<LevelData>().CurrentRegionIndex = 0;
  red->DecreaseRemainingTarget();
  red->DecreaseRemainingTarget();
  // The call with a number can be true while the whole goal is open: the call without one, below,
  // is false because region 1 still lacks its piece.
  EXPECT_TRUE(red->IsTargetReached(0));
  EXPECT_TRUE(red->IsCurrentRegionTargetReached()) << "region 0 has no entry";
  EXPECT_FALSE(red->IsTargetReached());
  scope.Session<LevelData>().CurrentRegionIndex = 1;
  EXPECT_FALSE(red->IsCurrentRegionTargetReached());
  EXPECT_TRUE(red->IsTargetReached(1)) << "one piece on its way completes region 1";
}

TEST_F(TargetsTest, ALockedGoalIsUnreachedAndListed) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::Box, 1, 0}, {TargetItem::Cherry, 1, 0}};
  TargetManager& manager = Generate();
  TargetTracker* box = manager.GetTargetTracker(TargetItem::Box);
  TargetTracker* cherry = manager.GetTargetTracker(TargetItem::Cherry);
  box->DecreaseRemainingTarget();
  cherry->DecreaseRemainingTarget();
  // Both goals are at 1 of 1, so the lock alone brings the box back into the list.
  EXPECT_TRUE(manager.GetRemainedTargets().empty());
  box->LockTargetChecking();
  EXPECT_FALSE(box->IsTargetReached());
  EXPECT_EQ(manager.GetRemainedTargets(), std::vector<TargetTracker*>{box});
  box->UnlockTargetChecking();
  EXPECT_TRUE(box->IsTargetReached());
}

// The rows run in order on one tracker, and some depend on earlier ones. The destruction counts
// only while the goal is unreached: it asks for 2 at the start and a single gathering comes
// before. The unlock is a change only because the row above it locked the goal.
TEST_F(TargetsTest, EveryChangeOfAGoalMovesTheLevelsChangeCountAndNoQuestionDoes) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::Box, 2, 1}};
  TargetManager& manager = Generate();
  auto& data = scope.Session<session::TargetData>();
  TargetTracker& box = *manager.GetTargetTracker(TargetItem::Box);
  const ItemModel boxModel = Goal(TargetItem::Box);
  ItemModel generated = boxModel;
  // Without this flag on the model, a generated piece would have no reason to lower the gathered
  // count.
  generated.doesGenerationAffectTargetAmount = true;
  Item destroyed(boxModel, 1);
  Item made(generated, 1);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"an amount", [&] { box.AddAmount(1, -1); }},
      {"an implicit amount", [&] { box.AddImplicitAmount(1, -1); }},
      {"a gathering", [&] { box.DecreaseRemainingTarget(); }},
      {"an implicit gathering", [&] { box.DecreaseRemainingImplicitTarget(); }},
      {"a counted destruction", [&] { box.TrackDestruction(destroyed); }},
      {"a generated piece", [&] { box.TrackGeneration(made); }},
      {"a lock", [&] { box.LockTargetChecking(); }},
      {"an unlock", [&] { box.UnlockTargetChecking(); }},
      {"a new goal", [&] {
         // The list may reallocate here, but `box` refers to the tracker itself, which its smart
         // pointer keeps in place.
         data.TargetTrackers.push_back(std::make_unique<TargetTracker>(
             TargetItem::Cherry, TargetCategory::DestructionBased, scope.Get<SessionDataContainer>()));
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const std::uint64_t before = data.Changes;
    change();
    // Only growth is required; one change may move the count by more than one.
    EXPECT_GT(data.Changes, before);
  }
  const std::uint64_t still = data.Changes;
  box.UnlockTargetChecking();
  (void)box.IsTargetReached();
  (void)box.IsCurrentRegionTargetReached();
  (void)box.IsImplicitTargetReached();
  EXPECT_EQ(data.Changes, still) << "an unlock of an unlocked goal and the questions change nothing";
}

// Follows one goal of 2 through both kinds of tracking. The manual piece is ignored, two
// destructions reach the goal and a third is ignored. A generated counted piece then takes the
// gathered count from 2 to 1, and a generation goal piece brings it back to 2.
TEST_F(TargetsTest, DestructionAndGenerationTracking) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::Box, 2, 0}};
  TargetTracker* box = Generate().GetTargetTracker(TargetItem::Box);
  int increased = 0;
  int decreased = 0;
  auto up = box->OnGatheredAmountIncreasedEvent.Subscribe([&] { ++increased; });
  auto down = box->OnGatheredAmountDecreasedEvent.Subscribe([&] { ++decreased; });

  ItemModel counted = Goal(TargetItem::Box);
  counted.doesGenerationAffectTargetAmount = true;
  ItemModel generationGoal = counted;
  // This copy carries both generation flags, and being a generation goal wins: generating it
  // raises the count instead of lowering it.
  generationGoal.isGenerationBasedTargetObject = true;
  ItemModel manual = Goal(TargetItem::Box);
  manual.hasManualTargetHandling = true;
  Item piece(counted, 1);
  Item generatedGoal(generationGoal, 1);
  Item manualPiece(manual, 1);

  box->TrackDestruction(manualPiece);
  EXPECT_EQ(box->TotalRemainingAmount(), 2) << "manual goal pieces count themselves";
  box->TrackDestruction(piece);
  box->TrackDestruction(piece);
  EXPECT_TRUE(box->IsTargetReached());
  box->TrackDestruction(piece);
  EXPECT_EQ(box->TotalRemainingAmount(), 0) << "a reached goal counts no more destructions";
  // A generated counted piece lowers the gathered count, even though the goal was reached.
  box->TrackGeneration(piece);
  EXPECT_EQ(box->TotalRemainingAmount(), 1);
  EXPECT_FALSE(box->IsTargetReached());
  box->TrackGeneration(generatedGoal);
  EXPECT_EQ(box->TotalRemainingAmount(), 0);
  // Two counted destructions and one generated goal piece; the ignored calls raise no event.
  EXPECT_EQ(increased, 3);
  EXPECT_EQ(decreased, 1);
}

TEST_F(TargetsTest, EncouragementCountersByGoalKind) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::Hotdog, 3, 0}, {TargetItem::Box, 3, 0}};
  TargetManager& manager = Generate();
  auto& encouragement = scope.Session<EncouragementData>();
  manager.GetTargetTracker(TargetItem::Hotdog)->DecreaseRemainingTarget();
  EXPECT_EQ(encouragement.CollectedTargets, 1);
  // A Hotdog counts as a drop-down as well as a target, while the Box below raises only the target
  // counter.
  EXPECT_EQ(encouragement.CollectedDropDowns, 1);
  manager.GetTargetTracker(TargetItem::Box)->DecreaseRemainingTarget();
  EXPECT_EQ(encouragement.CollectedTargets, 2);
  EXPECT_EQ(encouragement.CollectedDropDowns, 1);
}

TEST_F(TargetsTest, LookupsByModelAndPaperPlaneTargets) {
  scope.level.nonRegionSpecificTargets = {{TargetItem::Box, 1, 0}, {TargetItem::Cherry, 1, 0}};
  TargetManager& manager = Generate();
  ItemModel box = Goal(TargetItem::Box);
  EXPECT_EQ(manager.GetTargetTracker(box), manager.GetTargetTracker(TargetItem::Box));
  box.hasManualTargetHandling = true;
  // Manual handling hides the tracker from the lookup by model, although the goal itself still
  // exists.
  EXPECT_EQ(manager.GetTargetTracker(box), nullptr);
  // The level has no entry for this kind, so there is no tracker and the lookup gives null.
  EXPECT_EQ(manager.GetTargetTracker(TargetItem::Bird), nullptr);
  ItemModel aimed = test::Plain(ItemType::Cherry);
  // Paper plane targets are a list of their own on the model, apart from relatedTargetItems.
  aimed.relatedPaperPlaneTargets = {TargetItem::Cherry};
  Item piece(aimed, 1);
  EXPECT_EQ(manager.GetPaperPlaneRelatedTargetTracker(piece), manager.GetTargetTracker(TargetItem::Cherry));
  EXPECT_TRUE(manager.GetTargetTracker(TargetItem::Cherry)->IsPaperPlaneTarget(piece));
}

TEST_F(TargetsTest, ImplicitAmountsAreASecondCount) {
  // One piece and two implicit pieces. The single gathering completes the first count and leaves
  // the second at 0 of 2.
  scope.level.nonRegionSpecificTargets = {{TargetItem::Hotdog, 1, 2}};
  TargetTracker* hotdog = Generate().GetTargetTracker(TargetItem::Hotdog);
  hotdog->DecreaseRemainingTarget();
  EXPECT_TRUE(hotdog->IsTargetReached());
  EXPECT_FALSE(hotdog->IsImplicitTargetReached());
  hotdog->DecreaseRemainingImplicitTarget();
  hotdog->DecreaseRemainingImplicitTarget();
  hotdog->DecreaseRemainingImplicitTarget();
  EXPECT_TRUE(hotdog->IsImplicitTargetReached());
  EXPECT_TRUE(hotdog->IsCurrentRegionImplicitTargetReached());
  // The third call found the implicit goal reached and counted nothing: one more implicit piece is needed.
  hotdog->AddImplicitAmount(1, -1);
  // 2 of 3 now. Had the third call been counted, this would be 3 of 3 and reached.
  EXPECT_FALSE(hotdog->IsImplicitTargetReached()) << "the implicit count stops at its amount";
  hotdog->DecreaseRemainingImplicitTarget();
  EXPECT_TRUE(hotdog->IsImplicitTargetReached());
}

}  // namespace
}  // namespace tilvane::board
