#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/entities/Items.h"

namespace tilvane::board {
namespace {

class ShippedAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { items = Items::Load().release(); }
  static void TearDownTestSuite() {
    delete items;
    items = nullptr;
  }
  static Items* items;
};
Items* ShippedAssetsTest::items = nullptr;

TEST_F(ShippedAssetsTest, CatalogueCoversTheFamiliesAndLookups) {
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->beads.size(), 6u);
  EXPECT_EQ(items->chocolates.size(), 6u);
  EXPECT_EQ(items->iceBombs.size(), 6u);
  EXPECT_EQ(items->clocks.size(), 6u);
  for (BeadColor c : {BeadColor::Blue, BeadColor::Red, BeadColor::Green, BeadColor::Yellow, BeadColor::Cyan,
                      BeadColor::Pink}) {
    const ItemModel* bead = items->GetBeadItemByColor(c);
    ASSERT_NE(bead, nullptr);
    EXPECT_EQ(bead->color, c);
    EXPECT_EQ(items->GetItemModelByType(ItemType::IceBomb, 1, c)->itemType, Items::GetColoredItemType(ItemType::IceBomb, c));
    EXPECT_TRUE(items->IsGeneralColoredItem(bead->itemType));
  }
  for (const ItemModel* m : items->GetBonusTimeExplosiveItemModels()) {
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isExplosive);
  }
  EXPECT_EQ(items->GetItemModelByType(ItemType::Box, 3, BeadColor::None)->layer, 3);
  EXPECT_EQ(items->GetTileModelByType(TileType::Ceramic, 2, BeadColor::None)->layer, 2);
  EXPECT_FALSE(items->IsGeneralColoredItem(ItemType::Box));
}

TEST_F(ShippedAssetsTest, ConfigurationRecordsLoad) {
  const auto general = BoardConfigLoader::Load<GeneralConfig>(BoardConfigLoader::GeneralConfigPath);
  EXPECT_GT(general.DragThreshold, 0.0f);
  EXPECT_FALSE(general.entitiesSortingLayer.Name.empty());
  const auto layouts = BoardConfigLoader::Load<LayoutsConfig>(BoardConfigLoader::LayoutsConfigPath);
  EXPECT_GT(layouts.SlotSize.x, 0.0f);
  const auto design = BoardConfigLoader::Load<DesignParameters>(BoardConfigLoader::DesignParametersPath);
  EXPECT_EQ(design.rewardPerExtraMove, 1);
  const auto animations = BoardConfigLoader::Load<AnimationsConfig>(BoardConfigLoader::AnimationsConfigPath);
  EXPECT_FLOAT_EQ(animations.bombExplosionPropagationDelay, 0.06f);
  EXPECT_EQ(animations.TargetItemScaleAnimation.Easing, Ease::OutBack);
  const auto prefabs = BoardConfigLoader::Load<CoreGamePrefabs>(BoardConfigLoader::CoreGamePrefabsPath);
#define TILVANE_EXPECT_PREFAB(field) EXPECT_FALSE(prefabs.field.empty()) << #field;
  TILVANE_CORE_GAME_PREFABS_FIELDS(TILVANE_EXPECT_PREFAB)
#undef TILVANE_EXPECT_PREFAB
}

TEST_F(ShippedAssetsTest, LevelFixturesLoadAndRoundTrip) {
  const std::vector<std::string> paths = {
      LevelLoader::LevelResourcePath("Default", 1),
      LevelLoader::LevelResourcePath("Default", 2),
      LevelLoader::LevelResourcePath("Default", 4),
      LevelLoader::MedalRaceLevelResourcePath("Default", 1),
      LevelLoader::CatLevelResourcePath(1, 1),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const LevelModel level = LevelLoader::LoadLevelModel(path, *items);
    EXPECT_EQ(level.slots.size(), static_cast<std::size_t>(level.boardSizeX * level.boardSizeY));
    EXPECT_GT(level.moves, 0);
    EXPECT_FALSE(level.targets.empty());
    const LevelModel back = LevelLoader::ParseLevelModel(LevelLoader::LevelModelToJson(level), path, *items);
    EXPECT_EQ(back, level);
  }
  const LevelModel first = LevelLoader::LoadLevelModel("CoreGame/Levels/Default/Level1", *items);
  EXPECT_EQ(first.boardSizeX, 9);
  EXPECT_EQ(first.GetMaximumSlotCountInRegions(), 81);
  EXPECT_EQ(first.GetSlot({2, 2})->items.front()->itemType, ItemType::Box);

  // The levels that introduce an obstacle each ask for its goal.
  const std::pair<std::int32_t, TargetItem> obstacleLevels[] = {
      {8, TargetItem::Clown}, {9, TargetItem::JamJar}, {10, TargetItem::Cherry},
      {11, TargetItem::BombBombCombination}, {12, TargetItem::Cat}, {13, TargetItem::Cookie}};
  for (const auto& [number, goal] : obstacleLevels) {
    SCOPED_TRACE(number);
    const LevelModel level = LevelLoader::LoadLevelModel(LevelLoader::LevelResourcePath("Default", number), *items);
    EXPECT_EQ(level.slots.size(), static_cast<std::size_t>(level.boardSizeX * level.boardSizeY));
    EXPECT_TRUE(std::any_of(level.targets.begin(), level.targets.end(), [goal](const auto& t) { return t.type == goal; }));
    EXPECT_EQ(LevelLoader::ParseLevelModel(LevelLoader::LevelModelToJson(level), "back", *items), level);
  }

  const LevelModel second = LevelLoader::LoadLevelModel(LevelLoader::LevelResourcePath("Default", 2), *items);
  EXPECT_EQ(second.regions.size(), 2u);
  EXPECT_TRUE(second.regions[1].telephonesData.has_value());
  EXPECT_EQ(second.GetDropDownsCount(), 1);
  EXPECT_EQ(second.regions[1].bookshelfData[0].bookDatas[1].targetCoord, Int2::invalid);
  EXPECT_EQ(second.walls.size(), 1u);
}

TEST_F(ShippedAssetsTest, LevelIndexesNameShippedLevels) {
  struct Index {
    const char* path;
    bool medalRace;
  };
  for (const Index& index : {Index{"CoreGame\\Levels\\LevelDataContainer", false},
                             Index{"CoreGame\\MedalRaceLevels\\LevelDataContainer", true}}) {
    const LevelDataContainer container = LevelLoader::LoadLevelDataContainer(index.path);
    const ModelCohortData* cohort = container.GetDefaultCohortData();
    ASSERT_NE(cohort, nullptr);
    ASSERT_FALSE(container.levelData.empty());
    for (const LevelModelVersions& versions : container.levelData) {
      const std::string path = index.medalRace
                                   ? LevelLoader::MedalRaceLevelResourcePath(cohort->folderName, versions.levelNumber)
                                   : LevelLoader::LevelResourcePath(cohort->folderName, versions.levelNumber);
      const LevelModel level = LevelLoader::LoadLevelModel(path, *items);
      EXPECT_EQ(level.levelNumber, versions.levelNumber);
      ASSERT_FALSE(versions.versions.empty());
      EXPECT_EQ(versions.versions[0].targets, level.targets);
    }
  }
}

}  // namespace
}  // namespace tilvane::board
