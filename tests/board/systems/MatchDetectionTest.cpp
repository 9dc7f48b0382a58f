#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/UserActionData.h"
#include "board/testing/MatchTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::MatchTestBoard;

class MatchDetectionTest : public tilvane::testing::HarnessTest {};

std::vector<Int2> PiecesOf(const Pattern& pattern) {
  std::vector<Int2> coords;
  for (const auto& stack : *pattern.itemStacks) coords.push_back(stack->ParentSlot()->Coord);
  return coords;
}

// The frame's patterns as text, for comparing whole results.
std::string Describe(const MatchData& matches) {
  std::string text;
  for (const auto& pattern : matches.CreatedMatches) {
    text += std::to_string(static_cast<int>(pattern->type)) + "@" + pattern->keyNode->Coord.ToString() + ":";
    for (Int2 coord : PiecesOf(*pattern)) text += coord.ToString();
    text += ";";
  }
  return text;
}

struct ShapeCase {
  const char* name;
  std::vector<std::string_view> rows;
  PatternType type;
  std::vector<Int2> pieces;
  Int2 key;
  BeadColor color = BeadColor::Blue;
};

TEST_F(MatchDetectionTest, EachShapeOfTheTableGivesOnePatternWithItsPiecesInOrderAndItsKey) {
  const std::vector<ShapeCase> cases = {
      {"a row of three", {"bbb"}, PatternType::Simple, {{0, 0}, {1, 0}, {2, 0}}, {1, 0}},
      {"a row of four", {"rrrr"}, PatternType::VerticalRocket, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 0},
       BeadColor::Red},
      {"a column of four", {"b", "b", "b", "b"}, PatternType::HorizontalRocket, {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
       {0, 1}},
      {"a row of five", {"bbbbb"}, PatternType::Rainbow, {{2, 0}, {3, 0}, {4, 0}, {1, 0}, {0, 0}}, {2, 0}},
      {"a plus of nine: one perpendicular arm, the right one stays",
       {"..b..", "..b..", "bbbbb", "..b..", "..b.."},
       PatternType::Rainbow,
       {{2, 2}, {2, 3}, {2, 4}, {2, 1}, {2, 0}, {1, 2}, {0, 2}},
       {2, 2}},
      {"two lines of three sharing a corner", {"b..", "b..", "bbb"}, PatternType::Bomb,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, {0, 0}},
      {"a line of three with a column of two on its middle (tee)", {".b.", ".b.", "bbb"}, PatternType::Bomb,
       {{1, 0}, {2, 0}, {0, 0}, {1, 1}, {1, 2}}, {1, 0}},
      {"a square", {"gg", "gg"}, PatternType::PaperPlane, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 0},
       BeadColor::Green},
      {"a square and one more: a paper plane, no bomb nor rocket", {"bb.", "bbb"}, PatternType::PaperPlane,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}}, {0, 0}},
      {"a block of two by three", {"bbb", "bbb"}, PatternType::PaperPlane,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}, {0, 0}},
  };
  for (const ShapeCase& c : cases) {
    MatchTestBoard board(c.rows);
    const MatchData& matches = board.Detect();
    ASSERT_EQ(matches.CreatedMatches.size(), 1u) << c.name;
    const Pattern& pattern = *matches.CreatedMatches.front();
    EXPECT_EQ(pattern.type, c.type) << c.name;
    EXPECT_EQ(PiecesOf(pattern), c.pieces) << c.name;
    EXPECT_EQ(pattern.keyNode, &board.SlotAt(c.key)) << c.name;
    EXPECT_EQ(pattern.patternColor, c.color) << c.name << ": the key piece's colour";
    EXPECT_TRUE(pattern.name.empty()) << c.name;
  }
}

