/*
 * Checks that a region's records for vacuum cleaners, wools and telephones are reported when the
 * cell they point to does not hold that piece. A helper builds a small board with one piece of
 * each kind, the test adds matching and misplaced records to its only region, and the findings are
 * compared in order by field path and message.
 */
#include "LevelRecordCheck.h"

#include <gtest/gtest.h>

#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/Region.h"
#include "board/model/data/SlotModel.h"

namespace tilvane::levelcheck {
namespace {

using board::Int2;
using board::ItemType;

// A 3x1 level with a vacuum cleaner on (0,0), a wool on (1,0) and a telephone on (2,0).
board::LevelModel Level(const board::ItemModel& cleaner, const board::ItemModel& wool, const board::ItemModel& phone) {
  board::LevelModel level;
  level.boardSizeX = 3;
  level.boardSizeY = 1;
  // The slots are given pointers to the caller's items, so the three items must outlive the level.
  const board::ItemModel* pieces[] = {&cleaner, &wool, &phone};
  for (int x = 0; x < 3; ++x) {
    board::SlotModel slot;
    slot.coord = {x, 0};
    slot.items = {pieces[x]};
    level.slots.push_back(slot);
  }
  level.regions.emplace_back();
  return level;
}

TEST(LevelRecordCheckTest, RecordsOnCellsWithoutTheirPieceAreListedWithTheirField) {
  board::ItemModel cleaner, wool, phone;
  cleaner.itemType = ItemType::VacuumCleaner;
  wool.itemType = ItemType::Wool;
  phone.itemType = ItemType::Telephone;
  board::LevelModel level = Level(cleaner, wool, phone);
  board::Region& region = level.regions[0];
  // The second record points at the wool's cell: a cell with another piece counts as missing.
  region.vacuumCleanersData = {{{0, 0}, board::BeadColor::Red, {}}, {{1, 0}, board::BeadColor::Red, {}}};
  region.woolsData = {board::WoolData{}, board::WoolData{}};
  region.woolsData[0].coord = {1, 0};
  region.woolsData[1].coord = {2, 0};
  // Cell (5, 5) lies outside the 3x1 board, and must be reported like any other cell without a
  // telephone.
  region.telephonesData = board::TelephonesData{{}, {Int2{2, 0}, Int2{5, 5}}};

  const std::vector<Finding> findings = CheckPieceRecords(level);
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0].field, "regions[0].vacuumCleanersData[1].coord");
  EXPECT_EQ(findings[0].problem, "no vacuum cleaner on cell (1, 0)");
  EXPECT_EQ(findings[1].field, "regions[0].woolsData[1].coord");
  EXPECT_EQ(findings[2].field, "regions[0].telephonesData.initialRingingTelephones[1]");
  EXPECT_EQ(findings[2].problem, "no telephone on cell (5, 5)");
}

}  // namespace
}  // namespace tilvane::levelcheck
