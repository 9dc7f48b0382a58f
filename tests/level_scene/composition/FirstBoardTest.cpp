// Every level of the main set opens on a board the player can read: on a few seeds, once the first board has come
// to rest it is the board the level was made with (no piece fell, matched or went), it holds no run of three and no
// square of one colour, it offers at least one swap, and no goal has counted down, so a goal only moves when the
// player does. The same seed opens on the same board.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/HintPatternFinder.h"
#include "level_scene/composition/LevelScope.h"
#include "support/Harness.h"

namespace tilvane::board {
namespace {

BeadColor MatchingColour(const Slot* slot) {
  if (!slot || !slot->CurrentItemStack || slot->IsMatchingBlocked()) return BeadColor::None;
  return slot->GetMatchableItemColor();
}

Slot* Step(const Slot* slot, Side side) {
  Slot* next = nullptr;
  if (slot) slot->AdjacentSlots.TryGetValue(side, next);
  return next;
}

// The first cell of a run of three or the lower left cell of a square, read from the cells themselves.
std::string MatchAt(const Slot& slot) {
  const BeadColor colour = MatchingColour(&slot);
  if (colour == BeadColor::None) return {};
  auto same = [colour](const Slot* other) { return MatchingColour(other) == colour; };
  for (Side side : {Side::Right, Side::Top})
    if (same(Step(&slot, side)) && same(Step(Step(&slot, side), side)))
      return "a run of three from " + slot.Coord.ToString();
  if (same(Step(&slot, Side::Right)) && same(Step(&slot, Side::Top)) && same(Step(Step(&slot, Side::Top), Side::Right)))
    return "a square from " + slot.Coord.ToString();
  return {};
}

struct FirstBoard {
  std::vector<std::int32_t> goalsAtStart, goalsAtRest;
  std::vector<std::string> matches;
  std::size_t moves = 0;
  bool rested = false;
  std::string piecesAtStart, pieces;  // each cell's top piece and its colour
};

std::string Pieces(const SlotContainer& slots) {
  std::string pieces;
  for (const Slot* slot : slots.GetAllSlots()) {
    const Item* top = slot->CurrentItemStack ? slot->CurrentItemStack->TopNonAddOn() : nullptr;
    pieces += top ? std::to_string(static_cast<int>(top->Model()->itemType)) + "/" +
                        std::to_string(static_cast<int>(top->Model()->color)) + ","
                  : "-,";
  }
  return pieces;
}

FirstBoard Open(std::int32_t level, std::uint64_t seed, const level::LevelScope::SharedRecords& records) {
  tilvane::testing::Harness harness(seed);
  level::LevelScope scope(LevelLoader::LevelResourcePath("Default", level), records);
  scope.animations.itemHitDelay = 0.0f;
  scope.Play();
  FirstBoard board;
  auto goals = [&] {
    std::vector<std::int32_t> left;
    for (const auto& tracker : scope.Session<session::TargetData>().TargetTrackers)
      left.push_back(tracker->TotalRemainingAmount());
    return left;
  };
  const SlotContainer& slots = scope.Get<SlotContainer>();
  board.piecesAtStart = Pieces(slots);
  // The goals as the first step counts them: one that counts what the level is made with (the carpet it starts
  // with) has counted it by then.
  harness.Frame();
  board.goalsAtStart = goals();
  auto settled = [&] {
    for (const Slot* slot : slots.GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (stack && (!stack->IsFullyFree() || stack->GravityData.GravityState() == GravityState::Falling)) return false;
    }
    return true;
  };
  // A few frames first: a cascade that the first fill set off would have begun by then.
  harness.RunFrames(5);
  board.rested = harness.RunUntil(settled, 600);
  board.goalsAtRest = goals();
  for (const Slot* slot : slots.GetAllSlots())
    if (std::string match = MatchAt(*slot); !match.empty()) board.matches.push_back(match);
  board.pieces = Pieces(slots);
  auto finder = scope.scene.Container().Instantiate<HintPatternFinder>();
  finder->Initialize();
  HintPatternFinder::PatternList patterns;
  finder->FindPatterns(patterns);
  board.moves = patterns.size();
  return board;
}

TEST(FirstBoardTest, EveryLevelOpensAtRestWithoutAMatchWithAMoveAndWithItsGoalsWhole) {
  const auto records = level::LevelScope::SharedRecords::Load();
  const LevelDataContainer index = LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer");
  ASSERT_FALSE(index.levelData.empty());
  for (const auto& entry : index.levelData) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("level " + std::to_string(entry.levelNumber) + ", seed " + std::to_string(seed));
      const FirstBoard board = Open(entry.levelNumber, seed, *records);
      EXPECT_TRUE(board.rested) << "the first board never came to rest";
      EXPECT_EQ(board.pieces, board.piecesAtStart) << "pieces fell, matched or went before the first move";
      EXPECT_TRUE(board.matches.empty()) << "the first board holds " << board.matches.front();
      EXPECT_GT(board.moves, 0u) << "the first board offers no move";
      EXPECT_EQ(board.goalsAtRest, board.goalsAtStart) << "a goal counted down before the first move";
    }
  }
}

TEST(FirstBoardTest, ASeedOpensOnTheSameBoardAndAnotherSeedOnAnother) {
  const auto records = level::LevelScope::SharedRecords::Load();
  const std::string first = Open(1, 7, *records).pieces;
  EXPECT_EQ(Open(1, 7, *records).pieces, first);
  EXPECT_NE(Open(1, 8, *records).pieces, first);
}

}  // namespace
}  // namespace tilvane::board
