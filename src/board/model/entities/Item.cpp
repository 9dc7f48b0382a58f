/*
 * Keeps an item's link to its stack, its layer and its part in a composite, and marks the tracked
 * revision when one of them changes. A hit lowers the layer and raises the event, but it does not
 * remove the item: that takes a separate call to Dispose. The stack is held weakly, so an item
 * never keeps its stack alive.
 */
#include "board/model/entities/Item.h"

#include <algorithm>

#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

Item::Item(ItemStack* parent, const ItemModel& model, ItemFacade* facade, board::CompositionData compositionData,
           Side direction, std::int32_t layer, std::int32_t secondaryLayer)
    : Entity(layer, secondaryLayer),
      Facade(facade),
      Direction(direction),
      _model(&model),
      _compositionData(std::move(compositionData)) {
  SetParent(parent);
}

Item::Item(ItemStack* parent, const ItemModel& model, Side direction, std::int32_t layer, std::int32_t secondaryLayer)
    : Item(parent, model, nullptr, {}, direction, layer, secondaryLayer) {}

Item::Item(const ItemModel& model, std::int32_t layer) : Item(model, layer, model.secondaryLayer) {}

Item::Item(const ItemModel& model, std::int32_t layer, std::int32_t secondaryLayer)
    : Item(nullptr, model, nullptr, {}, Side::Right, layer, secondaryLayer) {}

void Item::SetParent(ItemStack* parent) {
  if (parent) {
    _parent = parent->weak_from_this();
    TrackRevision(parent->Revision());
  } else {
    // The revision stays tracked, so the change marked below still reaches the board the item was
    // on.
    _parent.reset();
  }
  MarkChanged();
}

void Item::Hit(HitType hitType, HitCause /*hitCause: acceptance was decided before*/) {
  if (_layer == 0 || _model->ignoreLayer) return;
  // From layer 3 a full hit leaves 0, while a side hit leaves 2.
  if (hitType == HitType::FullHit || hitType == HitType::MandatoryFullHit)
    _layer = 0;
  else
    _layer -= 1;
  MarkChanged();
  OnLayerChanged.Invoke(false);
}

bool Item::IsParentTypeOf(std::span<const ItemType> types) const {
  return std::find(types.begin(), types.end(), _model->parentItemType) != types.end();
}

void Item::Dispose() {
  // Keep the stack alive while it checks itself: disposing the view may drop its last owner.
  std::shared_ptr<ItemStack> parent = _parent.lock();
  if (Facade) Facade->DisposeItem();
  if (parent) parent->CheckObjectDestruction();
}

void Item::RemoveSlaveItem(Item& slaveItem) {
  if (!_compositionData.IsComposite || _compositionData.IsSlave) return;
  auto& slaves = _compositionData.Slaves;
  auto it = std::find_if(slaves.begin(), slaves.end(),
                         [&](const std::weak_ptr<Item>& w) { return w.lock().get() == &slaveItem; });
  if (it == slaves.end()) return;
  slaves.erase(it);
  MarkChanged();
  // With two slaves, removing the first leaves the master composite; removing the second makes it
  // an ordinary item again.
  if (slaves.empty()) ResetCompositionData();
  slaveItem.ResetCompositionData();
}

}  // namespace tilvane::board
