/*
 * Places items, stacks and tiles in slots, has their views built and notes them in the step's and
 * the level's records. The stack-making overloads funnel into one that installs the stack in its
 * slot, has its object made and then passes its items to CreateItem, where the factory call and
 * the record keeping for items meet. Removal works by rebuilding the stack's list without the
 * item, and a stack left depleted is destroyed with it. Inject and then Initialize must run before
 * anything is created, because creation writes through the record pointers cached there.
 */
#include "board/systems/EntityCreationHandler.h"

#include <algorithm>
#include <array>

#include "app/services/CoreMetaData.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/TileFactory.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board {

// The super-ball manager is optional and may stay null, so CreateItem tests it before asking about
// the event.
void EntityCreationHandler::Inject(di::Injector& in) {
  in(_frameDataContainer)(_sessionDataContainer)(_itemFactory)(_tileFactory)(_items)(_coreMetaData);
  in.Optional(_superBallManager);
}

// The level's context is copied once here; a later change in the metadata does not reach the
// super-ball check in CreateItem.
void EntityCreationHandler::Initialize() {
  _createdObjectsData = &_frameDataContainer->GetData<CreatedObjectsData>();
  _frameStabilityData = &_frameDataContainer->GetData<FrameStabilityData>();
  _sessionEntityData = &_sessionDataContainer->GetData<SessionEntityData>();
  _context = _coreMetaData->CoreLevelContext;
}

std::shared_ptr<ItemStack> EntityCreationHandler::CreateItemStackForSlot(
    Slot& slot, const std::vector<CustomItemData>& customItemData, std::span<const ItemModel* const> itemModels) {
  return CreateItemStackForSlot(ItemStack::CreateItemStack(customItemData, itemModels), slot, {});
}

std::shared_ptr<ItemStack> EntityCreationHandler::CreateItemStackForSlot(Slot& slot,
                                                                         std::span<const ItemModel* const> itemModels) {
  return CreateItemStackForSlot(ItemStack::CreateItemStack(itemModels), slot, {});
}

std::shared_ptr<ItemStack> EntityCreationHandler::CreateItemStackForSlot(Slot& slot, const ItemList& items,
                                                                         engine::Vector2 positionOffset) {
  return CreateItemStackForSlot(ItemStack::CreateItemStack(items), slot, positionOffset);
}

void EntityCreationHandler::CreateEmptyItemStackForSlot(Slot& slot) {
  CreateItemStackForSlot(ItemStack::CreateItemStack(), slot, {});
}

// The order matters: the stack gets its slot and position first, then its object, and its items
// come last, so the factory is handed a stack that is already in place.
std::shared_ptr<ItemStack> EntityCreationHandler::CreateItemStackForSlot(std::shared_ptr<ItemStack> itemStack,
                                                                         Slot& slot, engine::Vector2 positionOffset) {
  SetupItemStack(itemStack, slot, positionOffset);
  _itemFactory->CreateItemStackObject(*itemStack);
  CreateItemsOfStack(*itemStack);
  return itemStack;
}

// The offset moves the stack and leaves the slot alone: a slot at (3, 5) with offset (0, 1) puts
// the stack at (3, 6).
void EntityCreationHandler::SetupItemStack(const std::shared_ptr<ItemStack>& itemStack, Slot& slot,
                                           engine::Vector2 positionOffset) {
  // The previous stack leaves the board; its items are not counted as destroyed.
  if (slot.CurrentItemStack) slot.CurrentItemStack->Destroy();
  slot.SetCurrentItemStack(itemStack);
  itemStack->Position = {slot.Position.x + positionOffset.x, slot.Position.y + positionOffset.y};
}

void EntityCreationHandler::CreateItemsOfStack(ItemStack& itemStack) {
  // A copy: a view's set-up may change the stack's list. A stack holds few items, so they are kept on the stack.
  const ItemStack::ItemList& listed = itemStack.Items();
  // The shared pointer is copied out of the list, so a lone item stays alive even if its creation
  // changes that list.
  if (listed.size() == 1) {
    const std::shared_ptr<Item> only = listed.front();
    if (only) CreateItem(only, false);
    return;
  }
  constexpr std::size_t Kept = 4;
  // Five or more items are copied into a vector, while up to four fit the fixed array below and
  // need no heap memory.
  if (listed.size() > Kept) {
    const ItemStack::ItemList items = listed;
    for (const auto& item : items)
      if (item) CreateItem(item, false);
    return;
  }
  // The count is read before the loop, because the list may change while items are created. With
  // three items the fourth entry stays null and is not visited.
  std::array<std::shared_ptr<Item>, Kept> kept;
  const std::size_t count = listed.size();
  std::copy(listed.begin(), listed.end(), kept.begin());
  for (std::size_t i = 0; i < count; ++i)
    if (kept[i]) CreateItem(kept[i], false);
}

