// One piece on the board: a bead, an explosive, or an obstacle or goal object. It lives in an item stack
// and points at its model; composite obstacles are a master item plus slave items in the covered cells.
#pragma once
#include <initializer_list>
#include <memory>
#include <span>

#include "board/model/data/ItemModel.h"
#include "board/model/data/Side.h"
#include "board/model/entities/CompositionData.h"
#include "board/model/entities/Entity.h"
#include "board/model/entities/ItemFacade.h"

namespace tilvane::board {

class ItemStack;

class Item : public Entity, public std::enable_shared_from_this<Item> {
 public:
  Item(ItemStack* parent, const ItemModel& model, ItemFacade* facade, board::CompositionData compositionData,
       Side direction, std::int32_t layer, std::int32_t secondaryLayer);
  Item(ItemStack* parent, const ItemModel& model, Side direction, std::int32_t layer, std::int32_t secondaryLayer);
  // No parent nor facade, facing Right; the secondary layer is the model's.
  Item(const ItemModel& model, std::int32_t layer);
  Item(const ItemModel& model, std::int32_t layer, std::int32_t secondaryLayer);

  // The stack holding the item; none when it is not in a stack (or the stack is gone).
  ItemStack* Parent() const { return _parent.lock().get(); }
  void SetParent(ItemStack* parent);
  const ItemModel* Model() const { return _model; }
  // Swaps the model (a rainbow becomes a super rainbow ball while that event runs); raises nothing.
  void SetModel(const ItemModel& model) {
    _model = &model;
    MarkChanged();
  }
  ItemFacade* Facade = nullptr;
  // Copied on read and write.
  board::CompositionData CompositionData() const { return _compositionData; }
  // Read in place, for a look that keeps no copy.
  const board::CompositionData& Composition() const { return _compositionData; }
  void SetCompositionData(board::CompositionData data) {
    _compositionData = std::move(data);
    MarkChanged();
  }
  Side Direction = Side::Right;

  bool IsDestroyed() const { return _layer < 1; }
  // A full hit empties the item, any other hit takes one layer; nothing at layer 0 or with ignoreLayer.
  void Hit(HitType hitType, HitCause hitCause);
  bool IsTypeOf(std::span<const ItemType> types) const { return _model->IsTypeOf(types); }
  bool IsTypeOf(std::initializer_list<ItemType> types) const { return _model->IsTypeOf(types); }
  bool IsParentTypeOf(std::span<const ItemType> types) const;
  bool IsParentTypeOf(std::initializer_list<ItemType> types) const {
    return IsParentTypeOf(std::span<const ItemType>(types.begin(), types.size()));
  }

  // Disposes the view, then lets the old stack release its view once it is empty and off the board.
  void Dispose();
  // On a master holding slaveItem: removes it; a master left without slaves stops being composite.
  void RemoveSlaveItem(Item& slaveItem);
  void ResetCompositionData() {
    _compositionData = board::CompositionData{};
    MarkChanged();
  }

  const EntityModel* GetEntityModel() const override { return _model; }
  EntityFacade* GetEntityFacade() const override { return Facade; }
  IEntityStrategy* GetEntityStrategy() const override { return Facade ? Facade->Strategy : nullptr; }
  using Entity::GetEntityStrategy;

 private:
  std::weak_ptr<ItemStack> _parent;
  const ItemModel* _model;
  board::CompositionData _compositionData;
};

}  // namespace tilvane::board
