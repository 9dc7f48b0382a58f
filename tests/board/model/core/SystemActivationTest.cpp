/*
 * Checks how the level's contents decide which item and tile kinds count as present, and how a
 * cell is matched to its region. Each activation test fills the level, calls Helper(), adds a
 * created type to the session data and then asks about single kinds. The sources are the created
 * types, goals, surprise boxes, generation rules and generators, and the tile question leaves the
 * generators out. The region test uses a separate helper and only the region lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

class SystemActivationTest : public ::testing::Test {
 protected:
  SystemActivationTest() {
    // A catalogue with a telephone that is a goal piece and a steam tile.
    ItemModel telephone = test::Plain(ItemType::Telephone);
    // This link lets a goal stand for an item kind: a Telephone target leads to this model, and
    // the model to ItemType::Telephone.
    telephone.relatedTargetItems = {TargetItem::Telephone};
    scope.items.allItems.push_back(&scope.OwnItemModel(telephone));
    TileModel steam = test::TileOf(TileType::Steam);
    steam.relatedTargetItems = {TargetItem::SteamPot};
    scope.items.allTiles.push_back(&scope.OwnTileModel(steam));
  }
  SystemActivationHelper& Helper() {
    // Goals are generated from the level as it is now, so a test must fill scope.level before
    // calling Helper().
    scope.Get<TargetManager>().GenerateTargets();
    return scope.Get<SystemActivationHelper>();
  }
  testing::BoardTestScope scope;
};

TEST_F(SystemActivationTest, ItemKindsByBoardGoalSurpriseBoxAndGenerator) {
  Region region;
  region.surpriseBoxesItems = {SurpriseBoxItems{{SurpriseBoxItem{ItemType::Cherry, TileType::None, 1, 4}}}};
  scope.level.regions = {region};
  scope.level.nonRegionSpecificTargets = {{TargetItem::Telephone, 2, 0}};
  ItemGenerationInfo rule;
  rule.itemType = ItemType::Hotdog;
  scope.level.itemsGenerationInfo = {rule};
  GeneratorAttachmentModel generator;
  generator.generatorItems = {GeneratorItem(ItemType::Cookie, 1, -1)};
  generator.initialItems = {GeneratorItem(ItemType::Pistachio, 1, -1)};
  scope.level.generators = {generator};
  SystemActivationHelper& helper = Helper();
  // Added after Helper() has returned, and still seen by the questions below.
  scope.Session<SessionEntityData>().CreatedItemTypes.insert(ItemType::Box);

  struct Case {
    ItemType type;
    bool registered;
  };
  const std::vector<Case> cases = {
      {ItemType::Box, true},        // on the board
      {ItemType::Telephone, true},  // only a goal
      {ItemType::Cherry, true},     // only inside a surprise box
      {ItemType::Hotdog, true},     // a generation rule
      {ItemType::Cookie, true},     // a generator's pieces
      {ItemType::Pistachio, true},  // a generator's first pieces
      {ItemType::Wool, false},      // nowhere (and without a model: not a goal either)
  };
  // One kind per question, so that no case can pass because of another.
  for (const Case& c : cases)
    EXPECT_EQ(helper.DoesLevelContainsItemSystem({c.type}), c.registered) << EnumToString(c.type);
  // One present kind is enough: Wool is nowhere, Cherry is in the surprise box.
  EXPECT_TRUE(helper.DoesLevelContainsItemSystem({ItemType::Wool, ItemType::Cherry}));
  // With no kinds to look for the answer is false.
  EXPECT_FALSE(helper.DoesLevelContainsItemSystem(std::span<const ItemType>{}));
}

TEST_F(SystemActivationTest, TileKindsIgnoreGenerators) {
  Region region;
  region.surpriseBoxesItems = {SurpriseBoxItems{{SurpriseBoxItem{ItemType::None, TileType::Oil, 1, 4}}}};
  scope.level.regions = {region};
  scope.level.nonRegionSpecificTargets = {{TargetItem::SteamPot, 1, 0}};
  // Ivy is both a piece and a floor tile: a generator that makes the piece does not bring the tile.
  GeneratorAttachmentModel generator;
  generator.generatorItems = {GeneratorItem(ItemType::Ivy, 1, -1)};
  scope.level.generators = {generator};
  SystemActivationHelper& helper = Helper();
  scope.Session<SessionEntityData>().CreatedTileTypes.insert(TileType::Ceramic);
  EXPECT_TRUE(helper.DoesLevelContainsTileSystem({TileType::Ceramic}));
  EXPECT_TRUE(helper.DoesLevelContainsTileSystem({TileType::Steam})) << "a goal";
  EXPECT_TRUE(helper.DoesLevelContainsTileSystem({TileType::Oil})) << "from a surprise box";
  EXPECT_FALSE(helper.DoesLevelContainsTileSystem({TileType::Ivy}));
  EXPECT_TRUE(helper.DoesLevelContainsItemSystem({ItemType::Ivy}));
  // A tile that so far exists only inside a surprise box is also recorded as still to be created.
  EXPECT_EQ(scope.Session<SessionEntityData>().TileTypesToBeCreated.count(TileType::Oil), 1u);
}

TEST_F(SystemActivationTest, RegionOfACell) {
  Region first;
  first.index = 0;
  first.slotsCoord = {{0, 0}, {1, 0}};
  Region second;
  second.index = 1;
  second.slotsCoord = {{1, 0}, {2, 0}};
  scope.level.regions = {first, second};
  RegionHelper& helper = scope.Get<RegionHelper>();
  // These slots are not on the board; the region is found by their coordinate. (1, 0) is listed by
  // both regions, and the earlier one in the level's list wins.
  Slot inBoth({1, 0});
  Slot inNone({5, 5});
  // The result points into the level's own list, not to a copy.
  EXPECT_EQ(helper.GetSlotRegion(&inBoth), &scope.level.regions[0]);
  EXPECT_EQ(helper.GetSlotRegion(&inNone), nullptr);
  EXPECT_EQ(helper.GetSlotRegion(nullptr), nullptr);
}

}  // namespace
}  // namespace tilvane::board
