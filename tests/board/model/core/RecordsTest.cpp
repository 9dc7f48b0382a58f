/*
 * Tests the records through which data is handed around: their lookup by class in the session and
 * frame containers, what each keeps or drops when cleared, and the counting rules inside single
 * records. Container tests go through a BoardTestScope, while the others build a record directly
 * and call it. Some records also carry a write count, read through Writes(), by which a reader
 * notices a change without looking at the lists. Clearing is treated differently there: the hit
 * record counts the clearing of filled lists, the player's actions and the explosions do not.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

// It implements IData, so GetData compiles for it, but the scope's containers hold none; the
// lookup can fail only at run time.
class UnboundRecord final : public IData {
 public:
  void Clear() override {}
};

TEST(RecordContainerTest, LooksRecordsUpByExactClass) {
  testing::BoardTestScope scope;
  auto& session = scope.Get<SessionDataContainer>();
  // Both lookups give the same address, so callers share one record and a write through one
  // reference is seen through the other.
  EXPECT_EQ(&session.GetData<LevelData>(), &session.GetData<LevelData>());
  // The message is checked as well, hence a try block in place of EXPECT_THROW. FAIL ends the test
  // if nothing is thrown, and the expected text has the plain class name without its namespace.
  try {
    session.GetData<UnboundRecord>();
    FAIL() << "an unbound record was found";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Data class of type UnboundRecord doesn't exist!");
  }
  // A per-frame record is not a per-level one.
  EXPECT_THROW(session.GetData<HitData>(), std::out_of_range);
}

TEST(RecordContainerTest, FirstRecordOfAClassWins) {
  // Declared before the container, because its list holds their plain addresses.
  LevelData first;
  LevelData second;
  SessionDataContainer container;
  container.DataClasses = {&first, &second};
  EXPECT_EQ(&container.GetData<LevelData>(), &first);
}

TEST(RecordContainerTest, ClearingFollowsEachRecordsRule) {
  testing::BoardTestScope scope;
  auto& level = scope.Session<LevelData>();
  auto& input = scope.Session<SessionInputData>();
  auto& encouragement = scope.Session<EncouragementData>();
  level.SetRemainingMoves(7);
  input.AllowedCommand = InputCommandType::Swap;
  input.AddLockedBy(LockCause::Tutorial);
  encouragement.CollectedTargets = 3;
  // Only the session container is cleared here. Clearing works field by field: in SessionInputData
  // the lock causes go while AllowedCommand stays.
  scope.Get<SessionDataContainer>().Clear();
  EXPECT_EQ(level.RemainingMoves(), 7);                     // kept for the level
  EXPECT_EQ(input.AllowedCommand, InputCommandType::Swap);  // the allowed command stays
  EXPECT_FALSE(input.IsLocked());
  EXPECT_EQ(encouragement.CollectedTargets, 0);

  auto& frameStability = scope.Frame<FrameStabilityData>();
  auto& actions = scope.Frame<UserActionData>();
  frameStability.IsBoardStableInLastCheck = true;
  frameStability.HasChangesInItemStack = true;
  // Null cells will do, since the swap is only stored and dropped again.
  actions.SuccessfulSwaps.push_back(std::make_shared<ExecutedSwapData>(nullptr, nullptr));
  actions.SetMoves(1);
  // Without this check, the one after Clear would also pass for a record that never reports an
  // action.
  EXPECT_TRUE(actions.IsAnyActionDoneByUser());
  scope.Get<FrameDataContainer>().Clear();
  EXPECT_FALSE(frameStability.IsBoardStableInLastCheck);
  EXPECT_TRUE(frameStability.HasChangesInItemStack);  // the hint search resets it itself
  EXPECT_FALSE(actions.IsAnyActionDoneByUser());
  EXPECT_EQ(actions.Moves(), 0);
}

// The player's actions and the explosion record count every write, so that systems reading only them can sleep
// until one comes; the end-of-step clearing empties them without counting. Once the two share a count, a write
// to either moves it.
TEST(RecordContainerTest, EveryWriteToThePlayersActionsOrTheExplosionsMovesTheCountAndClearingDoesNot) {
  testing::BoardTestScope scope{1, 1};
  scope.AddBlock(0, 0, 1, 1);
  scope.FinishBoard();
  auto& actions = scope.Frame<UserActionData>();
  auto& explosions = scope.Frame<ExplosionActivationData>();
  // The scope owns the model. Its explosionType is set before the combination is built, because
  // that constructor throws for pieces that do not combine.
  ItemModel& bomb = scope.OwnItemModel(test::Plain(ItemType::Bomb));
  bomb.explosionType = ExplosionType::Bomb;
  const std::shared_ptr<ItemStack> stack = ItemStack::CreateItemStack();
  Slot* slot = &scope.Slots().Get({0, 0});
  const CombinationExplosionProcessingData combination(slot, stack->AddItem(bomb), stack->AddItem(bomb));
  // The rows cover different ways of writing (append, construct in place, assign, setter, erase),
  // since each has to move the count by itself. Their order matters: the erase row needs the swap
  // that the executed swap row left behind, so nothing may clear the record between them.
  const std::vector<std::pair<const char*, std::function<void()>>> actionWrites = {
      {"requested swap",
       [&] { actions.RequestedSwaps.push_back(std::make_shared<RequestedSwapData>(stack, Side::Top)); }},
      {"executed swap", [&] { actions.ExecutedSwaps.emplace_back(std::make_shared<ExecutedSwapData>(slot, slot)); }},
      {"successful swap", [&] { actions.SuccessfulSwaps.push_back(std::make_shared<ExecutedSwapData>(slot, slot)); }},
      {"requested taps", [&] { actions.RequestedTaps = {stack, stack}; }},
      {"successful tap", [&] { actions.SuccessfulTaps.push_back(stack); }},
      {"moves", [&] { actions.SetMoves(2); }},
      {"an erased swap", [&] { actions.ExecutedSwaps.erase(actions.ExecutedSwaps.begin()); }},
  };
  // A null hit is enough for the delayed list, as only the write matters. The stack row goes
  // through a map entry and the set inside it, and the combination row through an accessor that
  // hands out the list.
  const std::vector<std::pair<const char*, std::function<void()>>> explosionWrites = {
      {"handed-in delay", [&] { explosions.DelayedExplosionHitData.emplace_back(nullptr, 0.5f); }},
      {"stack to fire", [&] { explosions.TargetItemStacksToCauses[stack].insert(slot); }},
      {"combination", [&] { explosions.ActivatedCombinations().push_back(combination); }},
  };
  // The count is a reference to the record's own counter, so it moves while write runs, and before
  // is the copy to compare it with. If Writes() returned by value, this parameter would bind to a
  // temporary and every row would fail.
  auto writeAll = [](const auto& writes, const std::uint64_t& count) {
    for (const auto& [what, write] : writes) {
      const std::uint64_t before = count;
      write();
      EXPECT_NE(count, before) << what;
    }
  };
  // Takes both counts right before clearing and expects them unchanged afterwards. The lists are
  // checked as well, so that a Clear that did nothing could not pass as one that does not count.
  auto clear = [&] {
    const std::uint64_t actionCount = actions.Writes();
    const std::uint64_t explosionCount = explosions.Writes();
    scope.Get<FrameDataContainer>().Clear();
    EXPECT_EQ(actions.Writes(), actionCount);
    EXPECT_EQ(explosions.Writes(), explosionCount);
    EXPECT_TRUE(actions.RequestedSwaps.empty() && actions.ExecutedSwaps.empty() && actions.SuccessfulSwaps.empty() &&
                actions.RequestedTaps.empty() && actions.SuccessfulTaps.empty());
    EXPECT_EQ(actions.Moves(), 0);
    EXPECT_TRUE(explosions.DelayedExplosionHitData.empty() && explosions.TargetItemStacksToCauses.empty() &&
                explosions.ActivatedCombinations().empty());
  };

  writeAll(actionWrites, actions.Writes());
  writeAll(explosionWrites, explosions.Writes());
  clear();
  // This second call meets records that are already empty, which must not move the counts either.
  clear();

  // From here on both records return the same counter, so the rows run crosswise: action writes
  // are watched through the explosions' count, and explosion writes through the actions' count.
  // Clearing must still leave that shared counter alone.
  explosions.ShareWriteCountWith(actions);
  EXPECT_EQ(&actions.Writes(), &explosions.Writes());
  writeAll(actionWrites, explosions.Writes());
  clear();
  writeAll(explosionWrites, actions.Writes());
  clear();
}

TEST(LevelDataTest, WritingRemainingMovesAlwaysNotifies) {
  LevelData level;
  std::vector<int> seen;
  auto subscription = level.OnRemainingMovesChanged.Subscribe([&](int moves) { seen.push_back(moves); });
  level.SetRemainingMoves(5);
  // The same number is written again on purpose: a setter that skipped unchanged values would
  // leave one entry in seen instead of two.
  level.SetRemainingMoves(5);
  EXPECT_EQ(seen, (std::vector<int>{5, 5}));
}

TEST(SessionInputDataTest, FreeOrLockedByOneCause) {
  struct Case {
    std::set<LockCause> locks;
    bool expected;
  };
  // True means no lock at all, or the asked cause and no other. With Tutorial and Gravity together
  // the asked cause is present, but Gravity also holds the input, so the answer is false.
  const std::vector<Case> cases = {
      {{}, true},
      {{LockCause::Tutorial}, true},
      {{LockCause::Tutorial, LockCause::Gravity}, false},
      {{LockCause::Gravity}, false},
  };
  for (const Case& c : cases) {
    SessionInputData input;
    for (LockCause cause : c.locks) input.AddLockedBy(cause);
    EXPECT_EQ(input.IsFreeOrLockedBy(LockCause::Tutorial), c.expected) << c.locks.size() << " causes";
  }
}

TEST(TutorialDataTest, StepsAdvanceOnlyInTheTutorial) {
  LevelModel level;
  // Two steps make 0 and 1 the valid step indices.
  level.tutorialSteps.resize(2);
  TutorialData tutorial;
  di::DiContainer container;
  // The tutorial record gets its level from the container, so binding and injecting must come
  // before the calls that look at the steps.
  container.Bind<LevelModel>().FromInstance(level);
  container.Inject(tutorial);

  tutorial.SetCurrentStepAsDone();  // no tutorial
  EXPECT_EQ(tutorial.CurrentTutorialStep, 0);
  tutorial.HasTutorial = true;
  // With HasTutorial set the call takes effect: the index goes from 0 to 1 and GetCurrentStep
  // returns the second step, while IsCurrentStepDone reads true for the step just left.
  tutorial.SetCurrentStepAsDone();
  EXPECT_TRUE(tutorial.IsCurrentStepDone);
  EXPECT_EQ(tutorial.GetCurrentStep(), &level.tutorialSteps[1]);
  tutorial.IsTutorialFinished = true;
  tutorial.SetCurrentStepAsDone();  // finished
  EXPECT_EQ(tutorial.CurrentTutorialStep, 1);
  // Index 2 equals the number of steps, so it is past the end: there is no next step, and the
  // current one is a null pointer instead of a read outside the list.
  tutorial.CurrentTutorialStep = 2;
  EXPECT_FALSE(tutorial.HasNextStep());
  EXPECT_EQ(tutorial.GetCurrentStep(), nullptr);
}

TEST(CollectiveItemsDataTest, ExplosivesCountUnderTheKindsTheyStandFor) {
  using E = ExplosionType;
  struct Case {
    E fired;
    std::map<E, int> expected;
  };
  // A fired explosive counts once under its own kind, and some also change other kinds. A
  // HorizontalRocket adds 1 to Rocket, and a DoublePaperPlaneCombination adds 2 to PaperPlane. A
  // RocketBombCombination adds 1 to Bomb and takes 5 from Rocket, so a count can be negative. A
  // DoubleRocketCombination touches no other kind.
  const std::vector<Case> cases = {
      {E::HorizontalRocket, {{E::HorizontalRocket, 1}, {E::Rocket, 1}}},
      {E::RocketBombCombination, {{E::RocketBombCombination, 1}, {E::Bomb, 1}, {E::Rocket, -5}}},
      {E::DoublePaperPlaneCombination, {{E::DoublePaperPlaneCombination, 1}, {E::PaperPlane, 2}}},
      {E::DoubleRainbowCombination, {{E::DoubleRainbowCombination, 1}, {E::Rainbow, 2}}},
      {E::DoubleRocketCombination, {{E::DoubleRocketCombination, 1}}},
      {E::Bomb, {{E::Bomb, 1}}},
  };
  for (const Case& c : cases) {
    CollectiveItemsData data;
    data.AddCollectedExplosive(c.fired, 1);
    // The whole maps are compared, so an extra entry for another kind fails the case too, even
    // with a count of 0.
    EXPECT_EQ(data.NumberOfCollectedExplosives, c.expected) << EnumToString(c.fired);
  }
  CollectiveItemsData twice;
  twice.AddCollectedExplosive(E::VerticalRocket, 2);
  twice.AddCollectedExplosive(E::HorizontalRocket, 1);
  // 2 vertical rockets and 1 horizontal one meet under Rocket: 2 + 1 = 3.
  EXPECT_EQ(twice.NumberOfCollectedExplosives.at(E::Rocket), 3);
}

TEST(CollectiveItemsDataTest, BeadsCountOnlyForTheSixColours) {
  CollectiveItemsData data;
  data.AddCollectedBead(BeadColor::Blue, 3);
  // None has no entry of its own, and the call drops it without throwing or adding a seventh.
  data.AddCollectedBead(BeadColor::None, 3);
  EXPECT_EQ(data.NumberOfCollectedBeads.at(BeadColor::Blue), 3);
  EXPECT_EQ(data.NumberOfCollectedBeads.size(), 6u);
  data.Clear();
  // Clear removed the six entries, and beads are counted only into entries that exist, so these 3
  // blue beads leave no trace.
  data.AddCollectedBead(BeadColor::Blue, 3);
  EXPECT_TRUE(data.NumberOfCollectedBeads.empty());
}

class CombinationTest : public ::testing::Test {
 protected:
  std::shared_ptr<Item> Piece(ExplosionType type) {
    // A deque keeps references to its elements valid when more are added at the end. The model
    // given to a first Item therefore stays in place when the second piece of a case adds its own;
    // a vector could move it.
    ItemModel& model = _models.emplace_back(test::Plain(ItemType::ExplosiveItem));
    model.explosionType = type;
    return std::make_shared<Item>(model, 1);
  }
  std::deque<ItemModel> _models;
};

TEST_F(CombinationTest, CombinationsAndTheirLeadingPiece) {
  using E = ExplosionType;
  struct Case {
    E first, second, combination;
    bool firstLeads;
  };
  // The kind of combination does not depend on the order of the pieces, but the leading piece can.
  // A plane or a rainbow leads a different partner even from second place. For a rocket with a
  // bomb, whichever comes first leads. Of two equal pieces the first rainbow leads, but the second
  // plane does.
  const std::vector<Case> cases = {
      {E::HorizontalRocket, E::PaperPlane, E::HorizontalRocketPaperPlaneCombination, false},
      {E::Bomb, E::VerticalRocket, E::RocketBombCombination, true},
      {E::VerticalRocket, E::Bomb, E::RocketBombCombination, true},  // the rocket kind leads no piece
      {E::SuperRainbowBall, E::SuperRainbowBall, E::DoubleRainbowCombination, true},
      {E::Bomb, E::Rainbow, E::RainbowBombCombination, false},
      {E::PaperPlane, E::PaperPlane, E::DoublePaperPlaneCombination, false},  // the second plane leads
      {E::Bomb, E::PaperPlane, E::BombPaperPlaneCombination, false},
  };
  for (const Case& c : cases) {
    auto first = Piece(c.first);
    auto second = Piece(c.second);
    CombinationExplosionProcessingData data(nullptr, first, second);
    EXPECT_EQ(data.ExplosionType, c.combination) << EnumToString(c.first) << "+" << EnumToString(c.second);
    // Addresses are compared, not kinds: with two planes the kind is the same for both, and only
    // identity tells which one leads.
    EXPECT_EQ(data.PrimaryItem.get(), (c.firstLeads ? first : second).get()) << EnumToString(c.combination);
    EXPECT_EQ(data.SecondaryItem.get(), (c.firstLeads ? second : first).get());
  }
}

TEST_F(CombinationTest, APieceThatDoesNotCombineIsRefused) {
  // The exception comes out of the constructor, so a combination with a piece of kind None cannot
  // exist half built.
  EXPECT_THROW(CombinationExplosionProcessingData(nullptr, Piece(ExplosionType::Rainbow), Piece(ExplosionType::None)),
               std::out_of_range);
}

TEST(MatchDataTest, ClearEmptiesBothListsAndLeavesTheStacksAlone) {
  // Match detection zeroes the counts of its chunks' stacks itself: a stack may be gone by the frame's end.
  ItemModel bead = test::Bead(BeadColor::Red, ItemType::RedBead);
  const ItemModel* models[] = {&bead};
  auto a = ItemStack::CreateItemStack(models);
  // Set to something other than zero, so that a Clear that reached into the stacks would show at
  // the end.
  a->CountOfCurrentMatchingAdjacents.Set(Side::Right, 1);
  // The record keeps the chunk's address, and the chunk a raw pointer to the stack. Both are
  // declared before the record and outlive it.
  const MatchData::Chunk chunk{a.get()};
  MatchData data;
  data.Chunks.push_back(&chunk);
  data.CreatedMatches.push_back(std::make_shared<Pattern>());
  data.Clear();
  EXPECT_TRUE(data.Chunks.empty());
  EXPECT_TRUE(data.CreatedMatches.empty());
  EXPECT_EQ(a->CountOfCurrentMatchingAdjacents.at(Side::Right), 1);
}

// Every list of the hit record, written once: each write moves the write count on, the step's clearing empties
// what was written and moves it again, and a clearing after a step that wrote nothing leaves the count alone.
TEST(HitDataTest, EveryWriteOfAnyListMovesTheCountAndClearingOnlyWhatWasWritten) {
  ItemModel bead = test::Bead(BeadColor::Red, ItemType::RedBead);
  const ItemModel* models[] = {&bead};
  const std::shared_ptr<ItemStack> stack = ItemStack::CreateItemStack(models);
  const std::shared_ptr<Item> item = stack->Items().front();
  // Cells go into the lists as plain addresses, so they are declared before the record and outlive
  // it.
  Slot cell({2, 3});
  Slot cause({2, 2});
  auto stackHit = std::make_shared<ItemStackHitData>(stack, HitCause::Match, HitType::Direct, false, nullptr, nullptr);
  auto cellHit = std::make_shared<SlotHitData>(&cell, HitType::Direct, HitCause::Match, nullptr);

  HitData hits;
  // A row has the name printed on failure, a single write, and a check of what that write filled.
  // All rows share one record, so each has to start and end with it cleared.
  struct Row {
    const char* list;
    std::function<void()> write;
    std::function<bool()> isEmpty;
  };
  // Null entries serve where only the presence of an element matters. Some rows take a special
  // route. AddDestroyedItem fills DestroyedItems and DestroyedItemSlots, so both must be empty
  // after clearing. SlotHitsToCauses is written once through Add and once through its index
  // operator. SlotsToHit is written through GeneralRequests() but read directly, which shows that
  // both lead to the same list. The last row assigns a whole list, one stack twice, instead of
  // appending.
  const std::vector<Row> rows = {
      {"DirectHitCheckedItemStacks", [&] { hits.DirectHitCheckedItemStacks.insert(stack); },
       [&] { return hits.DirectHitCheckedItemStacks.empty(); }},
      {"DirectHitCheckedSlots", [&] { hits.DirectHitCheckedSlots.insert(&cell); },
       [&] { return hits.DirectHitCheckedSlots.empty(); }},
      {"SideHitCheckedItemStacks", [&] { hits.SideHitCheckedItemStacks.insert(stack); },
       [&] { return hits.SideHitCheckedItemStacks.empty(); }},
      {"SideTouchHitCheckedItemStacks", [&] { hits.SideTouchHitCheckedItemStacks.insert(stack); },
       [&] { return hits.SideTouchHitCheckedItemStacks.empty(); }},
      {"FullHitCheckedItemStacks", [&] { hits.FullHitCheckedItemStacks.insert(stack); },
       [&] { return hits.FullHitCheckedItemStacks.empty(); }},
      {"ItemStacksHitData", [&] { hits.ItemStacksHitData.push_back(stackHit); },
       [&] { return hits.ItemStacksHitData.empty(); }},
      {"ItemStacksFullHitData", [&] { hits.ItemStacksFullHitData.push_back(stackHit); },
       [&] { return hits.ItemStacksFullHitData.empty(); }},
      {"DelayedItemStacksHitData", [&] { hits.DelayedItemStacksHitData.emplace_back(0.5f, stackHit); },
       [&] { return hits.DelayedItemStacksHitData.empty(); }},
      {"SlotsHitData", [&] { hits.SlotsHitData.push_back(cellHit); }, [&] { return hits.SlotsHitData.empty(); }},
      {"SlotsMandatoryFullHitData", [&] { hits.SlotsMandatoryFullHitData.push_back(cellHit); },
       [&] { return hits.SlotsMandatoryFullHitData.empty(); }},
      {"DelayedSlotsHitData", [&] { hits.DelayedSlotsHitData.emplace_back(0.5f, cellHit); },
       [&] { return hits.DelayedSlotsHitData.empty(); }},
      {"SlotAttachmentsHitData", [&] { hits.SlotAttachmentsHitData.emplace_back(nullptr); },
       [&] { return hits.SlotAttachmentsHitData.empty(); }},
      {"DelayedSlotAttachmentsHitData", [&] { hits.DelayedSlotAttachmentsHitData.emplace_back(0.5f, nullptr); },
       [&] { return hits.DelayedSlotAttachmentsHitData.empty(); }},
      {"ItemsStartedBeingHit",
       [&] { hits.ItemsStartedBeingHit.push_back(std::make_shared<ItemHitData>(item, HitCause::Match, HitType::Direct, nullptr)); },
       [&] { return hits.ItemsStartedBeingHit.empty(); }},
      {"ItemsFinishedBeingHit", [&] { hits.ItemsFinishedBeingHit.push_back(item); },
       [&] { return hits.ItemsFinishedBeingHit.empty(); }},
      {"TilesStartedBeingHit", [&] { hits.TilesStartedBeingHit.push_back(nullptr); },
       [&] { return hits.TilesStartedBeingHit.empty(); }},
      {"ItemsToDestroy", [&] { hits.ItemsToDestroy.emplace_back(item); }, [&] { return hits.ItemsToDestroy.empty(); }},
      {"ItemsToDestroyManually", [&] { hits.ItemsToDestroyManually.emplace_back(item); },
       [&] { return hits.ItemsToDestroyManually.empty(); }},
      {"TilesToDestroy", [&] { hits.TilesToDestroy.push_back(nullptr); }, [&] { return hits.TilesToDestroy.empty(); }},
      {"SlotAttachmentsToDestroy", [&] { hits.SlotAttachmentsToDestroy.push_back(nullptr); },
       [&] { return hits.SlotAttachmentsToDestroy.empty(); }},
      {"DestroyedItems", [&] { hits.AddDestroyedItem(item); },
       [&] { return hits.DestroyedItems.empty() && hits.DestroyedItemSlots.empty(); }},
      {"DestroyedTiles", [&] { hits.DestroyedTiles.push_back(nullptr); }, [&] { return hits.DestroyedTiles.empty(); }},
      {"DestroyedSlotAttachments", [&] { hits.DestroyedSlotAttachments.push_back(nullptr); },
       [&] { return hits.DestroyedSlotAttachments.empty(); }},
      {"SlotHitsToCauses", [&] { hits.SlotHitsToCauses.Add(&cell, SlotSet{&cause}); },
       [&] { return hits.SlotHitsToCauses.empty(); }},
      {"SlotHitsToCauses by cell", [&] { hits.SlotHitsToCauses[&cell].push_back(&cause); },
       [&] { return hits.SlotHitsToCauses.empty(); }},
      {"MechanicSlotsToHit", [&] { hits.MechanicSlotsToHit.push_back(&cell); },
       [&] { return hits.MechanicSlotsToHit.empty(); }},
      {"MechanicTilesToMandatoryFullHit", [&] { hits.MechanicTilesToMandatoryFullHit.push_back(&cell); },
       [&] { return hits.MechanicTilesToMandatoryFullHit.empty(); }},
      {"MechanicItemStacksToHit", [&] { hits.MechanicItemStacksToHit.push_back(stack); },
       [&] { return hits.MechanicItemStacksToHit.empty(); }},
      {"MechanicItemStacksToFullHit", [&] { hits.MechanicItemStacksToFullHit.push_back(stack); },
       [&] { return hits.MechanicItemStacksToFullHit.empty(); }},
      {"MechanicItemStacksToMandatoryFullHit", [&] { hits.MechanicItemStacksToMandatoryFullHit.push_back(stack); },
       [&] { return hits.MechanicItemStacksToMandatoryFullHit.empty(); }},
      {"SlotsToHit", [&] { hits.GeneralRequests().SlotsToHit.push_back(&cell); },
       [&] { return hits.SlotsToHit.empty(); }},
      {"TilesToMandatoryFullHit", [&] { hits.TilesToMandatoryFullHit.push_back(&cell); },
       [&] { return hits.TilesToMandatoryFullHit.empty(); }},
      {"ItemStacksToHit", [&] { hits.ItemStacksToHit.push_back(stack); }, [&] { return hits.ItemStacksToHit.empty(); }},
      {"ItemStacksToFullHit", [&] { hits.ItemStacksToFullHit.push_back(stack); },
       [&] { return hits.ItemStacksToFullHit.empty(); }},
      {"ItemStacksToMandatoryFullHit", [&] { hits.ItemStacksToMandatoryFullHit = {stack, stack}; },
       [&] { return hits.ItemStacksToMandatoryFullHit.empty(); }},
  };
  for (const Row& row : rows) {
    const std::uint64_t before = hits.Writes();
    // The record is new or was cleared at the end of the previous row, so this clearing finds
    // nothing and must leave the count where it is.
    hits.Clear();
    EXPECT_EQ(hits.Writes(), before) << row.list << ": nothing was written since the last clearing";
    row.write();
    const std::uint64_t written = hits.Writes();
    // Only growth is required, not a step of exactly one, so a write that touches two lists may
    // count more than once.
    EXPECT_GT(written, before) << row.list;
    // Makes sure that the write reached the list this row looks at; otherwise the emptiness check
    // after clearing would prove nothing.
    EXPECT_FALSE(row.isEmpty()) << row.list;
    hits.Clear();
    EXPECT_TRUE(row.isEmpty()) << row.list << " is cleared";
    // A reader that remembers the count from before the clearing thus learns that the list has
    // changed again. Compared with written and not with before, since the write alone already
    // moved it past that.
    EXPECT_GT(hits.Writes(), written) << row.list << ": clearing a filled list is a write";
  }
  // Emptying what is already empty writes nothing.
  const std::uint64_t settled = hits.Writes();
  // The same rule holds for a list cleared by itself: a plain list, a set and the map of causes
  // are each emptied while empty, then the whole record, and the count stays put.
  hits.ItemsToDestroy.clear();
  hits.DirectHitCheckedItemStacks.clear();
  hits.SlotHitsToCauses.clear();
  hits.Clear();
  EXPECT_EQ(hits.Writes(), settled);
}

}  // namespace
}  // namespace tilvane::board
