// The one place that creates and destroys items, stacks and tiles during a level and records what it made. This
// form places generated stacks; the rest arrives with the board's construction.
#pragma once
#include <memory>
#include <vector>

#include "platform/di/Injector.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

class FrameDataContainer;
class Item;
class ItemStack;
class Slot;

class EntityCreationHandler {
 public:
  using ItemList = std::vector<std::shared_ptr<Item>>;

  void Inject(di::Injector& in);

  // The slot's previous stack (if any) leaves; a new stack of the items becomes the slot's, drawn at the slot's
  // position plus the offset.
  std::shared_ptr<ItemStack> CreateItemStackForSlot(Slot& slot, const ItemList& items, engine::Vector2 positionOffset);

 private:
  FrameDataContainer* _frameDataContainer = nullptr;
};

}  // namespace tilvane::board
