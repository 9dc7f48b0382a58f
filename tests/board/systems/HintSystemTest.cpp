#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/HintData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/SideUtil.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HintPatternHandler.h"
#include "board/systems/HintSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/HintPresentationHandler.h"
#include "platform/core/Random.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Four colours laid so that no swap makes a group of three or a square.
std::vector<std::string_view> DeadRows() { return {"byrg", "rgby", "byrg", "rgby"}; }

class RecordingHintPresentation final : public board_view::HintPresentationHandler {
 public:
  void Apply(const board::Hint& hint) override {
    ++applied;
    HintPresentationHandler::Apply(hint);
  }
  int applied = 0;
};

class HintSystemTest : public tilvane::testing::HarnessTest {
 protected:
  HintSystemTest() { core::Random::InitState(5); }

  std::unique_ptr<ExplosionTestBoard> Board(std::vector<std::string_view> rows) {
    auto board = std::make_unique<ExplosionTestBoard>(std::move(rows), [this](di::DiContainer& c) {
      c.BindInterfacesAndSelfTo<HintPatternHandler>().AsSingle();
      c.BindInterfacesAndSelfTo<HintPatternFinder>().AsSingle();
      c.Bind<board::IHintPresentationHandler>().FromInstance(presentation);
      c.BindInterfacesAndSelfTo<HintSystem>().AsSingle();
    });
    board->presentation.hintNotReadyStateCheckingDelayFrames = 3;
    return board;
  }

  static std::vector<std::shared_ptr<Pattern>> Search(ExplosionTestBoard& board) {
    std::vector<std::shared_ptr<Pattern>> patterns;
    board.Get<HintPatternFinder>().FindRankedPatterns(patterns);
    return patterns;
  }

  // One frame of a still board that has been stable for long enough.
  static void StableFrame(ExplosionTestBoard& board) {
    board.Session<SessionStabilityData>().StabilityFrames = 10;
    board.Frame<FrameStabilityData>().IsBoardStableInLastCheck = true;
    board.System<HintSystem>().Update(0.02f);
  }
  // Stable frames until the search has finished (it runs on its own thread).
  static void RunUntilFinished(ExplosionTestBoard& board) {
    for (int frame = 0; frame < 2000 && !board.Session<HintData>().IsFindingPatternFinished; ++frame) {
      StableFrame(board);
      if (!board.Session<HintData>().IsFindingPatternFinished) std::this_thread::yield();
    }
    ASSERT_TRUE(board.Session<HintData>().IsFindingPatternFinished);
  }

  RecordingHintPresentation presentation;
};

