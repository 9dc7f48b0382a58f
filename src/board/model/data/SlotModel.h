// The level asset's record of one board cell, and the per-item overrides it carries.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/Side.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileModel.h"

namespace tilvane::board {

struct CustomItemData {
  ItemType itemType = ItemType::None;
  Side direction = Side::Null;
  std::int32_t layer = 0;

  CustomItemData() = default;
  CustomItemData(ItemType itemType_, Side direction_, std::int32_t layer_)
      : itemType(itemType_), direction(direction_), layer(layer_) {}
  CustomItemData(ItemType itemType_, std::int32_t layer_) : itemType(itemType_), layer(layer_) {}

  bool operator==(const CustomItemData&) const = default;
};

// The board only reads slot records; the editing operations keep a record consistent while levels are made.
class SlotModel {
 public:
  Int2 coord;
  // Models of the catalogue; the catalogue outlives every level that refers to it.
  std::vector<const TileModel*> tiles;
  std::vector<const ItemModel*> items;
  std::vector<CustomItemData> customItemData;
  // For a wall only the id is read (the wall itself is in the level's walls); a generator's model is in
  // the level's generators; a portal entry is the portal's model.
  std::vector<SlotAttachmentModel> attachments;
  Side incomingGravityDirection = Side::Top;
  Side outgoingGravityDirection = Side::Bottom;
  LandingType landingType = LandingType::None;

  SlotModel() = default;
  explicit SlotModel(Int2 coord_) : coord(coord_) {}

  bool AddTile(const TileModel& tileModel);
  void RemoveTile(TileType tileType);
  void RemoveLastTile();
  // Items are unique per parent item type.
  bool AddItem(const ItemModel& itemModel);
  void AddItem(const ItemModel& itemModel, Side direction, std::int32_t customLayer);
  void RemoveItem(ItemType itemType);
  void RemoveItem(const ItemModel* item, const CustomItemData* customData);
  void RemoveLastItem();
  bool HasItem(ItemType itemType) const { return GetItem(itemType) != nullptr; }
  const ItemModel* GetItem(ItemType itemType) const;
  void AddAttachment(const SlotAttachmentModel& model);
  bool HasAttachment(SlotAttachmentType type, Side side) const { return GetAttachment(type, side) != nullptr; }
  const SlotAttachmentModel* GetAttachment(SlotAttachmentType type, Side side) const;
  void RemoveAttachment(SlotAttachmentType type, Side side);
  // Records keep their authored order.
  void SortItems() {}
  void SortTiles() {}

  bool operator==(const SlotModel&) const = default;
};

}  // namespace tilvane::board
