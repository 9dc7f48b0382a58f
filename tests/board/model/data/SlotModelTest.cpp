/*
 * Checks how a slot takes in, replaces and drops items, tiles and attachments. Items and tiles are
 * held as pointers to models, which the tests declare before the slot so that they outlive it.
 * Adding an exact repeat changes nothing, while a differing model of the same family takes the old
 * one's place.
 */
#include <gtest/gtest.h>

#include "board/model/data/SlotModel.h"

namespace tilvane::board {
namespace {

ItemModel MakeItem(ItemType type, ItemType parent, int layer) {
  ItemModel m;
  m.itemType = type;
  m.parentItemType = parent;
  m.layer = layer;
  return m;
}

TileModel MakeTile(TileType type, int layer) {
  TileModel m;
  m.tileType = type;
  m.layer = layer;
  return m;
}

TEST(SlotModelTest, ItemsAreUniquePerParentType) {
  const ItemModel box1 = MakeItem(ItemType::Box, ItemType::Box, 1);
  const ItemModel box1Again = MakeItem(ItemType::Box, ItemType::Box, 1);
  const ItemModel box2 = MakeItem(ItemType::Box, ItemType::Box, 2);
  const ItemModel blue = MakeItem(ItemType::BlueBead, ItemType::Bead, 1);
  const ItemModel red = MakeItem(ItemType::RedBead, ItemType::Bead, 1);

  SlotModel slot({0, 0});
  slot.AddItem(box1, Side::Left, 3);
  ASSERT_EQ(slot.customItemData.size(), 1u);
  // Same parent type, type and layer: refused, nothing changes.
  const SlotModel before = slot;
  EXPECT_FALSE(slot.AddItem(box1Again));
  // Comparing the whole slot also shows that the custom data of the first add survives the refused
  // one.
  EXPECT_EQ(slot, before);
  // Same parent type, another layer: replaces the item and drops its custom data.
  EXPECT_TRUE(slot.AddItem(box2));
  EXPECT_EQ(slot.items, (std::vector<const ItemModel*>{&box2}));
  EXPECT_TRUE(slot.customItemData.empty());
  // Another kind of the same family replaces too.
  EXPECT_TRUE(slot.AddItem(blue));
  // Blue and red differ in type but share the parent Bead, so red displaces blue, while the box
  // with its own parent stays.
  EXPECT_TRUE(slot.AddItem(red));
  EXPECT_EQ(slot.items, (std::vector<const ItemModel*>{&box2, &red}));
  slot.RemoveLastItem();
  EXPECT_EQ(slot.items, (std::vector<const ItemModel*>{&box2}));
  EXPECT_TRUE(slot.HasItem(ItemType::Box));
  slot.RemoveItem(ItemType::Box);
  EXPECT_TRUE(slot.items.empty());
}

TEST(SlotModelTest, TilesAndAttachments) {
  const TileModel ceramic3 = MakeTile(TileType::Ceramic, 3);
  const TileModel ceramic3Again = MakeTile(TileType::Ceramic, 3);
  const TileModel ceramic2 = MakeTile(TileType::Ceramic, 2);
  const TileModel carpet = MakeTile(TileType::Carpet, 1);
  SlotModel slot({1, 1});
  EXPECT_TRUE(slot.AddTile(ceramic3));
  EXPECT_FALSE(slot.AddTile(ceramic3Again));
  EXPECT_TRUE(slot.AddTile(carpet));
  EXPECT_TRUE(slot.AddTile(ceramic2));
  // The replacement goes to the end instead of the old position: ceramic3, carpet becomes carpet,
  // ceramic2. The removal of the last tile below therefore takes ceramic2 and leaves the carpet.
  EXPECT_EQ(slot.tiles, (std::vector<const TileModel*>{&carpet, &ceramic2}));
  slot.RemoveLastTile();
  slot.RemoveTile(TileType::Carpet);
  EXPECT_TRUE(slot.tiles.empty());

  SlotAttachmentModel wall;
  wall.type = SlotAttachmentType::Wall;
  wall.placementSide = Side::Left;
  slot.AddAttachment(wall);
  // The repeat on the same side adds nothing, so three adds leave two attachments, one Left and
  // one Top.
  slot.AddAttachment(wall);
  wall.placementSide = Side::Top;
  slot.AddAttachment(wall);
  EXPECT_EQ(slot.attachments.size(), 2u);
  EXPECT_TRUE(slot.HasAttachment(SlotAttachmentType::Wall, Side::Top));
  // Removal matches the side as well as the type, so the Top wall remains.
  slot.RemoveAttachment(SlotAttachmentType::Wall, Side::Left);
  EXPECT_FALSE(slot.HasAttachment(SlotAttachmentType::Wall, Side::Left));
  EXPECT_EQ(slot.attachments.size(), 1u);
}

}  // namespace
}  // namespace tilvane::board
