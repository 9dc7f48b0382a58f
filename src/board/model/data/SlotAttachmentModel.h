// Level records of the features fixed to a slot: walls, portals and generators.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/GeneratorVisualType.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/Side.h"
#include "board/model/data/SlotEnums.h"

namespace tilvane::board {

class SlotAttachmentModel {
 public:
  virtual ~SlotAttachmentModel() = default;
  SlotAttachmentModel() = default;
  SlotAttachmentModel(const SlotAttachmentModel&) = default;
  SlotAttachmentModel& operator=(const SlotAttachmentModel&) = default;

  // Walls are listed once in the level and referred to by id from both of their cells.
  std::int32_t id = 0;
  SlotAttachmentType type = SlotAttachmentType::None;
  Side placementSide = Side::Null;
  // For an exit portal: the cell whose items come out of it.
  Int2 coord;
  std::int32_t layer = 1;

  bool operator==(const SlotAttachmentModel&) const = default;
};

class WallAttachmentModel : public SlotAttachmentModel {
 public:
  Int2 slot1Coord;
  Side slot1Side = Side::Null;
  Int2 slot2Coord;
  Side slot2Side = Side::Null;
  // An unbreakable wall drawn with end caps.
  bool isStatic = false;

  bool operator==(const WallAttachmentModel&) const = default;
};

struct GeneratorItem {
  ItemType itemType = ItemType::None;
  std::int32_t count = 0;
  // -1: the item's model layer.
  std::int32_t layer = -1;

  GeneratorItem() = default;
  GeneratorItem(ItemType itemType_, std::int32_t count_, std::int32_t layer_)
      : itemType(itemType_), count(count_), layer(layer_) {}

  bool operator==(const GeneratorItem&) const = default;
};

class GeneratorAttachmentModel : public SlotAttachmentModel {
 public:
  std::vector<GeneratorItem> generatorItems;
  std::vector<GeneratorItem> initialItems;
  std::vector<ItemType> itemsToIgnoreImplicitItemGeneration;
  bool hasVisual = false;
  GeneratorVisualType visualType = GeneratorVisualType::ExplosiveItem;

  bool operator==(const GeneratorAttachmentModel&) const = default;
};

}  // namespace tilvane::board
