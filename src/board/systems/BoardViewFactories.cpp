// The item, tile and attachment view factories of the board.
#include <cstdlib>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/BoardViews.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/TileFactory.h"

namespace tilvane::board {

// Gives board entities their views: each create call picks a spawner by the entity's type or
// prefab path and hands the entity to it. A spawner that was not bound is null, and the entity
// then simply gets no view, so the model can run without a scene. Composite items also get their
// slaves here: the master's cells are worked out from its model, each existing cell's stack
// receives a slave, and the list is stored in the master's composition data.
void ItemFactory::Inject(di::Injector& in) {
  in(_slotContainer)(_entityCreationHandler);
  in.Optional(_itemStackFactory)
      .OptionalWithId(PooledItemViewFactory::BeadPool, _beadItemSpawnerFactory)
      .OptionalWithId(PooledItemViewFactory::ExplosivePool, _explosiveItemSpawnerFactory)
      .Optional(_nonPoolableItemSpawnerFactory);
}

void ItemFactory::CreateItemStackObject(ItemStack& stack) {
  if (_itemStackFactory) _itemStackFactory->Create(&stack);
}

void ItemFactory::CreateItem(Item& item) {
  const ItemModel& model = *item.Model();
  switch (model.itemType) {
    case ItemType::Bead:
    case ItemType::BlueBead:
    case ItemType::GreenBead:
    case ItemType::RedBead:
    case ItemType::YellowBead:
    case ItemType::PinkBead:
    case ItemType::CyanBead:
      if (_beadItemSpawnerFactory) _beadItemSpawnerFactory->Create(&item);
      return;
    case ItemType::ExplosiveItem:
    case ItemType::PaperPlane:
    case ItemType::Bomb:
    case ItemType::HorizontalRocket:
    case ItemType::VerticalRocket:
    case ItemType::Rainbow:
    case ItemType::SuperRainbowBall:
      if (_explosiveItemSpawnerFactory) _explosiveItemSpawnerFactory->Create(&item);
      return;
    default:
      // Every other item type is told apart only by its prefab path; an empty path means the item
      // has no view.
      if (!model.prefab.empty() && _nonPoolableItemSpawnerFactory)
        _nonPoolableItemSpawnerFactory->Create(model.prefab)->Setup(item);
      return;
  }
}

void ItemFactory::SetupItemStackCompositionData(ItemStack& stack) {
  // Iterates over a local list, because setting up a composite adds slave items to stacks while
  // the loop runs.
  const ItemStack::ItemList items = stack.Items();
  for (const auto& item : items)
    if (item) SetupItemCompositionData(*item);
}

void ItemFactory::SetupItemCompositionData(Item& item) {
  // An item already marked as composite is left alone, so a second call does not add a second set
  // of slaves.
  if (item.CompositionData().IsComposite || !item.Model()->isComposite) return;
  std::vector<std::shared_ptr<Item>> slaves = CollectSlaves(item);
  CompositionData data;
  data.IsComposite = true;
  data.IsSlave = false;
  // shared_from_this needs the item to be owned by a shared_ptr already, so this cannot run on an
  // item still under construction.
  data.Master = item.shared_from_this();
  data.Slaves.assign(slaves.begin(), slaves.end());
  item.SetCompositionData(std::move(data));
}

std::vector<std::shared_ptr<Item>> ItemFactory::CollectSlaves(Item& master) {
  std::vector<std::shared_ptr<Item>> slaves;
  const ItemStack* stack = master.Parent();
  const Slot* slot = stack ? stack->ParentSlot() : nullptr;
  // An item outside a stack, or in a stack without a slot, has no origin to count from and gets no
  // slaves.
  if (!slot) return slaves;
  const Int2 origin = slot->Coord;
  const ItemModel& model = *master.Model();
  if (model.hasCompositionSizeBasedOnLayer) {
    // A row as long as the layer in the item's direction; a missing cell still counts as a step.
    Int2 coord = origin;
    // Starts at 1 because the master fills the first cell: layer 3 adds two slaves, layer 1 none.
    for (std::int32_t k = 1; k < master.Layer(); ++k) {
      coord = coord + master.Direction;
      AddSlave(master, coord, slaves);
    }
    return slaves;
  }
  // The master is the rectangle's top-left cell: columns to the right, rows downwards.
  for (std::int32_t i = 0; i < model.compositeSize.x; ++i)
    for (std::int32_t j = 0; j < model.compositeSize.y; ++j)
      if (i != 0 || j != 0) AddSlave(master, Int2(origin.x + i, origin.y - j), slaves);
  // For example, a 2 by 2 master at (3, 5) gets slaves at (3, 4), (4, 5) and (4, 4), in that
  // order.
  return slaves;
}

void ItemFactory::AddSlave(Item& master, Int2 coord, std::vector<std::shared_ptr<Item>>& slaves) {
  Slot* slot = (*_slotContainer)[coord];
  // A coordinate without a slot adds nothing, so the list can be shorter than the composite's size
  // suggests.
  if (!slot) return;
  if (!slot->CurrentItemStack) _entityCreationHandler->CreateEmptyItemStackForSlot(*slot);
  slaves.push_back(slot->CurrentItemStack->AddSlaveItem(master));
}

void TileFactory::CreateTile(Tile& tile) {
  if (_nonPoolableTileSpawnerFactory && !tile.Model()->prefab.empty())
    _nonPoolableTileSpawnerFactory->Create(tile.Model()->prefab)->Setup(tile);
}

void SlotAttachmentFactory::Inject(di::Injector& in) {
  in(_coreGamePrefabs)(_levelModel).Optional(_spawnerFactory);
}

void SlotAttachmentFactory::CreateAttachment(SlotAttachment& attachment, Slot& slot) {
  if (!_spawnerFactory || !attachment.Model) return;
  const CoreGamePrefabs& prefabs = *_coreGamePrefabs;
  const std::string* path = nullptr;
  switch (attachment.Model->type) {
    case SlotAttachmentType::Wall: {
      // The id is recorded at the first cell, and insert reports false for a repeated id.
      const std::int32_t id = attachment.Model->id;
      // The wall's other cell made its view already.
      if (!_createdWalls.insert(id).second) return;
      bool isStatic = false;
      // Whether a wall is static is looked up in the level by id; a wall with no entry counts as
      // not static and is chosen by its side.
      for (const WallAttachmentModel& wall : _levelModel->walls)
        if (wall.id == id) isStatic = wall.isStatic;
      const Side side = attachment.Model->placementSide;
      path = isStatic ? &prefabs.staticWallPrefab
                      : (side == Side::Left || side == Side::Right ? &prefabs.verticalWallPrefab
                                                                    : &prefabs.horizontalWallPrefab);
      break;
    }
    case SlotAttachmentType::ExitPortal:
      path = &prefabs.exitPortalPrefab;
      break;
    case SlotAttachmentType::EntrancePortal:
      path = &prefabs.entrancePortalPrefab;
      break;
    case SlotAttachmentType::Generator: {
      const auto* generator = slot.GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Generator);
      // A generator without a visual leaves the path null, so no view is made.
      if (generator && generator->hasVisual) path = &prefabs.generatorPrefab;
      break;
    }
    default:
      break;
  }
  if (path) _spawnerFactory->Create(*path)->Setup(attachment);
}

}  // namespace tilvane::board
