/*
 * Loads the real asset files through the same loaders the game code offers and checks that they
 * agree with each other. Sprite names found in skeletons, entity models, popup layouts and the
 * sprite table are compared with the names that have art. Catalogue lookups, configuration
 * records, level files and level indexes are then loaded and compared with expected values. The
 * tests share one Items catalogue, which the level loader also needs to resolve the models a level
 * refers to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::board {
namespace {

// The catalogue is loaded once for the suite and shared by its tests, so a test must not change
// it. SetUpTestSuite takes ownership out of the smart pointer, which is why TearDownTestSuite has
// to delete it.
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

// Reports a missing or malformed asset as a non-fatal failure and returns an empty value. The
// ASSERT macros can't be used here, because they return without a value and this function has a
// result.
json::Json LoadAsset(const char* path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    ADD_FAILURE() << path << " is not in the assets";
    return {};
  }
  std::string error;
  auto value = json::Parse(*text, &error);
  if (!value) ADD_FAILURE() << path << ": " << error;
  return value ? *value : json::Json{};
}

// Every string a value holds, however deep: layouts and sprite tables name sprites in lists and records alike.
void CollectStrings(const json::Json& value, std::set<std::string>& into) {
  // Only values are gathered; the keys of a record are not.
  if (value.is_string()) into.insert(value.get<std::string>());
  if (value.is_structured())
    for (const auto& child : value) CollectStrings(child, into);
}

// Returns the absent names one per line rather than a flag, so comparing the result with an empty
// string prints the whole list of what is lacking in one run.
std::string Missing(const std::set<std::string>& names, const std::set<std::string>& known) {
  std::string missing;
  for (const std::string& name : names)
    if (!known.contains(name)) missing += "\n  " + name;
  return missing;
}

// A name the window draws without art shows as a grey placeholder (or, for a kind, as its family's look), so
// every sprite the shipped data names has to be drawn: board pieces from the art atlas, popups and goal icons
// from the atlas or the catalogue's plain shapes.
TEST_F(ShippedAssetsTest, EverySpriteTheDataNamesHasArt) {
  std::set<std::string> art, shapes;
  const json::Json atlas = LoadAsset("art\\atlas.json"), catalogue = LoadAsset("sprites\\catalogue.json");
  for (const auto& entry : atlas["sprites"]) art.insert(json::GetString(entry, "name"));
  for (const auto& [name, entry] : catalogue["sprites"].items()) shapes.insert(name);
  // Stop here if the atlas gave no names, since otherwise every board sprite would be listed as
  // missing and hide the real cause.
  ASSERT_FALSE(art.empty());

  // Skeletons draw their sprite: a board piece's from the atlas, the interface's own figures also from a plain
  // shape. Plain item and tile views draw the art named for their template's leaf.
  std::set<std::string> board, skeletal;
  const json::Json skeletons = LoadAsset("anim\\skeletons.json")["skeletons"];
  // The skeleton's path picks the stricter or looser check: those under CoreGame\Spine must have
  // atlas art, the others may also be drawn as a plain shape.
  for (const auto& [name, skeleton] : skeletons.items())
    (name.starts_with("CoreGame\\Spine\\") ? board : skeletal).insert(json::GetString(skeleton, "sprite"));
  // A model with a skeleton only needs that skeleton to exist, because the sprite it draws was
  // collected in the loop above. A model without one adds the name built from its prefab path.
  auto viewSprite = [&](const char* kind, const EntityModel& model) {
    if (!model.skeletonDataAsset.empty()) {
      EXPECT_TRUE(skeletons.contains(model.skeletonDataAsset)) << model.name << ": " << model.skeletonDataAsset;
      return;
    }
    // Either slash may separate the path. For kind Item, a prefab "Some\Path/Leaf" gives
    // "Board/Item/Leaf", and a prefab with no separator is used whole.
    const std::size_t cut = model.prefab.find_last_of("\\/");
    board.insert(std::string("Board/") + kind + "/" + model.prefab.substr(cut == std::string::npos ? 0 : cut + 1));
  };
  for (const ItemModel* model : items->allItems) viewSprite("Item", *model);
  for (const TileModel* model : items->allTiles) viewSprite("Tile", *model);
  // The pieces the board's views draw by name.
  for (const char* name : {"Board/Slot", "Board/SlotMask", "Board/SlotFrame", "Board/LandingArrow",
                           "Board/RocketTarget", "Board/Attachment", "coin", "Board/FlowerPotSingle",
                           "Board/FlowerPotCenter", "Board/FlowerPotLeft", "Board/FlowerPotRight",
                           "Board/FlowerPotConnection", "Board/ChocolateBoxBorderInterior",
                           "Board/ChocolateBoxBorderExterior", "Board/TrailSpark", "Board/CellHighlight"})
    board.insert(name);
  EXPECT_EQ(Missing(board, art), "") << "board sprites without art";
  // Shapes are accepted only from here on; the board names above were held against the atlas
  // alone.
  std::set<std::string> drawable = art;
  drawable.insert(shapes.begin(), shapes.end());
  EXPECT_EQ(Missing(skeletal, drawable), "") << "skeleton sprites without art or shape";

  std::set<std::string> interface;
  for (const char* path : {"ui\\WinPopupLayouts.json", "ui\\LosePopupLayouts.json", "ui\\PreLevelPopupLayouts.json"}) {
    const json::Json layouts = LoadAsset(path);
    for (const auto& layout : layouts["layouts"]) interface.insert(json::GetString(layout, "headerSprite"));
  }
  // Every string value in this table counts as a sprite name, so adding any other kind of text to
  // it would make the check below fail.
  CollectStrings(LoadAsset("config\\app\\Sprites.json"), interface);
  std::set<std::string> known = art;
  known.insert(shapes.begin(), shapes.end());
  EXPECT_EQ(Missing(interface, known), "") << "interface sprites without art";
}

TEST_F(ShippedAssetsTest, CatalogueCoversTheFamiliesAndLookups) {
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->beads.size(), 6u);
  EXPECT_EQ(items->chocolates.size(), 6u);
  EXPECT_EQ(items->iceBombs.size(), 6u);
  EXPECT_EQ(items->clocks.size(), 6u);
  for (BeadColor c : {BeadColor::Blue, BeadColor::Red, BeadColor::Green, BeadColor::Yellow, BeadColor::Cyan,
                      BeadColor::Pink}) {
    // The loop covers each of the six colours, so the lookup must find a bead for all of them; the
    // null check is fatal because the next lines dereference the result.
    const ItemModel* bead = items->GetBeadItemByColor(c);
    ASSERT_NE(bead, nullptr);
    EXPECT_EQ(bead->color, c);
    // The lookup takes the family type and a colour, but the model it finds carries the type
    // specific to that colour, the same one GetColoredItemType computes.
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
// The field list macro applies this check to each prefab field it names, so a field added to that
// list is covered without touching the test. The stringified name tells which field was empty.
#define TILVANE_EXPECT_PREFAB(field) EXPECT_FALSE(prefabs.field.empty()) << #field;
  TILVANE_CORE_GAME_PREFABS_FIELDS(TILVANE_EXPECT_PREFAB)
#undef TILVANE_EXPECT_PREFAB
}

TEST_F(ShippedAssetsTest, LevelFixturesLoadAndRoundTrip) {
  // One path from each path helper is included, so the naming scheme of the normal, medal race and
  // cat levels is exercised along with the parser.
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
    // The slot list covers the full rectangle of the board: a 9 by 9 board needs 81 entries.
    EXPECT_EQ(level.slots.size(), static_cast<std::size_t>(level.boardSizeX * level.boardSizeY));
    EXPECT_GT(level.moves, 0);
    EXPECT_FALSE(level.targets.empty());
    // Writing the level out and parsing it again must give an equal model, so a field that takes
    // part in the comparison but is lost by the writer or reader shows up here.
    const LevelModel back = LevelLoader::ParseLevelModel(LevelLoader::LevelModelToJson(level), path, *items);
    EXPECT_EQ(back, level);
  }
  // This path is spelled out with forward slashes instead of coming from the helper, so the loader
  // has to accept that form too.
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
    // The goal may stand anywhere among the level's targets, and other goals may stand beside it.
    EXPECT_TRUE(std::any_of(level.targets.begin(), level.targets.end(), [goal](const auto& t) { return t.type == goal; }));
    EXPECT_EQ(LevelLoader::ParseLevelModel(LevelLoader::LevelModelToJson(level), "back", *items), level);
  }

  const LevelModel second = LevelLoader::LoadLevelModel(LevelLoader::LevelResourcePath("Default", 2), *items);
  EXPECT_EQ(second.regions.size(), 2u);
  EXPECT_TRUE(second.regions[1].telephonesData.has_value());
  EXPECT_EQ(second.GetDropDownsCount(), 1);
  // A book may have no valid target cell, and the loader has to hand that on as Int2::invalid.
  EXPECT_EQ(second.regions[1].bookshelfData[0].bookDatas[1].targetCoord, Int2::invalid);
  EXPECT_EQ(second.walls.size(), 1u);
}

// Follows an index the way a caller would: the default cohort gives the folder, each entry gives
// the level number, and both together give the path to load.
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
      // The two indexes store their levels under different roots, so the flag picks the helper
      // that builds the path.
      const std::string path = index.medalRace
                                   ? LevelLoader::MedalRaceLevelResourcePath(cohort->folderName, versions.levelNumber)
                                   : LevelLoader::LevelResourcePath(cohort->folderName, versions.levelNumber);
      const LevelModel level = LevelLoader::LoadLevelModel(path, *items);
      EXPECT_EQ(level.levelNumber, versions.levelNumber);
      ASSERT_FALSE(versions.versions.empty());
      // The index repeats the targets of a level in its first version entry. Changing the targets
      // in a level file therefore means changing the index too, or this comparison fails.
      EXPECT_EQ(versions.versions[0].targets, level.targets);
    }
  }
}

}  // namespace
}  // namespace tilvane::board
