/*
 * Exercises the level editor's layout records and the checks made when a level file is read. The
 * first tests drive a BoardSlot through its setters and watch which pieces, add-ons and obstacles
 * push each other out. The next ones cover the defaults of a new level and a full trip of a layout
 * through LevelLoader, with models found by name through a small provider. The last runs a table
 * of level texts, where a case either loads or must raise a LevelLoadError naming the file and the
 * exact field.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/EditorLevelLayout.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/LevelContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/TileModel.h"

namespace tilvane::board {
namespace {

using editor::BoardSlot;

// The tool's records are plain values it copies between its lists.
static_assert(std::is_copy_constructible_v<editor::LevelInstaller>);

// Owns its models and hands out pointers into itself, so it must outlive any level built with it.
// Tests compare those pointers by address, which means that a copy of the provider would not give
// equal ones.
class NamedModels : public IEntityModelProvider {
 public:
  // The names are the lookup keys and must match the texts used in the level files below. The bead
  // and the ceramic keep the default type.
  NamedModels() {
    bead.name = "RedBead";
    ceramic.name = "Ceramic1";
    crownBox.name = "CrownBox";
    crownBox.itemType = ItemType::CrownBox;
    hotdogMaker.name = "HotdogMaker";
    hotdogMaker.itemType = ItemType::HotdogMaker;
    lollipops.name = "Lollipops";
    lollipops.itemType = ItemType::Lollipops;
    lampHub.name = "LampHub";
    lampHub.itemType = ItemType::LampHub;
    magicHat.name = "MagicHat";
    magicHat.itemType = ItemType::MagicHat;
  }
  const ItemModel* FindItemModel(std::string_view name) const override {
    if (name == hotdogMaker.name) return &hotdogMaker;
    if (name == lollipops.name) return &lollipops;
    if (name == lampHub.name) return &lampHub;
    if (name == magicHat.name) return &magicHat;
    // A name that is not listed gives nullptr; the provider itself reports no error.
    return name == bead.name ? &bead : name == crownBox.name ? &crownBox : nullptr;
  }
  const TileModel* FindTileModel(std::string_view name) const override {
    return name == ceramic.name ? &ceramic : nullptr;
  }
  ItemModel bead;
  ItemModel crownBox;
  ItemModel hotdogMaker;
  ItemModel lollipops;
  ItemModel lampHub;
  ItemModel magicHat;
  TileModel ceramic;
};

// The overItem flag decides whether the obstacle can share its cell with a piece, which is what
// the slot test below turns on.
editor::StaticItem Obstacle(editor::StaticItemType type, bool overItem = false) {
  editor::StaticItem item;
  item.StaticItemType = type;
  item.IsOverItem = overItem;
  return item;
}

editor::Item Piece() {
  editor::Item item;
  item.ItemType = editor::ItemType::Bead;
  return item;
}

// One cell is carried through the whole test, so a step starts from the state the previous one
// left; moving a step changes what the later ones check.
TEST(EditorBoardSlotTest, PiecesAddOnsAndObstaclesFollowTheToolsRules) {
  BoardSlot cell;
  cell.SetItemAddOn(editor::ItemAddOn{});
  EXPECT_FALSE(cell.HasItemAddOn()) << "an empty cell takes no add-on";

  // The second argument ends up in independentLayer, checked below.
  cell.SetItem(Piece(), 2);
  cell.SetItemAddOn(editor::ItemAddOn{});
  EXPECT_TRUE(cell.HasItemAddOn());
  EXPECT_EQ(cell.independentLayer, 2);
  // Passing nullopt removes the piece, and the add-on has to go with it, since an add-on cannot
  // exist in a cell without a piece.
  cell.SetItem(std::nullopt);
  EXPECT_FALSE(cell.HasItem() || cell.HasItemAddOn()) << "the add-on goes with its piece";

  cell.SetItem(Piece());
  // The cell held no obstacle before, so nothing is replaced and the piece stays.
  cell.SetStaticItem(Obstacle(editor::StaticItemType::Box));
  EXPECT_TRUE(cell.HasItem()) << "the first box leaves the piece";
  // The flag of the obstacle being replaced decides, not that of the new one: the Jelly is over
  // pieces, yet the piece goes because the old Box was not.
  cell.SetStaticItem(Obstacle(editor::StaticItemType::Jelly, true));
  EXPECT_FALSE(cell.HasItem()) << "replacing a box that is not over pieces takes the piece";
  // The Jelly is still in the cell and is over pieces, so it remains; the Box set two lines
  // further on is not, and the same call pushes it out.
  cell.SetItem(Piece());
  EXPECT_TRUE(cell.HasStaticItem()) << "an obstacle over pieces stays under a new piece";
  cell.SetStaticItem(Obstacle(editor::StaticItemType::Box));
  cell.SetItem(Piece());
  EXPECT_FALSE(cell.HasStaticItem()) << "a piece pushes out a box that is not over pieces";
}

// Setting fills both the plain obstacle and the record of the cells it spans, and the reset has to
// clear both; a leftover in either would make the cell look occupied.
TEST(EditorBoardSlotTest, AMultiCellObstacleIsSetAndReset) {
  BoardSlot cell;
  cell.SetMultiSlotStaticItem(Obstacle(editor::StaticItemType::Statue), true, {1, 1}, {{1, 2}, {2, 1}}, 3,
                              Side::Right);
  EXPECT_TRUE(cell.MultiSlotStaticItem.HasMultiSlotStaticItem && cell.MultiSlotStaticItem.IsMainSlot);
  EXPECT_EQ(cell.MultiSlotStaticItem.RelatedSlotCoords.size(), 2u);
  EXPECT_EQ(cell.MultiSlotStaticItem.Direction, Side::Right);
  cell.ResetMultiSlotStaticItem();
  EXPECT_FALSE(cell.HasStaticItem());
  EXPECT_FALSE(cell.MultiSlotStaticItem.HasMultiSlotStaticItem || cell.MultiSlotStaticItem.IsMainSlot);
  // The cleared main cell is (-1, -1), which lies on no board, so it cannot be mistaken for the
  // real cell (0, 0).
  EXPECT_EQ(cell.MultiSlotStaticItem.MainSlotCoord, (Int2{-1, -1}));
  EXPECT_TRUE(cell.MultiSlotStaticItem.RelatedSlotCoords.empty());
}

TEST(EditorBoardSlotTest, DefinitionQueries) {
  editor::Item chocolate;
  chocolate.ItemType = editor::ItemType::Chocolate;
  // Chocolate has a colour without being a bead, so the two queries are not interchangeable.
  EXPECT_TRUE(chocolate.IsColored() && chocolate.IsChocolate() && !chocolate.IsBead());
  // The list means "one of these", so an empty list matches nothing.
  EXPECT_FALSE(chocolate.IsTypeOf({}));
  EXPECT_TRUE(chocolate.IsTypeOf({editor::ItemType::Bead, editor::ItemType::Chocolate}));
  EXPECT_TRUE(Obstacle(editor::StaticItemType::Nest).IsTypeOf({editor::StaticItemType::Nest}));
}

TEST(EditorLevelLayoutTest, ANewLevelHasOneRegionSixColoursAndShuffledColours) {
  const LevelModel level;
  // The round trip below writes to Regions[0] without adding a region and relies on this.
  EXPECT_EQ(level.editorLayout.Regions.size(), 1u);
  // The comparison covers the order of the colours as well as their presence.
  EXPECT_EQ(level.editorLayout.LevelBeadsColor,
            (std::vector<BeadColor>{BeadColor::Blue, BeadColor::Green, BeadColor::Pink, BeadColor::Cyan,
                                    BeadColor::Red, BeadColor::Yellow}));
  EXPECT_TRUE(level.editorLayout.ShuffleColors);
  EXPECT_EQ(level.editorLayout.LevelDifficulty, LevelDifficulty::Normal);
}

TEST(EditorLevelLayoutTest, ALevelFileWithALayoutIsWrittenBackUnchanged) {
  // Both the written and the parsed level point into this provider, so it is declared before them
  // and destroyed after them.
  const NamedModels models;
  LevelModel level;
  level.boardSizeX = level.boardSizeY = 3;
  // A reference into the level, so the assignments below change what is written out.
  editor::LevelLayout& layout = level.editorLayout;
  layout.MovesCount = 21;
  // The layout carries its own board size beside the level's boardSizeX and boardSizeY.
  layout.GameFieldSizeX = layout.GameFieldSizeY = 3;
  layout.levelModelCollectiveItemsData = editor::LevelModelCollectiveItemsData{1, 2, 3};
  layout.ShuffleColors = false;
  BoardSlot cell;
  cell.HasSlot = true;
  cell.Coord = {1, 2};
  cell.Tile = editor::Tile{};
  editor::Item bead = Piece();
  bead.BeadColor = BeadColor::Red;
  // A pointer means nothing in a file, so after reading it has to be found again through the
  // provider.
  bead.newItemModel = &models.bead;
  bead.sortingLayer = {"Items", 4};
  cell.SetItem(bead);
  editor::TileAddOn ceramic;
  ceramic.tileAddOnType = editor::TileAddOnType::Ceramic;
  ceramic.newTileModel = &models.ceramic;
  cell.SetTileAddOn(ceramic);
  layout.Rows = {{{cell}, 2}};
  layout.Portals = {{1, {0, 0}, {2, 2}}};
  layout.Walls = {{3, {0, 0}, Side::Top, {0, 1}, Side::Bottom, true}};
  editor::GeneratorData generator;
  generator.GeneratorType = editor::GeneratorType::CottonCandyCone;
  generator.GeneratorItems = {{editor::ItemType::Bead, BeadColor::Blue, ExplosionType::None, 5, 1}};
  layout.Generators = {generator};
  layout.Regions[0].SlotsCoord = {{1, 2}};
  layout.Regions[0].SurpriseBoxesContents = {{{editor::EntityData{}}}};
  layout.Targets = {{TargetItem::None, 12, 2, {ExplosionType::Bomb}}};

  const std::string json = LevelLoader::LevelModelToJson(level);
  const LevelModel back = LevelLoader::ParseLevelModel(json, "layout", models);
  EXPECT_EQ(back.editorLayout, layout);
  // The same address as the one set above shows that the reader asked the provider and did not
  // build a model of its own.
  EXPECT_EQ(back.editorLayout.Rows[0].Slots[0].Item->newItemModel, &models.bead);
  // Nothing above sets Count: 4 is the default of EntityData, and it must come back from the file
  // as well.
  EXPECT_EQ(back.editorLayout.Regions[0].SurpriseBoxesContents[0].Contents[0].Count, 4);
  // Writing the parsed level again must give the same text, which also catches changes of key
  // order or number form that comparing records would not show.
  EXPECT_EQ(LevelLoader::LevelModelToJson(back), json);
  const auto parsed = nlohmann::ordered_json::parse(json);
  // The wall side was set to Top and the cell's incoming direction was left alone, so equal JSON
  // values also fix Top as the default incoming side.
  EXPECT_EQ(parsed["Walls"][0]["Slot1Side"], parsed["Rows"][0]["Slots"][0]["IncomingGravityDirection"])
      << "sides are written by name";
}

// Obstacles and their region records are checked against each other. A piece without its record is
// blamed on the slot's items, while a Lollipops record on an empty cell is blamed on the record's
// coord.
TEST(LevelFileChecksTest, BadRegionsTutorialsLayoutsAndMechanicRecordsAreRefusedNamingTheField) {
  const NamedModels models;
  struct Case {
    const char* name;
    const char* json;
    const char* field;  // none: the file loads
  };
  // Region indices must run from 0 without gaps or repeats, in any order: {1, 0} loads, {0, 2} and
  // {1, 1} fail at the second entry. A record serves only its own cell, so a HotdogMaker on (1, 1)
  // is not covered by one for (0, 1). Bead colours 1 and 6 are accepted, 0 and 7 refused. A lamp
  // chunk needs enough colours, so three lamps with two fail, and its hubs must form a line, L, T
  // or cross: (1, 0), (0, 0), (0, 1) is an L.
  const Case cases[] = {
      {"regions 0 and 2", R"({"boardSizeX":3,"boardSizeY":3,"regions":[{"index":0},{"index":2}]})", "regions[1].index"},
      {"region index twice", R"({"boardSizeX":3,"boardSizeY":3,"regions":[{"index":1},{"index":1}]})",
       "regions[1].index"},
      {"highlight off the board",
       R"({"boardSizeX":3,"boardSizeY":3,"tutorialSteps":[{"SlotsToHighlight":[{"Coord":{"x":3,"y":0}}]}]})",
       "tutorialSteps[0].SlotsToHighlight[0].Coord"},
      {"unknown command", R"({"boardSizeX":3,"boardSizeY":3,"tutorialSteps":[{"allowedInputCommand":9}]})",
       "tutorialSteps[0].allowedInputCommand"},
      {"layout of the wrong kind", R"({"boardSizeX":3,"boardSizeY":3,"Rows":[{"Slots":[{"HasSlot":"yes"}]}]})",
       "Rows[0].Slots[0].HasSlot"},
      {"unknown editor piece", R"({"boardSizeX":3,"boardSizeY":3,"Rows":[{"Slots":[{"Item":{"ItemType":14}}]}]})",
       "Rows[0].Slots[0].Item.ItemType"},
      {"crown box without its record",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["CrownBox"]}],"regions":[{"index":0}]})",
       "slots[0].items"},
      {"hotdog maker without its record",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["HotdogMaker"]}],
           "regions":[{"index":0,"hotdogMakers":[{"mainCoord":{"x":0,"y":1},"spawnCoords":[],"iterations":2}]}]})",
       "slots[0].items"},
      {"hotdog maker with its record",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["HotdogMaker"]}],
           "regions":[{"index":0,"hotdogMakers":[{"mainCoord":{"x":1,"y":1},"spawnCoords":[],"iterations":2}]}]})",
       nullptr},
      {"lollipops record on an empty cell",
       R"({"boardSizeX":3,"boardSizeY":3,"regions":[{"index":0,"lollipopsData":[{"coord":{"x":1,"y":1},"colors":[1,2]}]}]})",
       "regions[0].lollipopsData[0].coord"},
      {"lollipop of no bead colour",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["Lollipops"]}],
           "regions":[{"index":0,"lollipopsData":[{"coord":{"x":1,"y":1},"colors":[1,7]}]}]})",
       "regions[0].lollipopsData[0].colors[1]"},
      {"lamp chunk short of colours",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":0,"y":0},"items":["LampHub"]},{"coord":{"x":1,"y":0},"items":["LampHub"]}],
           "regions":[{"index":0,"lampChunks":[{"lampsCount":3,"lamps":[1,2],"slots":[{"x":0,"y":0},{"x":1,"y":0}]}]}]})",
       "regions[0].lampChunks[0].lamps"},
      {"lamp of no bead colour",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":0,"y":0},"items":["LampHub"]},{"coord":{"x":1,"y":0},"items":["LampHub"]}],
           "regions":[{"index":0,"lampChunks":[{"lampsCount":2,"lamps":[1,0],"slots":[{"x":0,"y":0},{"x":1,"y":0}]}]}]})",
       "regions[0].lampChunks[0].lamps[1]"},
      {"lamp chunk over a cell without a hub",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":0,"y":0},"items":["LampHub"]}],
           "regions":[{"index":0,"lampChunks":[{"lampsCount":1,"lamps":[1],"slots":[{"x":0,"y":0},{"x":1,"y":0}]}]}]})",
       "regions[0].lampChunks[0].slots[1]"},
      {"lamp hubs in no line, L, T or cross",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":0,"y":0},"items":["LampHub"]},{"coord":{"x":0,"y":1},"items":["LampHub"]},
           {"coord":{"x":1,"y":2},"items":["LampHub"]},{"coord":{"x":2,"y":2},"items":["LampHub"]}],
           "regions":[{"index":0,"lampChunks":[{"lampsCount":1,"lamps":[1],
             "slots":[{"x":0,"y":0},{"x":0,"y":1},{"x":1,"y":2},{"x":2,"y":2}]}]}]})",
       "regions[0].lampChunks[0].slots"},
      {"lamp chunk in an L",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":0,"y":0},"items":["LampHub"]},{"coord":{"x":1,"y":0},"items":["LampHub"]},
           {"coord":{"x":0,"y":1},"items":["LampHub"]}],
           "regions":[{"index":0,"lampChunks":[{"lampsCount":2,"lamps":[1,6],"slots":[{"x":1,"y":0},{"x":0,"y":0},{"x":0,"y":1}]}]}]})",
       nullptr},
      {"magic hat without its record",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["MagicHat"]}],"regions":[{"index":0}]})",
       "slots[0].items"},
      {"gramophone counting nothing",
       R"({"boardSizeX":3,"boardSizeY":3,"regions":[{"index":0,"gramaphonesData":[{"coord":{"x":1,"y":1}}]}]})",
       "regions[0].gramaphonesData[0].numbersOfButterflies"},
      {"crown box with its record",
       R"({"boardSizeX":3,"boardSizeY":3,"slots":[{"coord":{"x":1,"y":1},"items":["CrownBox"]}],
           "regions":[{"index":0,"crownBoxData":[{"coord":{"x":1,"y":1},"spawnCoords":[],"color":1}]}]})",
       nullptr},
      {"regions in any order", R"({"boardSizeX":3,"boardSizeY":3,"regions":[{"index":1},{"index":0}]})", nullptr},
      {"no layout", R"({"boardSizeX":3,"boardSizeY":3})", nullptr},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure in this pass of the loop.
    SCOPED_TRACE(c.name);
    if (!c.field) {
      const LevelModel level = LevelLoader::ParseLevelModel(c.json, "Level7.json", models);
      // The accepted texts contain no editor fields, so the layout must equal a freshly built one:
      // board records and regions must not spill into it.
      EXPECT_EQ(level.editorLayout, editor::LevelLayout{});
      continue;
    }
    try {
      (void)LevelLoader::ParseLevelModel(c.json, "Level7.json", models);
      // Reports the case and goes on with the next one.
      ADD_FAILURE() << "loaded";
    } catch (const LevelLoadError& e) {
      // The full path is compared, so blaming the right record but the wrong member still fails.
      EXPECT_EQ(e.Field(), c.field);
      EXPECT_NE(std::string(e.what()).find("Level7.json"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tilvane::board
