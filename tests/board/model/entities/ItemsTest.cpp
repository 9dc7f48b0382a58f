/*
 * Checks how models are found by kind, layer and colour, and how families, colours, patterns and
 * explosion types map to item types. The fixture owns its models and hands plain pointers to the
 * Items catalogue, which other tests fill with the addresses of local models instead. Failures
 * come in two forms that callers must tell apart: a model missing from the catalogue gives null
 * and a log entry, while certain invalid arguments throw. Where a random choice is possible, the
 * tests accept each valid result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestModels.h"
#include "board/model/entities/Items.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::board {
namespace {

// A catalogue authored in code: beads, boxes of layers 1 and 3, both rockets, and ceramic of three layers.
class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random choices repeatable from run to run.
    core::Random::InitState(7);
    for (auto [color, type] : std::vector<std::pair<BeadColor, ItemType>>{
             {BeadColor::Blue, ItemType::BlueBead}, {BeadColor::Cyan, ItemType::CyanBead}, {BeadColor::Red, ItemType::RedBead}})
      Own(test::Bead(color, type));
    Own(test::Plain(ItemType::Box, 1));
    Own(test::Plain(ItemType::Box, 3));
    Own(test::Plain(ItemType::VerticalRocket));
    Own(test::Plain(ItemType::HorizontalRocket));
    for (int layer = 1; layer <= 3; ++layer) {
      // Tiles don't pass through Own, because they have an owner list and a catalogue list of
      // their own.
      tiles.push_back(std::make_unique<TileModel>(test::TileOf(TileType::Ceramic, layer)));
      items.allTiles.push_back(tiles.back().get());
    }
    // The bead list is derived from allItems, so this loop has to run after the last item has been
    // added.
    for (const ItemModel* m : items.allItems)
      if (m->parentItemType == ItemType::Bead) items.beads.push_back(m);
  }
  // Each model gets its own heap allocation, so the pointers in the catalogue stay valid when the
  // `models` vector grows.
  const ItemModel* Own(ItemModel model) {
    models.push_back(std::make_unique<ItemModel>(std::move(model)));
    items.allItems.push_back(models.back().get());
    return models.back().get();
  }
  std::vector<std::unique_ptr<ItemModel>> models;
  std::vector<std::unique_ptr<TileModel>> tiles;
  // Declared after the two owner lists, so it is destroyed before the models it points to.
  Items items;
};

TEST_F(ItemsTest, ModelsByTypeLayerAndColour) {
  const ItemModel* cyan = items.GetItemModelByType(ItemType::Bead, 1, BeadColor::Cyan);
  ASSERT_NE(cyan, nullptr);
  EXPECT_EQ(cyan->itemType, ItemType::CyanBead);
  EXPECT_EQ(items.GetBeadItemByColor(BeadColor::Red)->itemType, ItemType::RedBead);
  // Without a colour a bead of whatever colour may come back, so only its family is checked.
  EXPECT_EQ(items.GetItemModelByType(ItemType::Bead, 1, BeadColor::None)->parentItemType, ItemType::Bead);
  EXPECT_EQ(items.GetItemModelByType(ItemType::Box, 3, BeadColor::None)->layer, 3);
  // There is no box with 2 layers, so the lookup falls back to the one with layer 1.
  EXPECT_EQ(items.GetItemModelByType(ItemType::Box, 2, BeadColor::None)->layer, 1);

  std::set<ItemType> rockets;
  // Without a colour or direction either rocket may be chosen. Forty draws make it very unlikely
  // to see just one kind: with even odds the chance is 2 in 2^40.
  for (int i = 0; i < 40; ++i) rockets.insert(items.GetItemModelByType(ItemType::Rocket, 1, BeadColor::None)->itemType);
  EXPECT_EQ(rockets, (std::set<ItemType>{ItemType::VerticalRocket, ItemType::HorizontalRocket}));

  // A coloured bead is listed under its own kind and under its family.
  EXPECT_EQ(items.GetItemModelByType(ItemType::BlueBead, 1, BeadColor::None)->color, BeadColor::Blue);
  EXPECT_EQ(items.GetItemModelByType(ItemType::Bead, 1, BeadColor::Blue)->color, BeadColor::Blue);
}

TEST_F(ItemsTest, FallbacksWhenTheLayerIsMissing) {
  // Shows the order of the search: the exact layer, then layer 1, then the first model of that
  // kind. Layer 4 is found although box2 is listed before it.
  Items onlyLayer2;
  const ItemModel box2 = test::Plain(ItemType::Box, 2);
  const ItemModel box4 = test::Plain(ItemType::Box, 4);
  onlyLayer2.allItems = {&box2, &box4};
  EXPECT_EQ(onlyLayer2.GetItemModelByType(ItemType::Box, 3, BeadColor::None), &box2);  // neither 3 nor 1: the first
  EXPECT_EQ(onlyLayer2.GetItemModelByType(ItemType::Box, 4, BeadColor::None), &box4);
}

TEST_F(ItemsTest, MissingKindsAreLoggedAndGiveNone) {
  // Created before the lookups so that it is in place when their messages are written.
  core::LogCapture log;
  EXPECT_EQ(items.GetItemModelByType(ItemType::Statue, 1, BeadColor::None), nullptr);
  EXPECT_TRUE(log.Contains("Item of type Statue is not available in item models container!"));
  EXPECT_EQ(items.GetItemModelByType(ItemType::Chocolate, 1, BeadColor::None), nullptr);  // empty family list
  EXPECT_EQ(items.GetTileModelByType(TileType::Water, 1, BeadColor::None), nullptr);
  EXPECT_TRUE(log.Contains("Tile of type Water is not available"));
  // Unlike the lookups above, this question throws for a kind it can't find.
  EXPECT_THROW(items.IsGeneralColoredItem(ItemType::Statue), std::invalid_argument);
}

TEST_F(ItemsTest, TileModelsByLayer) {
  EXPECT_EQ(items.GetTileModelByType(TileType::Ceramic, 2, BeadColor::None)->layer, 2);
  // Layers 0 and 7 don't exist and both fall back to 1. The colour Pink doesn't keep the ceramic
  // tile from being found.
  EXPECT_EQ(items.GetTileModelByType(TileType::Ceramic, 0, BeadColor::None)->layer, 1);
  EXPECT_EQ(items.GetTileModelByType(TileType::Ceramic, 7, BeadColor::Pink)->layer, 1);
}

TEST(ItemsTableTest, ColouredKinds) {
  // The four coloured families turn into the kind for the given colour. Other kinds come back
  // unchanged and their colour isn't checked, so Box passes even with the colour value 9.
  struct Case {
    ItemType family;
    BeadColor color;
    ItemType expected;
  };
  const std::vector<Case> cases = {
      {ItemType::IceBomb, BeadColor::Blue, ItemType::BlueIceBomb},
      {ItemType::IceBomb, BeadColor::Pink, ItemType::PinkIceBomb},
      {ItemType::AlarmClock, BeadColor::Blue, ItemType::BlueClock},
      {ItemType::AlarmClock, BeadColor::Cyan, ItemType::CyanClock},
      {ItemType::Bead, BeadColor::Green, ItemType::GreenBead},
      {ItemType::Bead, BeadColor::Pink, ItemType::PinkBead},
      {ItemType::Chocolate, BeadColor::Cyan, ItemType::CyanChocolate},
      {ItemType::Chocolate, BeadColor::Yellow, ItemType::YellowChocolate},
      {ItemType::Cookie, BeadColor::Blue, ItemType::Cookie},
      {ItemType::Balloon, BeadColor::Red, ItemType::Balloon},
      {ItemType::Box, static_cast<BeadColor>(9), ItemType::Box},
  };
  for (const Case& c : cases) EXPECT_EQ(Items::GetColoredItemType(c.family, c.color), c.expected);
  // Fixes the number itself, so renumbering the enum fails here even if the names still match.
  EXPECT_EQ(static_cast<int>(Items::GetColoredItemType(ItemType::IceBomb, BeadColor::Blue)), 35);

  for (ItemType family : {ItemType::Chocolate, ItemType::Bead, ItemType::IceBomb, ItemType::AlarmClock}) {
    // None is as invalid as an unknown value for a family that needs a colour.
    for (BeadColor bad : {BeadColor::None, static_cast<BeadColor>(7)}) {
      try {
        Items::GetColoredItemType(family, bad);
        // Reached only if nothing was thrown; without it a missing exception would go unnoticed.
        ADD_FAILURE();
      } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("color"), std::string::npos);
      }
    }
  }
  Items empty;
  // The catalogue is empty, yet the result is an exception and not null: the colour is checked
  // before a missing model can be reported.
  EXPECT_THROW(empty.GetItemModelByType(ItemType::Chocolate, 1, static_cast<BeadColor>(7)), std::out_of_range);
}

TEST(ItemsTableTest, SkinsPatternsAndExplosions) {
  EXPECT_EQ(Items::GetItemSkinName(BeadColor::Yellow), "Camera");
  // Yellow and Blue share a skin, so a skin name can't be turned back into a colour. None and
  // unknown values give an empty name.
  EXPECT_EQ(Items::GetItemSkinName(BeadColor::Blue), "Camera");
  EXPECT_EQ(Items::GetItemSkinName(BeadColor::Pink), "IcePack");
  EXPECT_EQ(Items::GetItemSkinName(BeadColor::None), "");
  EXPECT_EQ(Items::GetItemSkinName(static_cast<BeadColor>(12)), "");

  EXPECT_EQ(Items::GetItemTypeFromExplosiveItemType(ExplosionType::PaperPlane), ItemType::PaperPlane);
  EXPECT_EQ(Items::GetItemTypeFromExplosiveItemType(ExplosionType::SuperRainbowBall), ItemType::SuperRainbowBall);
  // A combination has no single item behind it, so the answer is None.
  EXPECT_EQ(Items::GetItemTypeFromExplosiveItemType(ExplosionType::DoubleBombCombination), ItemType::None);
  const ItemType rocket = Items::GetItemTypeFromExplosiveItemType(ExplosionType::Rocket);
  EXPECT_TRUE(rocket == ItemType::VerticalRocket || rocket == ItemType::HorizontalRocket);
  // Callers may rely on the positions in this table: blue is at index 0 and cyan at index 5.
  EXPECT_EQ(Items::GetChocolateTypes()[0], ItemType::BlueChocolate);
  EXPECT_EQ(Items::GetChocolateTypes()[5], ItemType::CyanChocolate);

  Items items;
  const ItemModel rainbow = test::Plain(ItemType::Rainbow);
  const ItemModel superBall = test::Plain(ItemType::SuperRainbowBall);
  const ItemModel bomb = test::Plain(ItemType::Bomb);
  items.allItems = {&rainbow, &superBall, &bomb};
  EXPECT_EQ(items.GetExplosiveItemFromPattern(PatternType::Rainbow, false), &rainbow);
  // The second argument replaces the rainbow with the super ball for the same pattern.
  EXPECT_EQ(items.GetExplosiveItemFromPattern(PatternType::Rainbow, true), &superBall);
  EXPECT_EQ(items.GetExplosiveItemFromPattern(PatternType::Bomb, false), &bomb);
  // A simple match makes no explosive item and gives null, while the Rocket request below throws
  // with this catalogue, so callers need to handle both.
  EXPECT_EQ(items.GetExplosiveItemFromPattern(PatternType::Simple, false), nullptr);
  try {
    items.GetExplosiveItemFromPattern(PatternType::Rocket, false);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("patternType"), std::string::npos);
  }
}

}  // namespace
}  // namespace tilvane::board