TEST_F(HintSystemTest, TheBestMoveOfEachBoardHasItsShapeKeyAndDirection) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    PatternType type;
    Int2 key;
    Side direction;
    std::vector<Int2> nodes;
  };
  const std::vector<Case> cases = {
      // The red above the green would make four in a row with itself at the end: a plain match of the two
      // nearest reds, not a rocket.
      {"end of four", {"gbyr", "rrrg"}, PatternType::Simple, {3, 1}, Side::Bottom, {{3, 1}, {2, 0}, {1, 0}}},
      // Second of four in a row: the rocket across the row.
      {"second of four", {"yrbg", "rgrr"}, PatternType::VerticalRocket, {1, 1}, Side::Bottom,
       {{1, 1}, {2, 0}, {3, 0}, {0, 0}}},
      // The red on the right closes a square whose far corner is red.
      {"square", {"rr ", "rgr"}, PatternType::PaperPlane, {2, 0}, Side::Left, {{2, 0}, {0, 0}, {1, 1}, {0, 1}}},
      // Without the corner's colour only the red above can make a row of three.
      {"square without corner", {"br ", "rgr"}, PatternType::Simple, {1, 1}, Side::Bottom,
       {{1, 1}, {0, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto board = Board(c.rows);
    const auto patterns = Search(*board);
    ASSERT_FALSE(patterns.empty());
    const Pattern& best = *patterns.front();
    EXPECT_EQ(best.type, c.type);
    ASSERT_NE(best.keyNode, nullptr);
    EXPECT_EQ(best.keyNode->Coord, c.key);
    EXPECT_EQ(best.hintMoveDirection, c.direction);
    std::vector<Int2> nodes;
    for (const auto& stack : *best.itemStacks) nodes.push_back(stack->ParentSlot()->Coord);
    EXPECT_EQ(nodes, c.nodes);
  }
}

TEST_F(HintSystemTest, AMatchingBlockedCornerMakesNoSquare) {
  auto board = Board({"rr ", "rgr"});
  TileModel blocker = test::TileOf(TileType::Ceramic);
  blocker.canContainItem = true;
  blocker.doesBlockMatching = true;
  board->SlotAt({0, 1}).AddTile(blocker);
  for (const auto& pattern : Search(*board)) EXPECT_NE(pattern->type, PatternType::PaperPlane);
}

// Hand-made findings: the system picks among them as if the search had found them.
TEST_F(HintSystemTest, TheBestKindWinsThenTheMostHintPointsThenTheSeededRandom) {
  auto board = Board(DeadRows());
  ItemModel pointed = board->Bead(BeadColor::Red);
  pointed.hintPoint = 1;
  const ItemModel& model = board->OwnItemModel(pointed);
  const auto pattern = [&](PatternType type, Int2 key, int pieces) {
    auto stacks = std::make_shared<Pattern::ItemStackList>();
    for (int i = 0; i < pieces; ++i) {
      Int2 at{(key.x + i) % 4, key.y};
      stacks->push_back(board->StackAt(at));
      if (board->StackAt(at)->Items().front()->Model() != &model) board->Put(board->SlotAt(at), model);
      stacks->back() = board->StackAt(at);
    }
    auto made = std::make_shared<Pattern>(type, &board->SlotAt(key), stacks);
    made->hintMoveDirection = Side::Top;
    return made;
  };
  const auto pick = [&](std::vector<std::shared_ptr<Pattern>> found) {
    auto& data = board->Session<HintData>();
    data.Clear();
    data.NonSimpleHintPatterns = found;
    data.HintPatterns = found;
    data.IsFindingPatternFinished = true;
    board->System<HintSystem>().Reset();
    StableFrame(*board);
    return presentation.CurrentHint().ItemStacksToMove.front().first->ParentSlot()->Coord;
  };
  EXPECT_EQ(pick({pattern(PatternType::VerticalRocket, {0, 0}, 4), pattern(PatternType::Bomb, {0, 1}, 3)}),
            (Int2{0, 1}));
  EXPECT_EQ(pick({pattern(PatternType::Bomb, {0, 2}, 3), pattern(PatternType::Bomb, {0, 3}, 4)}), (Int2{0, 3}));
  // Equal points: the seeded random decides, the same way for the same seed.
  std::vector<Int2> picks;
  for (int round = 0; round < 2; ++round) {
    core::Random::InitState(21);
    picks.push_back(pick({pattern(PatternType::Bomb, {0, 2}, 3), pattern(PatternType::Bomb, {0, 3}, 3)}));
  }
  EXPECT_EQ(picks[0], picks[1]);
}

TEST_F(HintSystemTest, ADeadBoardAsksForAShuffleOutsideATutorialOnly) {
  for (const bool inTutorial : {false, true}) {
    SCOPED_TRACE(inTutorial ? "tutorial" : "play");
    auto board = Board(DeadRows());
    EXPECT_TRUE(Search(*board).empty());
    auto& tutorial = board->Session<TutorialData>();
    tutorial.HasTutorial = inTutorial;
    RunUntilFinished(*board);
    EXPECT_EQ(board->Session<HintData>().ShouldShuffleOnNoMoveAvailable, !inTutorial);
    EXPECT_EQ(presentation.applied, 0);
    EXPECT_EQ(board->System<HintSystem>().State(), HintSystemState::NotReady);
  }
}

TEST_F(HintSystemTest, NoSearchStartsBeforeTheBoardHasBeenStillLongEnough) {
  auto board = Board({"gbyr", "rrrg"});
  board->Session<SessionStabilityData>().StabilityFrames = 2;
  board->Frame<FrameStabilityData>().IsBoardStableInLastCheck = true;
  board->System<HintSystem>().Update(0.02f);
  EXPECT_FALSE(board->Session<HintData>().IsFindingPattern);
  EXPECT_FALSE(board->Get<HintPatternFinder>().IsSearching());
}

TEST_F(HintSystemTest, AFoundMoveIsHandedToThePresentationOnce) {
  auto board = Board({"gbyr", "rrrg"});
  RunUntilFinished(*board);
  StableFrame(*board);
  ASSERT_EQ(presentation.applied, 1);
  const board::Hint& hint = presentation.CurrentHint();
  ASSERT_EQ(hint.ItemStacksToMove.size(), 1u);
  EXPECT_EQ(hint.ItemStacksToMove.front().first, board->StackAt({3, 1}));
  EXPECT_EQ(hint.ItemStacksToMove.front().second, Side::Bottom);
  EXPECT_EQ(hint.ItemStacksToGlow.size(), 3u);
  EXPECT_TRUE(hint.SlotsToShowBorder.empty());
  EXPECT_EQ(board->System<HintSystem>().State(), HintSystemState::Ready);
  EXPECT_FALSE(board->Session<HintData>().ShouldShuffleOnNoMoveAvailable);

  // A new piece takes the hint down and clears what was found.
  board->Frame<FrameStabilityData>().HasChangesInItemStack = true;
  board->System<HintSystem>().Update(0.02f);
  EXPECT_FALSE(presentation.IsShowing());
  EXPECT_TRUE(board->Session<HintData>().HintPatterns.empty());
  EXPECT_EQ(board->System<HintSystem>().State(), HintSystemState::NotReady);
  EXPECT_FALSE(board->Frame<FrameStabilityData>().HasChangesInItemStack);
}

TEST_F(HintSystemTest, NeighbouringExplosivesOnADeadBoardAreHintedAsACombination) {
  struct Case {
    const char* name;
    Int2 second;
    Side firstMoves;
  };
  for (const Case& c : {Case{"side by side", {2, 1}, Side::Right}, Case{"one above the other", {1, 2}, Side::Top}}) {
    SCOPED_TRACE(c.name);
    auto board = Board(DeadRows());
    board->Plant({1, 1}, ExplosionType::Bomb);
    board->Plant(c.second, ExplosionType::VerticalRocket);
    RunUntilFinished(*board);
    StableFrame(*board);
    const auto& data = board->Session<HintData>();
    ASSERT_EQ(data.CombinationExplosiveItemHints.size(), 1u);
    EXPECT_EQ(data.SingleExplosiveItemHints.size(), 2u);
    const board::Hint& hint = presentation.CurrentHint();
    ASSERT_EQ(hint.ItemStacksToMove.size(), 2u);
    EXPECT_EQ(hint.ItemStacksToMove[0].second, c.firstMoves);
    EXPECT_EQ(hint.ItemStacksToMove[1].second, SideUtil::MirrorSide(c.firstMoves));
    EXPECT_EQ(hint.SlotsToShowBorder, (std::vector<Slot*>{&board->SlotAt({1, 1}), &board->SlotAt(c.second)}));
  }
}

TEST_F(HintSystemTest, ALoneExplosiveWigglesInPlace) {
  auto board = Board(DeadRows());
  board->Plant({2, 2}, ExplosionType::Bomb);
  RunUntilFinished(*board);
  StableFrame(*board);
  const board::Hint& hint = presentation.CurrentHint();
  ASSERT_EQ(hint.ItemStacksToMove.size(), 1u);
  EXPECT_EQ(hint.ItemStacksToMove.front().second, Side::Null);
  EXPECT_TRUE(hint.ItemStacksToGlow.empty());
  EXPECT_TRUE(hint.SlotsToShowBorder.empty());
}

TEST_F(HintSystemTest, ATutorialHintsOnlyAPatternLyingOnTheHighlightedSlots) {
  struct Case {
    const char* name;
    std::vector<Int2> highlighted;
    bool hinted;
  };
  const std::vector<Case> cases = {
      {"the whole move", {{3, 1}, {2, 0}, {1, 0}}, true},
      {"part of it and a coordinate without a slot", {{3, 1}, {2, 0}, {9, 9}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto board = Board({"gbyr", "rrrg"});
    LevelModel& level = board->Get<LevelModel>();
    TutorialStep step;
    step.IsInteractable = true;
    for (Int2 coord : c.highlighted) step.SlotsToHighlight.push_back({coord, true});
    level.tutorialSteps = {step};
    board->Session<TutorialData>().HasTutorial = true;
    RunUntilFinished(*board);
    StableFrame(*board);
    EXPECT_EQ(presentation.applied > 0, c.hinted);
    EXPECT_FALSE(board->Session<HintData>().ShouldShuffleOnNoMoveAvailable);
    presentation.applied = 0;
  }
}

TEST_F(HintSystemTest, AnInstabilityCancelsAndJoinsAHeldSearchAndTheNextStillPeriodSearchesAgain) {
  auto board = Board({"gbyr", "rrrg"});
  std::atomic<bool> hold = true;
  std::atomic<bool> held = false;
  board->Get<HintPatternFinder>().SetLineHook([&](const async::CancellationToken& token) {
    if (!hold) return;
    held = true;
    while (!token.IsCancellationRequested()) std::this_thread::yield();
  });
  StableFrame(*board);
  while (!held) std::this_thread::yield();

  // A stack starts to fall: the main thread waits for the worker before anything moves.
  board->Frame<FrameStabilityData>().IsBoardStableInLastCheck = false;
  board->System<HintSystem>().Update(0.02f);
  EXPECT_FALSE(board->Get<HintPatternFinder>().IsSearching());
  const auto& data = board->Session<HintData>();
  EXPECT_FALSE(data.IsFindingPattern);
  EXPECT_FALSE(data.IsFindingPatternFinished);
  EXPECT_TRUE(data.HintPatterns.empty());
  EXPECT_EQ(presentation.applied, 0);

  hold = false;
  RunUntilFinished(*board);
  const auto found = data.HintPatterns;
  std::vector<std::shared_ptr<Pattern>> single;
  board->Get<HintPatternFinder>().FindPatterns(single);
  ASSERT_EQ(found.size(), single.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i]->type, single[i]->type);
    EXPECT_EQ(found[i]->keyNode, single[i]->keyNode);
    EXPECT_EQ(*found[i]->itemStacks, *single[i]->itemStacks);
  }
}

// The bot's search walks on the main thread, yet lands on the same poll as the worker's, with the same
// patterns, and an instability before that poll drops it as it drops the worker's.
TEST_F(HintSystemTest, ASearchOnTheCallingThreadLandsOnTheWorkersPollWithTheSamePatterns) {
  // A found pattern as it outlives its board: kind, key cell, direction and size.
  struct Found {
    PatternType type;
    Int2 key;
    Side direction;
    std::size_t pieces;
    bool operator==(const Found&) const = default;
  };
  struct Landed {
    int frames = 0;
    std::vector<Found> patterns;
    bool walkedOnThisThread = true;
  };
  auto run = [&](bool onCallingThread, bool interrupted) {
    auto board = Board({"gbyr", "rrrg", "bygb"});
    board->System<HintSystem>().SearchOnCallingThread(onCallingThread);
    Landed landed;
    const std::thread::id main = std::this_thread::get_id();
    board->Get<HintPatternFinder>().SetLineHook([&](const async::CancellationToken&) {
      if (std::this_thread::get_id() != main) landed.walkedOnThisThread = false;
    });
    const auto& data = board->Session<HintData>();
    if (interrupted) {
      StableFrame(*board);
      EXPECT_TRUE(board->Get<HintPatternFinder>().IsSearching());
      board->Frame<FrameStabilityData>().IsBoardStableInLastCheck = false;
      board->System<HintSystem>().Update(0.02f);
      EXPECT_FALSE(board->Get<HintPatternFinder>().IsSearching());
      EXPECT_FALSE(data.IsFindingPattern);
      EXPECT_TRUE(data.HintPatterns.empty());
    }
    for (; landed.frames < 10 && !data.IsFindingPatternFinished; ++landed.frames) StableFrame(*board);
    for (const auto& pattern : data.HintPatterns)
      landed.patterns.push_back({pattern->type, pattern->keyNode->Coord, pattern->hintMoveDirection, pattern->itemStacks->size()});
    presentation.Stop();  // the shown hint holds this board's pieces
    return landed;
  };
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted ? "after an instability" : "at once");
    const Landed worker = run(false, interrupted), here = run(true, interrupted);
    EXPECT_FALSE(worker.walkedOnThisThread);
    EXPECT_TRUE(here.walkedOnThisThread);
    EXPECT_EQ(here.frames, 2);
    EXPECT_EQ(here.frames, worker.frames);
    EXPECT_FALSE(here.patterns.empty());
    EXPECT_EQ(here.patterns, worker.patterns);
  }
}