// Stack creation passes false for the composition data, whereas CreateItemInItemStack passes true.
// The model is settled before the factory call, so the view and the records both follow the final
// kind.
void EntityCreationHandler::CreateItem(const std::shared_ptr<Item>& item, bool handleCompositionData) {
  const ItemType type = item->Model()->itemType;
  if ((type == ItemType::Rainbow || type == ItemType::SuperRainbowBall) && _superBallManager &&
      _superBallManager->IsActiveInCoreGame(_context, false)) {
    // If no super ball model is found, the item keeps the rainbow model it came with.
    if (const ItemModel* superBall = _items->GetItemModelByType(ItemType::SuperRainbowBall, 1, BeadColor::None))
      item->SetModel(*superBall);
  }
  _itemFactory->CreateItem(*item);
  _createdObjectsData->Items.push_back(item);
  // The model is read again instead of using the type from above, which still holds the old kind
  // after a swap to the super ball.
  NoteCreatedItemType(item->Model()->itemType, item->Model()->parentItemType);
  DetectChangesInItemStackForHint();
  if (handleCompositionData) _itemFactory->SetupItemCompositionData(*item);
}

std::shared_ptr<Item> EntityCreationHandler::CreateItemInItemStack(const ItemModel& itemModel, ItemStack& itemStack) {
  std::shared_ptr<Item> item = itemStack.AddItem(itemModel);
  CreateItem(item, true);
  return item;
}

// An empty slot gets a new stack made from this one model. The result is null if that stack ends
// up without items.
std::shared_ptr<Item> EntityCreationHandler::AddItemOrReplaceWithColoredItemInSlot(Slot& slot,
                                                                                   const ItemModel& itemModel) {
  if (slot.CurrentItemStack) return ReplaceWithColoredItemInItemStack(itemModel, *slot.CurrentItemStack);
  const ItemModel* models[] = {&itemModel};
  std::shared_ptr<ItemStack> stack = CreateItemStackForSlot(slot, models);
  return stack->Items().empty() ? nullptr : stack->Top()->shared_from_this();
}

std::shared_ptr<Item> EntityCreationHandler::ReplaceWithColoredItemInItemStack(const ItemModel& itemModel,
                                                                               ItemStack& itemStack) {
  // The search runs before the new item joins the stack, otherwise a coloured newcomer could be
  // picked for removal. The last coloured entry wins: from red then blue, blue goes and red stays.
  // With no coloured entry the new item is simply added.
  Item* colored = nullptr;
  for (const auto& item : itemStack.Items())
    if (item && item->Model()->color != BeadColor::None) colored = item.get();
  std::shared_ptr<Item> created = CreateItemInItemStack(itemModel, itemStack);
  if (colored) DestroyItemInItemStack(colored, itemStack);
  return created;
}

std::shared_ptr<Item> EntityCreationHandler::ReplaceWithItemInItemStack(const ItemModel& itemModel,
                                                                        ItemStack& itemStack) {
  return ReplaceWithItemInItemStack(itemModel, itemStack, itemStack.GetItemToReplace());
}

std::shared_ptr<Item> EntityCreationHandler::ReplaceWithItemInItemStack(const ItemModel& itemModel,
                                                                        ItemStack& itemStack, Item* itemToReplace) {
  // Kept alive across the creation, which may re-sort the stack's list.
  std::shared_ptr<Item> replaced = itemToReplace ? itemToReplace->shared_from_this() : nullptr;
  std::shared_ptr<Item> created = CreateItemInItemStack(itemModel, itemStack);
  // With nothing to replace, this passes null, which makes the call tidy the stack's null entries
  // and remove no item.
  DestroyItemInItemStack(replaced.get(), itemStack);
  return created;
}

