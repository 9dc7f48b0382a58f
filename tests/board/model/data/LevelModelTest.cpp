/*
 * Pins the default values of the level data types and the answers of their lookups. Each test
 * builds its own small level or index by hand, queries it and compares the result, so no state
 * passes between tests. A lookup that finds nothing is expected to give a null pointer or zero.
 * The last test stands apart and compares easing names with those of the tweening library.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::board {
namespace {

TEST(LevelModelTest, NewLevelDefaults) {
  const LevelModel level;
  // A fatal check, because the lines below read element 0 and must not run on an empty list.
  ASSERT_EQ(level.regions.size(), 1u);
  EXPECT_TRUE(level.regions[0].slotsCoord.empty());
  EXPECT_FALSE(level.regions[0].telephonesData.has_value());
  // Vector equality covers order as well as content, so reordering the default colours fails here
  // too.
  EXPECT_EQ(level.beadColors, (std::vector<BeadColor>{BeadColor::Blue, BeadColor::Green, BeadColor::Pink,
                                                      BeadColor::Cyan, BeadColor::Red, BeadColor::Yellow}));
  ASSERT_EQ(level.itemsGenerationInfo.size(), 2u);
  EXPECT_EQ(level.itemsGenerationInfo[0], ItemGenerationInfo(ItemType::SeasonPassItem));
  EXPECT_EQ(level.itemsGenerationInfo[1], ItemGenerationInfo(ItemType::RewardPassItem));
  for (const auto& rule : level.itemsGenerationInfo) {
    EXPECT_EQ(rule.initial, 0);
    EXPECT_EQ(rule.maximumConcurrent, 0);
    EXPECT_EQ(rule.total, 0);
  }
  EXPECT_EQ(level.difficulty, LevelDifficulty::Normal);
  EXPECT_EQ(level.moves, 0);
}

TEST(LevelModelTest, MechanicRecordDefaults) {
  EXPECT_EQ(SurpriseBoxItem{}.count, 4);
  EXPECT_EQ(BlanketStitchesData{}.layer, 1);
  EXPECT_EQ(CrownBoxData{}.color, CrownPinColor::Green);
  EXPECT_EQ(BookData{}.targetCoord, Int2(-1, -1));
  EXPECT_EQ(LollipopsData{}.colors, std::vector<BeadColor>(4, BeadColor::None));
  EXPECT_EQ(SlotAttachmentModel{}.layer, 1);
  EXPECT_EQ(GeneratorItem{}.layer, -1);
  const SlotModel slot(Int2{2, 3});
  EXPECT_EQ(slot.incomingGravityDirection, Side::Top);
  EXPECT_EQ(slot.outgoingGravityDirection, Side::Bottom);
  EXPECT_EQ(CustomItemData(ItemType::Box, 2).direction, Side::Null);
}

TEST(LevelModelTest, DropDownsCount) {
  struct Case {
    std::vector<TargetData> targets;
    int expected;
  };
  // The second value is the one read back. Targets of 5, 7 and 2 give 5, neither the sum 14 nor
  // the maximum 7, so the first Hotdog target decides. A Box target ahead of it is skipped, and
  // without a Hotdog target the result is 0.
  const std::vector<Case> cases = {
      {{{TargetItem::Hotdog, 5, 0}, {TargetItem::Hotdog, 7, 0}, {TargetItem::Hotdog, 2, 0}}, 5},
      {{{TargetItem::Box, 9, 0}, {TargetItem::Hotdog, 3, 0}}, 3},
      {{{TargetItem::Box, 9, 0}}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    LevelModel level;
    level.targets = c.targets;
    EXPECT_EQ(level.GetDropDownsCount(), c.expected);
  }
}

TEST(LevelModelTest, MaximumSlotCountInRegions) {
  struct Case {
    std::vector<std::size_t> regionSizes;
    int expected;
  };
  // A level without regions has nothing to size the pools for: 0, not an error.
  const std::vector<Case> cases = {{{30, 42, 12}, 42}, {{0}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    LevelModel level;
    // A new level already holds one region, so without this the last case would run with an empty
    // region instead of none.
    level.regions.clear();
    for (std::size_t size : c.regionSizes) {
      Region region;
      region.slotsCoord.assign(size, Int2{});
      level.regions.push_back(region);
    }
    EXPECT_EQ(level.GetMaximumSlotCountInRegions(), c.expected);
  }
}

TEST(LevelModelTest, SlotLookup) {
  LevelModel level;
  level.boardSizeX = level.boardSizeY = 2;
  level.slots = {SlotModel({0, 0}), SlotModel({1, 0})};
  // A second slot at the same coordinate, told apart by its landing type. The lookup must return
  // the address of the earlier one, at index 1.
  level.slots.push_back(SlotModel({1, 0}));
  level.slots.back().landingType = LandingType::ExplicitHotdogLanding;
  EXPECT_TRUE(level.HasSlot({1, 0}));
  EXPECT_EQ(level.GetSlot({1, 0}), &level.slots[1]);
  EXPECT_FALSE(level.HasSlot({5, 5}));
  EXPECT_EQ(level.GetSlot({-1, 0}), nullptr);
}

TEST(LevelDataContainerTest, Lookups) {
  LevelDataContainer index;
  index.levelCohortData = {{"A", false, "FolderA"}, {"B", true, "FolderB"}, {"C", true, "FolderC"}};
  // Level 2 is listed twice, first without versions and then with one. Finding an empty version
  // list below shows that the first entry wins.
  index.levelData = {{1, {}}, {2, {}}, {2, {{"A", LevelDifficulty::Hard, {}, 2, 0, false}}}};
  ASSERT_NE(index.GetLevelVersions(2), nullptr);
  EXPECT_TRUE(index.GetLevelVersions(2)->versions.empty());
  EXPECT_EQ(index.GetLevelVersions(3), nullptr);
  EXPECT_EQ(index.GetLevelCohortData("B")->folderName, "FolderB");
  EXPECT_EQ(index.GetLevelCohortData("Z"), nullptr);
  // B and C both carry the true flag, and the earlier one is the default.
  EXPECT_EQ(index.GetDefaultCohortData()->cohort, "B");
  index.levelCohortData.clear();
  EXPECT_EQ(index.GetDefaultCohortData(), nullptr);
}

}  // namespace
}  // namespace tilvane::board

#include "board/model/data/Ease.h"

namespace tilvane::board {
namespace {

// The board's easing names are the tweening library's, number for number.
TEST(EaseTest, NamesMatchTheTweeningLibrary) {
  for (int n = EnumTraits<Ease>::Min; n <= EnumTraits<Ease>::Max; ++n)
    EXPECT_EQ(EnumName(static_cast<Ease>(n)), tween::EaseName(static_cast<Ease>(n))) << n;
}

}  // namespace
}  // namespace tilvane::board