TEST_F(MatchDetectionTest, TheSmallestShapesAreFoundWhereverTheyStandAndOnlyOnceEveryPieceRests) {
  // A board holding nowhere three resting pieces in a line or a square is not walked: each smallest shape, at
  // every place on an otherwise empty board (so a neighbour looked up in the wrong place is an empty cell).
  struct Smallest {
    const char* name;
    std::vector<Int2> cells;
    PatternType type;
  };
  const std::vector<Smallest> shapes = {
      {"a row of three", {{0, 0}, {1, 0}, {2, 0}}, PatternType::Simple},
      {"a column of three", {{0, 0}, {0, 1}, {0, 2}}, PatternType::Simple},
      {"a square", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, PatternType::PaperPlane},
  };
  constexpr std::int32_t size = 5;
  for (const Smallest& shape : shapes) {
    for (std::int32_t x = 0; x < size; ++x) {
      for (std::int32_t y = 0; y < size; ++y) {
        std::vector<std::string> rows(size, std::string(size, '.'));
        bool fits = true;
        for (Int2 cell : shape.cells) {
          if (cell.x + x >= size || cell.y + y >= size) fits = false;
          else rows[static_cast<std::size_t>(size - 1 - (cell.y + y))][static_cast<std::size_t>(cell.x + x)] = 'b';
        }
        if (!fits) continue;
        MatchTestBoard board(std::vector<std::string_view>(rows.begin(), rows.end()));
        const std::string name = std::string(shape.name) + " at " + Int2(x, y).ToString();
        ASSERT_EQ(board.Detect().CreatedMatches.size(), 1u) << name;
        EXPECT_EQ(board.Frame<MatchData>().CreatedMatches.front()->type, shape.type) << name;
        board.EndFrame();
        // Each piece in turn still falling: no pattern, and none left behind once it lands.
        for (Int2 cell : shape.cells) {
          ItemStack& stack = *board.StackAt({cell.x + x, cell.y + y});
          stack.Lock(LockCause::Gravity);
          EXPECT_TRUE(board.Detect().CreatedMatches.empty()) << name << ", " << cell.ToString() << " falling";
          board.EndFrame();
          stack.Unlock();
          EXPECT_EQ(board.Detect().CreatedMatches.size(), 1u) << name << ", " << cell.ToString() << " landed";
          board.EndFrame();
        }
      }
    }
  }
  // Two pairs stacked in a square of two colours, and a corner of three, make no pattern.
  for (const std::vector<std::string_view>& rows : {std::vector<std::string_view>{"rr", "bb"},
                                                    std::vector<std::string_view>{"b.", "bb"}}) {
    MatchTestBoard board(rows);
    EXPECT_TRUE(board.Detect().CreatedMatches.empty()) << rows.front() << "/" << rows.back();
  }
}

TEST_F(MatchDetectionTest, ResultsAreTheSameOnEveryRunAndEveryFrame) {
  // Large enough chunks that the chunk sets look their members up by hash.
  const std::vector<std::string_view> rows = {"bbbbbbbbb", "b.b.b.b.b", "bbbbbbbbb", "rrr.ggg.y", "b.b.b.b.b",
                                              "bbbbbbbbb"};
  MatchTestBoard first(rows);
  const std::string expected = Describe(first.Detect());
  EXPECT_FALSE(expected.empty());
  for (int frame = 0; frame < 3; ++frame) {
    first.EndFrame();
    EXPECT_EQ(Describe(first.Detect()), expected) << "frame " << frame;
  }
  MatchTestBoard second(rows);
  EXPECT_EQ(Describe(second.Detect()), expected) << "a board built again";
}

TEST_F(MatchDetectionTest, LockedPiecesKeepTheirChunkFromBeingRecorded) {
  MatchTestBoard board({"bbb"});
  Slot& middle = board.SlotAt({1, 0});

  middle.Lock(LockCause::Hit);
  EXPECT_TRUE(board.Detect().Chunks.empty()) << "the middle slot, not its stack, is locked";
  EXPECT_TRUE(board.Frame<MatchData>().CreatedMatches.empty());
  board.EndFrame();
  middle.Unlock();

  middle.CurrentItemStack->Lock(LockCause::Gravity);
  EXPECT_TRUE(board.Detect().CreatedMatches.empty()) << "a falling piece joins the run but holds the chunk back";
  EXPECT_TRUE(board.Frame<MatchData>().Chunks.empty());
  board.EndFrame();
  middle.CurrentItemStack->Unlock();
  ASSERT_EQ(board.Detect().CreatedMatches.size(), 1u) << "once it has landed";
  EXPECT_EQ(board.Frame<MatchData>().CreatedMatches.front()->type, PatternType::Simple);

  board.EndFrame();
  middle.CurrentItemStack->Lock(LockCause::Hit);
  EXPECT_TRUE(board.Detect().Chunks.empty()) << "any other lock stops the run";
}

