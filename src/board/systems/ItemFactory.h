// Makes the views of item stacks and items, and links multi-cell items: a composite master gets a slave item in
// every other cell it covers. Without the level scene's view factories (a simulation-only board) no view is
// made, and the linking still runs.
#pragma once
#include <memory>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class EntityCreationHandler;
class Item;
class ItemStack;
class SlotContainer;

class ItemFactory {
 public:
  void Inject(di::Injector& in);

  void CreateItemStackObject(ItemStack& stack);
  // Beads and the pooled explosives come from the level's two pools; every other kind with a template
  // from its model's template; a kind without one gets no view.
  void CreateItem(Item& item);
  void SetupItemStackCompositionData(ItemStack& stack);
  void SetupItemCompositionData(Item& item);

 private:
  std::vector<std::shared_ptr<Item>> CollectSlaves(Item& master);
  void AddSlave(Item& master, Int2 coord, std::vector<std::shared_ptr<Item>>& slaves);

  SlotContainer* _slotContainer = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  ItemStackViewFactory* _itemStackFactory = nullptr;
  PooledItemViewFactory* _beadItemSpawnerFactory = nullptr;
  PooledItemViewFactory* _explosiveItemSpawnerFactory = nullptr;
  ItemViewFactory* _nonPoolableItemSpawnerFactory = nullptr;
};

}  // namespace tilvane::board