// A pattern as the tests compare them: kind, key cell, direction and pieces.
struct Shape {
  PatternType type;
  const Slot* key;
  Side direction;
  Pattern::ItemStackList pieces;
  bool operator==(const Shape&) const = default;
};
std::vector<Shape> Shapes(const std::vector<std::shared_ptr<Pattern>>& patterns) {
  std::vector<Shape> shapes;
  for (const auto& pattern : patterns)
    shapes.push_back({pattern->type, pattern->keyNode, pattern->hintMoveDirection, *pattern->itemStacks});
  return shapes;
}

// One finder kept over a board that keeps changing finds, after every change, what a new finder finds on it,
// walks nothing while the board is unchanged, and walks only the lines near what changed.
TEST_F(HintSystemTest, AKeptSearchFindsWhatANewOneFindsAndWalksAgainOnlyAfterAChange) {
  auto board = Board({"rgbyrgby", "grrbgyyr", "bbyrrgbg", "yrgbbyrr", "rgbyrgby", "gyrgbyrg", "byrrgbyb", "rbgyygbr"});
  auto& finder = board->Get<HintPatternFinder>();
  int walkedLines = 0;
  finder.SetLineHook([&](const async::CancellationToken&) { ++walkedLines; });
  const auto searchBoth = [&] {
    walkedLines = 0;
    std::vector<std::shared_ptr<Pattern>> kept, fresh;
    finder.FindPatterns(kept);
    board->Container().Instantiate<HintPatternFinder>()->FindPatterns(fresh);
    EXPECT_EQ(Shapes(kept), Shapes(fresh));
    return walkedLines > 0;
  };
  EXPECT_TRUE(searchBoth());
  EXPECT_FALSE(searchBoth()) << "nothing changed";

  // The game's own search on the unchanged board reuses the walk too, and lands on its usual poll.
  StableFrame(*board);
  StableFrame(*board);
  EXPECT_TRUE(board->Session<HintData>().IsFindingPatternFinished);
  EXPECT_EQ(walkedLines, 0);
  EXPECT_EQ(Shapes(board->Session<HintData>().HintPatterns), [&] {
    std::vector<std::shared_ptr<Pattern>> fresh;
    board->Container().Instantiate<HintPatternFinder>()->FindPatterns(fresh);
    return Shapes(fresh);
  }());
  // A plain search now hands out the patterns the game's search landed, and makes them again once the hint is down.
  {
    std::vector<std::shared_ptr<Pattern>> kept;
    finder.FindPatterns(kept);
    EXPECT_EQ(kept, board->Session<HintData>().HintPatterns);
  }
  EXPECT_FALSE(searchBoth());
  board->System<HintSystem>().ResetSystem();
  EXPECT_FALSE(searchBoth()) << "the hint taken down";

  board->Swap({0, 0}, {1, 0});
  EXPECT_TRUE(searchBoth()) << "a swap under way";
  EXPECT_TRUE(searchBoth()) << "still under way";
  board->EndFrame();
  EXPECT_TRUE(searchBoth()) << "the swap is over";
  EXPECT_FALSE(searchBoth());

  // One cell recoloured in a corner: its row and column and their neighbours are walked, and no more.
  board->Put(board->SlotAt({0, 0}), board->Bead(BeadColor::Yellow));
  EXPECT_TRUE(searchBoth());
  EXPECT_LE(walkedLines, 4 + 1) << "rows 0 and 1, columns 0 and 1, and a column whose candidates changed";

  // Random changes, a few cells at a time, so that most cells are kept from one search to the next. A change
  // may leave every cell reading as before (the same colour put back): then nothing is walked.
  int walkedInRounds = 0;
  std::mt19937 random(7);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const BeadColor colors[] = {BeadColor::Red, BeadColor::Green, BeadColor::Blue, BeadColor::Yellow};
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    for (int change = pick(3) + 1; change > 0; --change) {
      Slot& slot = board->SlotAt({pick(8), pick(8)});
      switch (pick(3)) {
        case 0: board->Put(slot, board->Bead(colors[pick(4)])); break;
        case 1: slot.IsLockedBy(LockCause::Gravity) ? slot.Unlock() : slot.Lock(LockCause::Gravity); break;
        default:
          if (slot.CurrentItemStack)
            slot.SetCurrentItemStack(nullptr);
          else
            board->Put(slot, board->Bead(colors[pick(4)]));
          break;
      }
    }
    searchBoth();
    walkedInRounds += walkedLines;
  }
  EXPECT_GT(walkedInRounds, 0);
  EXPECT_LT(walkedInRounds, 150 * 16 * 3 / 4) << "a whole walk is 16 lines";
}

}  // namespace
}  // namespace tilvane::board
