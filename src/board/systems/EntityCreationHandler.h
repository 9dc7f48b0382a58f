// The one place through which the board creates and destroys items, item stacks and tiles while a level runs:
// the initial fill, explosives made by matches, pieces planted by power-ups, shuffles and extra moves, and
// what the mechanics spawn or remove. Besides building the entity and asking the factories for its view it
// records every creation in this step's CreatedObjectsData (which feeds the goals), remembers the kinds that
// appeared in the level, marks the step as changed for the hint search, and turns rainbows into super rainbow
// balls while the super-ball event runs in the level's context. Main thread only.
#pragma once
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "board/model/data/SlotModel.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::live_events {
class SuperBallManager;
}

namespace tilvane::board {

class CreatedObjectsData;
class FrameDataContainer;
class FrameStabilityData;
class Item;
class ItemFactory;
class ItemModel;
class Items;
class ItemStack;
class SessionDataContainer;
class SessionEntityData;
class Slot;
class Tile;
class TileFactory;
class TileModel;

class EntityCreationHandler : public di::IInitializable {
 public:
  using ItemList = std::vector<std::shared_ptr<Item>>;

  void Inject(di::Injector& in);
  // Caches the records and the level's context.
  void Initialize() override;

  // Item stacks; a stack placed in an occupied slot destroys the slot's previous stack first.
  std::shared_ptr<ItemStack> CreateItemStackForSlot(Slot& slot, const std::vector<CustomItemData>& customItemData,
                                                    std::span<const ItemModel* const> itemModels);
  std::shared_ptr<ItemStack> CreateItemStackForSlot(Slot& slot, std::span<const ItemModel* const> itemModels);
  std::shared_ptr<ItemStack> CreateItemStackForSlot(Slot& slot, const ItemList& items, engine::Vector2 positionOffset);
  void CreateEmptyItemStackForSlot(Slot& slot);
  std::shared_ptr<ItemStack> CreateItemStackForSlot(std::shared_ptr<ItemStack> itemStack, Slot& slot,
                                                    engine::Vector2 positionOffset);
  void SetupItemStack(const std::shared_ptr<ItemStack>& itemStack, Slot& slot, engine::Vector2 positionOffset);
  void CreateItemsOfStack(ItemStack& itemStack);

  // Items.
  void CreateItem(const std::shared_ptr<Item>& item, bool handleCompositionData);
  std::shared_ptr<Item> CreateItemInItemStack(const ItemModel& itemModel, ItemStack& itemStack);
  std::shared_ptr<Item> AddItemOrReplaceWithColoredItemInSlot(Slot& slot, const ItemModel& itemModel);
  // The new item is made before the old one goes, so the stack is never empty in between.
  std::shared_ptr<Item> ReplaceWithColoredItemInItemStack(const ItemModel& itemModel, ItemStack& itemStack);
  std::shared_ptr<Item> ReplaceWithItemInItemStack(const ItemModel& itemModel, ItemStack& itemStack);
  std::shared_ptr<Item> ReplaceWithItemInItemStack(const ItemModel& itemModel, ItemStack& itemStack,
                                                   Item* itemToReplace);
  void DestroyItemInItemStack(Item* item, ItemStack& itemStack);
  void DestroyItem(Item& item);
  void DestroyColoredItemInItemStack(ItemStack& itemStack);
  void DestroyAllItems(ItemStack& itemStack);
  void DetectChangesInItemStackForHint();

  // Tiles.
  void CreateTileStackForSlot(std::span<const TileModel* const> tileModels, Slot& slot);
  std::shared_ptr<Tile> CreateTile(Slot& slot, const TileModel& tileModel);
  void DestroyTile(Tile& tile);

 private:
  void NoteCreatedItemType(ItemType itemType, ItemType parentItemType);
  [[gnu::noinline]] void ListCreatedItemType(ItemType itemType, ItemType parentItemType);

  FrameDataContainer* _frameDataContainer = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  ItemFactory* _itemFactory = nullptr;
  TileFactory* _tileFactory = nullptr;
  Items* _items = nullptr;
  live_events::SuperBallManager* _superBallManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  CreatedObjectsData* _createdObjectsData = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
  SessionEntityData* _sessionEntityData = nullptr;
  app::CoreLevelContext _context = app::CoreLevelContext::None;
  // The kinds this handler has added to the level's created kinds, by their number plus 2 (the general kinds
  // are negative); kinds numbered past the table are added every time.
  static constexpr std::uint32_t NotedKinds = 128;
  std::bitset<NotedKinds> _notedItemTypes;
};

}  // namespace tilvane::board