TEST_F(MatchDetectionTest, AKeyPieceThatCannotBeSwappedHandsTheKeyOn) {
  MatchTestBoard board({"bbb"});
  ItemModel addOn = test::Plain(ItemType::Ice, 1, 20);
  addOn.isItemAddOn = true;
  addOn.isSwappable = false;
  board.StackAt({1, 0})->AddItem(board.OwnItemModel(addOn));

  const MatchData& matches = board.Detect();
  ASSERT_EQ(matches.CreatedMatches.size(), 1u);
  EXPECT_EQ(matches.CreatedMatches.front()->type, PatternType::Simple);
  EXPECT_EQ(matches.CreatedMatches.front()->keyNode, &board.SlotAt({0, 0}))
      << "the first swappable piece of the pattern on another slot";
}

TEST_F(MatchDetectionTest, APairIsAChunkWithoutPatternAndTheFrameEndClearsEveryMember) {
  MatchTestBoard board({"rr.", "bbb"});
  MatchData& matches = board.Detect();
  ASSERT_EQ(matches.Chunks.size(), 2u);
  EXPECT_EQ(matches.Chunks[1]->size(), 2u) << "the red pair";
  ASSERT_EQ(matches.CreatedMatches.size(), 1u) << "only the blue row of three";

  std::vector<ItemStack*> members;
  for (const auto& chunk : matches.Chunks) members.insert(members.end(), chunk->begin(), chunk->end());
  board.EndFrame();
  EXPECT_TRUE(matches.Chunks.empty());
  const SideMap<std::int32_t> cleared{{Side::Top, 0}, {Side::Right, 0}, {Side::Left, 0}, {Side::Bottom, 0}};
  for (ItemStack* stack : members) {
    EXPECT_TRUE(stack->CountOfCurrentMatchingAdjacents == cleared) << stack->ParentSlot()->Coord.ToString();
  }

  // A stack of a recorded chunk may be gone before the frame's end, which then reads none of them.
  board.Detect();
  board.Put(board.SlotAt({0, 1}), board.Bead(BeadColor::Green));
  board.EndFrame();
  EXPECT_TRUE(matches.Chunks.empty());
}