// Builds a list without the item, installs it and then disposes of the item. The local shared
// pointer is needed because the list may hold the last other reference.
void EntityCreationHandler::DestroyItemInItemStack(Item* item, ItemStack& itemStack) {
  if (!item) {
    itemStack.TryClearNullItems();
    return;
  }
  std::shared_ptr<Item> kept = item->shared_from_this();
  ItemStack::ItemList remaining;
  remaining.reserve(itemStack.Items().size());
  for (const auto& other : itemStack.Items())
    if (other.get() != item) remaining.push_back(other);
  itemStack.SetItems(std::move(remaining));
  kept->Dispose();
  // The stack is checked after the disposal, and one that is already destroyed is not destroyed
  // again.
  if (itemStack.IsDepleted() && !itemStack.IsDestroyed()) itemStack.Destroy();
  DetectChangesInItemStackForHint();
}

void EntityCreationHandler::DestroyItem(Item& item) {
  if (ItemStack* stack = item.Parent()) DestroyItemInItemStack(&item, *stack);
}

void EntityCreationHandler::DestroyColoredItemInItemStack(ItemStack& itemStack) {
  // A copy is walked because each removal installs a new list in the stack, which would invalidate
  // iterators into the old one.
  const ItemStack::ItemList items = itemStack.Items();
  for (const auto& item : items)
    if (item && item->Model()->color != BeadColor::None) DestroyItemInItemStack(item.get(), itemStack);
}

void EntityCreationHandler::DestroyAllItems(ItemStack& itemStack) {
  const ItemStack::ItemList items = itemStack.Items();
  for (const auto& item : items)
    if (item) DestroyItemInItemStack(item.get(), itemStack);
}

void EntityCreationHandler::NoteCreatedItemType(ItemType itemType, ItemType parentItemType) {
  // The level's created kinds are only ever added to: a kind this handler added before is there already.
  const auto bit = [](ItemType type) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(type) + 2); };
  // Kind -2 lands on index 0 and kind 125 on 127, the last in the table; 126 gives 128 and is past
  // it. A number below -2 wraps to a huge unsigned value, so the same comparison rejects it.
  const std::uint32_t a = bit(itemType), b = bit(parentItemType);
  const bool small = a < NotedKinds && b < NotedKinds;
  if (small && _notedItemTypes[a] && _notedItemTypes[b]) return;
  ListCreatedItemType(itemType, parentItemType);
  if (small) _notedItemTypes[a] = _notedItemTypes[b] = true;
}

void EntityCreationHandler::ListCreatedItemType(ItemType itemType, ItemType parentItemType) {
  _sessionEntityData->CreatedItemTypes.insert(itemType);
  _sessionEntityData->CreatedItemTypes.insert(parentItemType);
}

void EntityCreationHandler::DetectChangesInItemStackForHint() {
  // Before the handler is initialised the record is looked up.
  FrameStabilityData& stability =
      _frameStabilityData ? *_frameStabilityData : _frameDataContainer->GetData<FrameStabilityData>();
  stability.HasChangesInItemStack = true;
}

// Null models are skipped, and tiles are created in the order of the span.
void EntityCreationHandler::CreateTileStackForSlot(std::span<const TileModel* const> tileModels, Slot& slot) {
  for (const TileModel* model : tileModels)
    if (model) CreateTile(slot, *model);
}

std::shared_ptr<Tile> EntityCreationHandler::CreateTile(Slot& slot, const TileModel& tileModel) {
  std::shared_ptr<Tile> tile = slot.AddTile(tileModel);
  _tileFactory->CreateTile(*tile);
  _createdObjectsData->Tiles.push_back(tile);
  _sessionEntityData->CreatedTileTypes.insert(tileModel.tileType);
  return tile;
}

// The tile is kept alive by the local pointer, since its facade is read after the slot has dropped
// it.
void EntityCreationHandler::DestroyTile(Tile& tile) {
  std::shared_ptr<Tile> kept = tile.shared_from_this();
  if (Slot* slot = tile.Parent()) slot->RemoveTile(&tile);
  // A null facade, or one that is not an engine component, gives null from the cast, and then no
  // game object is destroyed.
  if (auto* view = dynamic_cast<engine::Component*>(tile.Facade)) engine::Destroy(view->gameObject());
}

}  // namespace tilvane::board
