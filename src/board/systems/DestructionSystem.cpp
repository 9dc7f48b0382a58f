#include "board/systems/DestructionSystem.h"

#include <cstdint>

#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"

namespace tilvane::board {

namespace {

// The clock read shared by the completions that run within the destruction pass under way on this thread (those of
// presentations that complete at once): their releases happen at one moment of the step. None outside a pass.
struct PassClock {
  bool inPass = false;
  bool read = false;
  std::int64_t ticks = 0;
};
thread_local PassClock passClock;

// A pass from construction to destruction; what was under way before comes back after it.
class PassScope {
 public:
  PassScope() : _outer(passClock) { passClock = {true, false, 0}; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;
  ~PassScope() { passClock = _outer; }

 private:
  PassClock _outer;
};

}  // namespace

void DestructionSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _collectiveItemsData = &GetSessionData<CollectiveItemsData>();
  for (IDestructionHandler* handler : _destructionHandlers) handler->Initialize();
}

void DestructionSystem::Update(float) {
  // Its only work comes through the hit record's lists, whose every write moves the record's count. The handlers
  // are cleared again before the next pass that has anything to hand them.
  if (_hitData->ItemsToDestroy.empty() && _hitData->TilesToDestroy.empty() &&
      _hitData->SlotAttachmentsToDestroy.empty()) {
    SleepUntilChanged(_hitData->Writes());
    return;
  }
  ClearDestructionHandlers();
  const PassScope pass;
  // Indexed: a presentation that completes at once may append to the lists.
  for (std::size_t i = 0; i < _hitData->ItemsToDestroy.size(); ++i) {
    const ItemDestructionData record = _hitData->ItemsToDestroy[i];
    ProcessItemDestruction(record);
  }
  for (std::size_t i = 0; i < _hitData->TilesToDestroy.size(); ++i) {
    const std::shared_ptr<Tile> tile = _hitData->TilesToDestroy[i];
    ProcessTileDestruction(tile);
  }
  for (std::size_t i = 0; i < _hitData->SlotAttachmentsToDestroy.size(); ++i) {
    const std::shared_ptr<SlotAttachment> attachment = _hitData->SlotAttachmentsToDestroy[i];
    ProcessSlotAttachmentDestruction(attachment);
  }
}

void DestructionSystem::ClearDestructionHandlers() {
  for (IDestructionHandler* handler : _destructionHandlers) handler->Clear();
}

void DestructionSystem::ProcessItemDestruction(const ItemDestructionData& itemDestructionData) {
  ItemStack* stack = itemDestructionData.Item->Parent();
  if (!stack || !stack->ParentSlot()) return;
  AddDestroyedItemData(itemDestructionData.Item);
  stack->Lock(LockCause::Destruction);
  HandleDestruction(itemDestructionData);
}

void DestructionSystem::AddDestroyedItemData(const std::shared_ptr<Item>& item) {
  _hitData->AddDestroyedItem(item);
  const ItemModel& model = *item->Model();
  // Coloured beads are the pieces whose parent kind is the general Bead (-1).
  if (model.parentItemType == ItemType::Bead)
    _collectiveItemsData->AddCollectedBead(model.color, 1);
}

void DestructionSystem::ProcessTileDestruction(const std::shared_ptr<Tile>& tile) {
  _hitData->DestroyedTiles.push_back(tile);
  HandleDestruction(tile);
}

void DestructionSystem::ProcessSlotAttachmentDestruction(const std::shared_ptr<SlotAttachment>& slotAttachment) {
  Slot* slot = slotAttachment->Parent;
  if (!slot) return;
  HandleDestruction(slotAttachment);
  slot->RemoveAttachment(slotAttachment.get());
  _hitData->DestroyedSlotAttachments.push_back(slotAttachment);
}

void DestructionSystem::HandleDestruction(const ItemDestructionData& itemDestructionData) {
  for (IDestructionHandler* handler : _destructionHandlers) {
    if (!handler->DoesAccept(*itemDestructionData.Item)) continue;
    handler->Destroy(itemDestructionData, &DestructionSystem::OnItemDestructionComplete);
    return;
  }
}

void DestructionSystem::HandleDestruction(const std::shared_ptr<Tile>& tile) {
  for (IDestructionHandler* handler : _destructionHandlers) {
    if (!handler->DoesAccept(*tile)) continue;
    handler->Destroy(tile, &DestructionSystem::OnTileDestructionComplete);
    return;
  }
}

void DestructionSystem::HandleDestruction(const std::shared_ptr<SlotAttachment>& slotAttachment) {
  for (IDestructionHandler* handler : _destructionHandlers) {
    if (!handler->DoesAccept(*slotAttachment)) continue;
    handler->Destroy(slotAttachment, [](const std::shared_ptr<SlotAttachment>&) {});
    return;
  }
}

void DestructionSystem::OnItemDestructionComplete(const std::shared_ptr<Item>& item) {
  ItemStack* stack = item->Parent();
  if (!stack) return;
  if (passClock.inPass) {
    if (!passClock.read) {
      passClock.ticks = LockState::UtcNowTicks();
      passClock.read = true;
    }
    stack->LockState.ReleaseAt(passClock.ticks);
  } else {
    stack->Unlock();
  }
  stack->CheckDestruction();
}

}  // namespace tilvane::board