TEST_F(MatchDetectionTest, ARunFromAnOpenRegionTakesInThePiecesBeyondItsEdgeAndFollowsTheRegionList) {
  // Rows from the top. Runs start only in the region, but go on to the pieces right of it and above it.
  MatchTestBoard board({"r...", "b...", "bgyy", "byrr"});
  board.Slots().SetCurrentRegionSlots({{1, 0}, {2, 0}, {1, 1}, {2, 1}});
  EXPECT_TRUE(board.Detect().CreatedMatches.empty());
  board.EndFrame();
  board.Put(board.SlotAt({1, 0}), board.Bead(BeadColor::Red));
  ASSERT_EQ(board.Detect().CreatedMatches.size(), 1u);
  EXPECT_EQ(PiecesOf(*board.Frame<MatchData>().CreatedMatches.front()), (std::vector<Int2>{{1, 0}, {2, 0}, {3, 0}}))
      << "the red row, its last piece outside the region";
  board.EndFrame();

  // The region list refilled in place with as many cells, one of them out of reach of the old region's runs.
  board.Slots().SetCurrentRegionSlots({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  ASSERT_EQ(board.Detect().CreatedMatches.size(), 1u);
  EXPECT_EQ(PiecesOf(*board.Frame<MatchData>().CreatedMatches.front()), (std::vector<Int2>{{0, 0}, {0, 1}, {0, 2}}))
      << "only the blue column starts in the new region";
  board.EndFrame();
  board.Put(board.SlotAt({0, 0}), board.Bead(BeadColor::Red));
  const MatchData& matches = board.Detect();
  ASSERT_EQ(matches.CreatedMatches.size(), 1u);
  EXPECT_EQ(matches.CreatedMatches.front()->type, PatternType::VerticalRocket);
  EXPECT_EQ(PiecesOf(*matches.CreatedMatches.front()), (std::vector<Int2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

struct ChangeCase {
  const char* name;
  // Holds the third blue piece of the row back, or leaves the row a pair.
  std::function<void(MatchTestBoard&)> holdBack;
  // Lets the row of three form, through the board's own setters only.
  std::function<void(MatchTestBoard&)> letGo;
};

TEST_F(MatchDetectionTest, AChangeOfAnyKindToARestingBoardIsSeenByTheNextDetection) {
  // A board without a pattern is not walked again while it is unchanged: every change that can make one must
  // count as a change. On the second board the row's first two pieces make a corner with a third above,
  // a chunk of three without a pattern.
  const std::vector<ChangeCase> cases = {
      {"a piece takes another colour",
       [](MatchTestBoard& b) { b.StackAt({2, 0})->Items().front()->SetModel(b.Bead(BeadColor::Red)); },
       [](MatchTestBoard& b) { b.StackAt({2, 0})->Items().front()->SetModel(b.Bead(BeadColor::Blue)); }},
      {"a new stack on the cell",
       [](MatchTestBoard& b) { b.Put(b.SlotAt({2, 0}), b.Bead(BeadColor::Red)); },
       [](MatchTestBoard& b) { b.Put(b.SlotAt({2, 0}), b.Bead(BeadColor::Blue)); }},
      {"the cell's stack taken away and given back",
       [](MatchTestBoard& b) {
         b.SlotAt({3, 0}).SetCurrentItemStack(b.StackAt({2, 0}));
         b.SlotAt({2, 0}).DetachItemStack();
       },
       [](MatchTestBoard& b) {
         b.SlotAt({2, 0}).SetCurrentItemStack(b.StackAt({3, 0}));
         b.SlotAt({3, 0}).DetachItemStack();
       }},
      {"the cell's lock", [](MatchTestBoard& b) { b.SlotAt({2, 0}).Lock(LockCause::Hit); },
       [](MatchTestBoard& b) { b.SlotAt({2, 0}).Unlock(); }},
      {"the stack's lock, through the lock itself",
       [](MatchTestBoard& b) { b.StackAt({2, 0})->LockState.LockBy(LockCause::Hit); },
       [](MatchTestBoard& b) { b.StackAt({2, 0})->LockState.Release(); }},
      {"the lock of a stack that came back from another cell: the lock marks the cell it is on now",
       [](MatchTestBoard& b) {
         b.SlotAt({3, 0}).SetCurrentItemStack(b.StackAt({2, 0}));
         b.SlotAt({2, 0}).DetachItemStack();
         b.StackAt({3, 0})->LockState.LockBy(LockCause::Hit);
         b.SlotAt({2, 0}).SetCurrentItemStack(b.StackAt({3, 0}));
         b.SlotAt({3, 0}).DetachItemStack();
       },
       [](MatchTestBoard& b) { b.StackAt({2, 0})->LockState.Release(); }},
      {"a piece takes another colour after a change elsewhere was detected",
       [](MatchTestBoard& b) {
         b.StackAt({2, 0})->Items().front()->SetModel(b.Bead(BeadColor::Red));
         b.Detect();
         b.EndFrame();
         b.Put(b.SlotAt({3, 0}), b.Bead(BeadColor::Green));
       },
       [](MatchTestBoard& b) { b.StackAt({2, 0})->Items().front()->SetModel(b.Bead(BeadColor::Blue)); }},
      {"a falling piece lands", [](MatchTestBoard& b) { b.StackAt({2, 0})->Lock(LockCause::Gravity); },
       [](MatchTestBoard& b) { b.StackAt({2, 0})->Unlock(); }},
      {"a tile that blocks matching",
       [](MatchTestBoard& b) {
         TileModel blocking = test::TileOf(TileType::Ceramic);
         blocking.doesBlockMatching = true;
         b.SlotAt({2, 0}).AddTile(b.OwnTileModel(blocking));
       },
       [](MatchTestBoard& b) { b.SlotAt({2, 0}).RemoveTile(b.SlotAt({2, 0}).Tiles().front().get()); }},
      {"a piece on top that blocks matching",
       [](MatchTestBoard& b) {
         ItemModel blocking = test::Plain(ItemType::Ice, 1, 20);
         blocking.isItemAddOn = true;
         blocking.doesBlockMatching = true;
         b.StackAt({2, 0})->AddItem(b.OwnItemModel(blocking));
       },
       [](MatchTestBoard& b) {
         ItemStack& stack = *b.StackAt({2, 0});
         stack.RemoveItem(stack.Items().back().get());
       }},
  };
  for (const ChangeCase& c : cases) {
    for (const bool corner : {false, true}) {
      MatchTestBoard board(corner ? std::vector<std::string_view>{"b...", "bbb."} : std::vector<std::string_view>{"bbb."});
      const std::string name = std::string(c.name) + (corner ? ", beside a corner" : "");
      c.holdBack(board);
      for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(board.Detect().CreatedMatches.empty()) << name << ", frame " << frame;
        board.EndFrame();
      }
      c.letGo(board);
      const MatchData& matches = board.Detect();
      ASSERT_EQ(matches.CreatedMatches.size(), 1u) << name;
      const std::vector<Int2> pieces = PiecesOf(*matches.CreatedMatches.front());
      for (Int2 cell : {Int2(0, 0), Int2(1, 0), Int2(2, 0)})
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), cell), pieces.end()) << name << " " << cell.ToString();
      board.EndFrame();
    }
  }
}

struct SwapCase {
  const char* name;
  // Origin and destination of each swap.
  std::vector<std::pair<Int2, Int2>> swaps;
  std::vector<std::pair<Int2, Int2>> gloveSwaps;
  Int2 key;
};

TEST_F(MatchDetectionTest, TheKeyGoesWhereASwapPutAPieceOfThePattern) {
  // A column of four in x = 0, whose own key is (0, 1).
  const std::vector<SwapCase> cases = {
      {"no swap: the shape's own key", {}, {}, {0, 1}},
      {"the destination of the player's swap", {{{1, 3}, {0, 3}}}, {}, {0, 3}},
      {"the origin when the destination holds no piece of it", {{{0, 2}, {1, 2}}}, {}, {0, 2}},
      {"the glove's swap when the player's swaps miss the pattern", {{{1, 0}, {1, 1}}}, {{{1, 0}, {0, 0}}}, {0, 0}},
      {"the player's swap before the glove's", {{{1, 3}, {0, 3}}}, {{{1, 0}, {0, 0}}}, {0, 3}},
      {"two swaps into the pattern: the first one's destination", {{{1, 2}, {0, 2}}, {{1, 3}, {0, 3}}}, {}, {0, 2}},
  };
  for (const SwapCase& c : cases) {
    MatchTestBoard board({"br", "bg", "br", "bg"});
    auto record = [&board](const std::vector<std::pair<Int2, Int2>>& from, auto& to) {
      for (const auto& [origin, destination] : from)
        to.push_back(std::make_shared<ExecutedSwapData>(&board.SlotAt(origin), &board.SlotAt(destination)));
    };
    record(c.swaps, board.Frame<UserActionData>().ExecutedSwaps);
    record(c.gloveSwaps, board.Frame<FrameBoosterData>().ExecutedGloveSwaps);
    const MatchData& matches = board.Detect();
    ASSERT_EQ(matches.CreatedMatches.size(), 1u) << c.name;
    EXPECT_EQ(matches.CreatedMatches.front()->keyNode, &board.SlotAt(c.key)) << c.name;
  }
}

// One random change to a board, drawn once and made alike on two boards.
struct RandomChange {
  int kind;
  Int2 cell;
  BeadColor color;
};

void Make(MatchTestBoard& board, const RandomChange& change, const ItemModel& addOn) {
  Slot& slot = board.SlotAt(change.cell);
  const std::shared_ptr<ItemStack>& stack = slot.CurrentItemStack;
  switch (change.kind) {
    case 0:  // another colour
      if (stack && stack->Items().size() == 1) stack->Items().front()->SetModel(board.Bead(change.color));
      break;
    case 1:  // a piece starts or ends its fall
      if (!stack) break;
      if (stack->LockState.IsFree())
        stack->Lock(LockCause::Gravity);
      else
        stack->Unlock();
      break;
    case 2:  // the cell is held by a hit, or let go
      if (slot.LockState.IsFree())
        slot.Lock(LockCause::Hit);
      else
        slot.Unlock();
      break;
    case 3:  // the stack is taken, or a new one arrives
      if (stack)
        slot.DetachItemStack();
      else
        board.Put(slot, board.Bead(change.color));
      break;
    default:  // a piece on top: a stack of two, compared piece by piece
      if (stack && stack->Items().size() == 1) stack->AddItem(addOn);
      break;
  }
}

TEST_F(MatchDetectionTest, DetectingOnlyTheChunksThatMayMakeAPatternFindsThePatternsOfAWholeDetectionInTheirOrder) {
  // The same random boards and changes on two boards: one detects as the game does, walking again only the chunks
  // that may make a pattern (with the masks: those holding a start of one; without: those that may have changed
  // since a detection without pattern); the other is reset before every frame, so walks everything.
  // Many stacks are falling, which keeps their chunks from making a pattern: then the board waits, and changes.
  // Every third frame another reader takes the board's list of changed cells, once or twice, as gravity would.
  // The large board is too large for the detection's bit masks, and takes its cell-by-cell path.
  constexpr BeadColor Colours[] = {BeadColor::Blue, BeadColor::Red, BeadColor::Green, BeadColor::Yellow};
  int patterns = 0, quietFrames = 0;
  for (const auto& [Size, seeds] : {std::pair{8, 200u}, std::pair{23, 12u}}) {
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
      std::mt19937 random(seed);
      auto draw = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
      std::vector<std::string> texts(Size);
      for (std::string& row : texts)
        for (std::int32_t x = 0; x < Size; ++x) row += draw(12) == 0 ? (draw(2) ? ' ' : '.') : "brgy"[draw(4)];
      const std::vector<std::string_view> rows(texts.begin(), texts.end());
      MatchTestBoard walkingChanges(rows), walkingAll(rows);
      ItemModel addOn = test::Plain(ItemType::Ice, 1, 20);
      addOn.isItemAddOn = true;
      const ItemModel& changesAddOn = walkingChanges.OwnItemModel(addOn);
      const ItemModel& allAddOn = walkingAll.OwnItemModel(addOn);
      std::vector<Int2> cells;
      for (std::int32_t y = 0; y < Size; ++y)
        for (std::int32_t x = 0; x < Size; ++x)
          if (rows[static_cast<std::size_t>(Size - 1 - y)][static_cast<std::size_t>(x)] != ' ') cells.push_back({x, y});
      auto make = [&](const RandomChange& change) {
        Make(walkingChanges, change, changesAddOn);
        Make(walkingAll, change, allAddOn);
      };
      for (Int2 cell : cells)
        if (draw(3) == 0) make({1, cell, BeadColor::None});
      std::vector<std::uint32_t> taken;
      for (int frame = 0; frame < 40; ++frame) {
        const int changes = draw(4);
        for (int i = 0; i < changes; ++i) {
          const int roll = draw(20);
          make({roll < 8 ? 0 : roll < 14 ? 1 : roll < 16 ? 2 : roll < 19 ? 3 : 4,
                cells[static_cast<std::size_t>(draw(static_cast<int>(cells.size())))], Colours[draw(4)]});
        }
        if (frame % 3 == 2)
          for (int take = 0; take <= frame % 2; ++take) walkingChanges.Slots().Revision().TakeChangedCells(taken);
        walkingAll.System<MatchDetectionSystem>().Reset();
        const MatchData& all = walkingAll.Detect();
        const std::string expected = Describe(all);
        ASSERT_EQ(Describe(walkingChanges.Detect()), expected) << "seed " << seed << ", frame " << frame;
        patterns += static_cast<int>(all.CreatedMatches.size());
        quietFrames += all.CreatedMatches.empty() ? 1 : 0;
        // The matched pieces are replaced by new ones, as the hits and the refill would.
        std::vector<Int2> matched;
        for (const auto& pattern : all.CreatedMatches)
          for (Int2 cell : PiecesOf(*pattern)) matched.push_back(cell);
        walkingAll.EndFrame();
        walkingChanges.EndFrame();
        for (Int2 cell : matched) {
          const BeadColor colour = Colours[draw(4)];
          walkingAll.Put(walkingAll.SlotAt(cell), walkingAll.Bead(colour));
          walkingChanges.Put(walkingChanges.SlotAt(cell), walkingChanges.Bead(colour));
        }
      }
    }
  }
  EXPECT_GT(patterns, 200) << "the boards make patterns";
  EXPECT_GT(quietFrames, 1000) << "and wait without one";
}

}  // namespace
}  // namespace tilvane::board
