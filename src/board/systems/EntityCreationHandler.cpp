#include "board/systems/EntityCreationHandler.h"

#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

void EntityCreationHandler::Inject(di::Injector& in) { in(_frameDataContainer); }

std::shared_ptr<ItemStack> EntityCreationHandler::CreateItemStackForSlot(Slot& slot, const ItemList& items,
                                                                         engine::Vector2 positionOffset) {
  if (slot.CurrentItemStack) slot.CurrentItemStack->Destroy();
  std::shared_ptr<ItemStack> stack = ItemStack::CreateItemStack(items);
  slot.SetCurrentItemStack(stack);
  stack->Position = slot.Position + positionOffset;
  _frameDataContainer->GetData<FrameStabilityData>().HasChangesInItemStack = true;
  return stack;
}

}  // namespace tilvane::board
