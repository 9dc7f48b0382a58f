// The shipped main levels as a set: enough of them, numbered without gaps, each piece the board knows taught
// and met again, boards of several regions among them, and every goal one its level can reach.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "board/model/data/EnumTraits.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/SlotModel.h"
#include "board/model/data/TargetItem.h"
#include "board/model/entities/Items.h"

namespace tilvane::testing {
namespace {

using board::ItemType;
using board::TargetItem;

// Loads each level of the default cohort and checks it alone, while tallies kept across the loop
// are judged after it.
TEST(LevelSetTest, TheMainLevelsTeachEveryPieceTwiceAndAskOnlyForGoalsTheirBoardsHold) {
  const std::unique_ptr<board::Items> items = board::Items::Load();
  const board::LevelDataContainer container = board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer");
  const board::ModelCohortData* cohort = container.GetDefaultCohortData();
  // Fatal, since the cohort's folder name is read for every level below.
  ASSERT_NE(cohort, nullptr);
  ASSERT_GE(container.levelData.size(), 40u);

  // The goals that count a piece placed on the board, and the piece.
  const std::map<TargetItem, std::set<ItemType>> pieceGoals{
      {TargetItem::Box, {ItemType::Box}},         {TargetItem::Cherry, {ItemType::Cherry}},
      {TargetItem::Cookie, {ItemType::CookieBox}}, {TargetItem::JamJar, {ItemType::JamJar}},
      {TargetItem::Compass, {ItemType::Compass}}, {TargetItem::CrownBox, {ItemType::CrownBox}},
      {TargetItem::Clown, {ItemType::ClownHat}},   {TargetItem::SteamPot, {ItemType::SteamPot}},
      {TargetItem::Cat, {ItemType::CatHouse}},     {TargetItem::BombBombCombination, {ItemType::Bomb}}};
  // Counts targets by type over the whole set, including goals that have no entry in pieceGoals.
  std::map<TargetItem, int> levelsPerGoal;
  int multiRegion = 0;
  std::int32_t expected = 1;
  for (const board::LevelModelVersions& versions : container.levelData) {
    const std::int32_t number = versions.levelNumber;
    // Only numbers up to 45 must follow one another, in the container's order; later ones may
    // leave gaps. `expected` advances once per level checked, so 1, 2, 4 fails at 4, where 3 was
    // due.
    if (number <= 45) {
      EXPECT_EQ(number, expected++) << "the first levels are numbered without gaps";
    }
    // Adds the level number to any failure reported in the rest of this pass, as the checks below
    // do not name it themselves.
    SCOPED_TRACE("level " + std::to_string(number));
    const board::LevelModel level =
        board::LevelLoader::LoadLevelModel(board::LevelLoader::LevelResourcePath(cohort->folderName, number), *items);
    EXPECT_GT(level.moves, 0);
    if (level.regions.size() > 1) ++multiRegion;
    // The item types found in any slot of this level, gathered before the targets are checked
    // against them.
    std::set<ItemType> families;
    for (const board::SlotModel& slot : level.slots) {
      for (const board::ItemModel* item : slot.items) {
        // A slot's list may hold null entries, which are skipped.
        if (item) families.insert(item->itemType);
      }
    }
    for (const board::TargetData& target : level.targets) {
      EXPECT_GT(target.amount, 0);
      ++levelsPerGoal[target.type];
      const auto piece = pieceGoals.find(target.type);
      // A goal outside the table, such as one for beads, has no placed piece to look for; it has
      // already been counted.
      if (piece == pieceGoals.end()) continue;
      bool held = false;
      // One of the listed types is enough, so a goal with several possible pieces would pass with
      // any of them.
      for (ItemType family : piece->second) held = held || families.count(family) > 0;
      EXPECT_TRUE(held) << "a goal of " << board::EnumToString(target.type) << " without its piece on the board";
    }
  }
  EXPECT_GE(multiRegion, 3);
  // A goal that no level asks for is created here with a count of 0, so it fails the bound of 2
  // instead of being passed over.
  for (const auto& [goal, pieces] : pieceGoals) EXPECT_GE(levelsPerGoal[goal], 2) << board::EnumToString(goal);
}

}  // namespace
}  // namespace tilvane::testing
