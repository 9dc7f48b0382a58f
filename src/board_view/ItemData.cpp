/*
 * Takes a snapshot of an item and its surroundings, leaving the defaults where the item has no
 * model, stack or slot.
 */
#include "board_view/ItemData.h"

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board_view {

ItemData ItemData::Of(board::Item& item, board::ItemFacade* facade, engine::Transform* transform) {
  ItemData data;
  data.Item = &item;
  data.Facade = facade;
  data.Transform = transform;
  data.Layer = item.Layer();
  if (const board::ItemModel* model = item.Model()) data.SkeletonDataAsset = model->skeletonDataAsset;
  if (const board::ItemStack* stack = item.Parent()) {
    const auto& items = stack->Items();
    // The item is found by address and counted from 0, so the second in a stack gets 1.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].get() == &item) data.Index = static_cast<std::int32_t>(i);
    // An add-on does not count itself, so its own record keeps false.
    data.HasAddOn = stack->HasAnyItemAddOn() && !(item.Model() && item.Model()->isItemAddOn);
    if (const board::Slot* slot = stack->ParentSlot()) data.InitialCoord = slot->Coord;
  }
  return data;
}

}  // namespace tilvane::board_view
