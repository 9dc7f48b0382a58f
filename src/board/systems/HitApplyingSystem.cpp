/*
 * Applies hits in two passes per step: first the waiting hits that have come due, then those
 * generated in the shared HitData record. Each hit lowers its target, and the outcome goes into
 * other lists of the same record, for targets that started being hit, finished or must be
 * destroyed. Destroyed items and tiles normally leave their stack or slot at once, so a later hit
 * in the same step meets what lies beneath. The generated lists are read but not emptied here;
 * entries still there at the next step would be applied again.
 */
#include "board/systems/HitApplyingSystem.h"

#include <algorithm>
#include <array>

#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

void HitApplyingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityHitPresentationHandler);
}

HitApplyingSystem::HitApplyingSystem() {
  _scheduledItemStackHits.reserve(64);
  _scheduledSlotHits.reserve(64);
  _scheduledAttachmentHits.reserve(16);
  _activatedHitDelays.reserve(64);
}

void HitApplyingSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void HitApplyingSystem::Update(float dt) {
  // Most steps wait for no hit and generate none: while the hit record is not written, lists found empty stay empty.
  if (!_scheduledItemStackHits.empty()) ProcessScheduleItemStackHits(dt);
  if (!_scheduledSlotHits.empty()) ProcessScheduleSlotHits(dt);
  if (!_scheduledAttachmentHits.empty()) ProcessScheduleSlotAttachmentHits(dt);
  if (_hitData->Writes() != _emptyAt) ProcessGeneratedHits();
}

// An entry whose remaining time reaches zero or less lands now. With delays 0.1, 0.5 and 0.2 and
// dt 0.25, entries 0 and 2 land and entry 1 keeps 0.25. The index scratch is shared by the three
// schedules, so one countdown must end before another begins.
template <class TDelayed, class TApply>
void HitApplyingSystem::CountDown(std::vector<TDelayed>& schedule, float dt, TApply&& apply) {
  _activatedHitDelays.clear();
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const float remaining = schedule[i].Delay - dt;
    if (remaining > 0.0f) {
      schedule[i].Delay = remaining;
      continue;
    }
    _activatedHitDelays.push_back(i);
    apply(schedule[i]);
  }
  // Erasing from the highest index down keeps the remaining indices right: removing entry 0 first
  // would shift entry 2 to position 1.
  for (auto it = _activatedHitDelays.rbegin(); it != _activatedHitDelays.rend(); ++it)
    schedule.erase(schedule.begin() + static_cast<std::ptrdiff_t>(*it));
}

void HitApplyingSystem::ProcessScheduleItemStackHits(float dt) {
  CountDown(_scheduledItemStackHits, dt, [this](const DelayedItemStackHitData& entry) {
    // This copy shares ownership of the hit, so it stays valid until ApplyHit returns even if the
    // schedule changes meanwhile.
    const std::shared_ptr<ItemStackHitData> hit = entry.ItemStackHitData;
    hit->ItemStack->Unlock();
    ApplyHit(*hit);
  });
}

void HitApplyingSystem::ProcessScheduleSlotHits(float dt) {
  CountDown(_scheduledSlotHits, dt, [this](const DelayedSlotHitData& entry) {
    const std::shared_ptr<SlotHitData> hit = entry.HitData;
    hit->Slot->Unlock();
    ApplyHit(*hit);
  });
}

void HitApplyingSystem::ProcessScheduleSlotAttachmentHits(float dt) {
  // Attachments are never locked.
  CountDown(_scheduledAttachmentHits, dt, [this](const DelayedSlotAttachmentHitData& entry) {
    const SlotAttachmentHitData hit = entry.HitData;
    ApplyHit(hit);
  });
}

void HitApplyingSystem::ProcessGeneratedHits() {
  HitData& hits = *_hitData;
  if (hits.ItemStacksFullHitData.empty() && hits.ItemStacksHitData.empty() && hits.DelayedItemStacksHitData.empty() &&
      hits.SlotsHitData.empty() && hits.SlotsMandatoryFullHitData.empty() && hits.DelayedSlotsHitData.empty() &&
      hits.SlotAttachmentsHitData.empty() && hits.DelayedSlotAttachmentsHitData.empty()) {
    // The count is remembered only when all the lists are empty. While one of them holds a hit,
    // _emptyAt keeps its old value and the next step looks again.
    _emptyAt = hits.Writes();
    return;
  }
  // Order matters where hits share a target. A full hit that empties a stack makes the plain hit
  // after it do nothing, while for slots the plain hit lands first and the full hit takes the
  // tiles that are left.
  for (const auto& hit : hits.ItemStacksFullHitData) ApplyFullHit(*hit);
  for (const auto& hit : hits.ItemStacksHitData) ApplyHit(*hit);
  for (const auto& hit : hits.DelayedItemStacksHitData) ScheduleHit(hit);
  for (const auto& hit : hits.SlotsHitData) ApplyHit(*hit);
  for (const auto& hit : hits.SlotsMandatoryFullHitData) ApplyFullHit(*hit);
  for (const auto& hit : hits.DelayedSlotsHitData) ScheduleHit(hit);
  for (const auto& hit : hits.SlotAttachmentsHitData) ApplyHit(hit);
  for (const auto& hit : hits.DelayedSlotAttachmentsHitData) ScheduleHit(hit);
}

void HitApplyingSystem::ApplyHit(const ItemStackHitData& itemStackHitData) {
  const std::shared_ptr<ItemStack> stack = itemStackHitData.ItemStack;
  // A breakable add-on taken off by the hit lets the same hit reach the piece beneath it.
  while (stack && !stack->IsDepleted()) {
    const std::shared_ptr<Item> top = GetTopItemOf(*stack);
    // A top piece that refuses the hit ends it, so what lies beneath is shielded.
    if (!Entity::ModelAcceptsHit(top->Model(), itemStackHitData.HitType, itemStackHitData.HitCause)) return;
    HitItem(top, itemStackHitData);
    // The loop goes on only when the add-on is both destroyed and gone from the stack. An add-on
    // that survives the hit stops it there, and so does one waiting for manual destruction, which
    // is still in the stack and would otherwise be hit again.
    const bool addOnTakenOff = top->Model()->isItemAddOn && top->IsDestroyed() &&
                               std::find(stack->Items().begin(), stack->Items().end(), top) == stack->Items().end();
    if (!addOnTakenOff) return;
  }
}

// Reaches each item in the stack once, whatever lies on top; an item that refuses the hit is
// skipped and does not shield the others.
void HitApplyingSystem::ApplyFullHit(const ItemStackHitData& itemStackHitData) {
  const std::shared_ptr<ItemStack> stack = itemStackHitData.ItemStack;
  if (!stack || stack->IsDepleted()) return;
  // A copy, because HitItem may remove destroyed items from the stack during the loop. It also
  // keeps those items alive until the loop ends.
  const ItemStack::ItemList items = stack->Items();
  for (const auto& item : items)
    if (item && Entity::ModelAcceptsHit(item->Model(), itemStackHitData.HitType, itemStackHitData.HitCause))
      HitItem(item, itemStackHitData);
}

void HitApplyingSystem::ScheduleHit(const DelayedItemStackHitData& hit) {
  // Paired with the Unlock in ProcessScheduleItemStackHits. The stack is used without a null
  // check, so a delayed hit must name one.
  hit.ItemStackHitData->ItemStack->Lock(LockCause::Hit);
  _scheduledItemStackHits.push_back(hit);
}

void HitApplyingSystem::ScheduleHit(const DelayedSlotHitData& hit) {
  hit.HitData->Slot->Lock(LockCause::Hit);
  _scheduledSlotHits.push_back(hit);
}

void HitApplyingSystem::ScheduleHit(const DelayedSlotAttachmentHitData& hit) { _scheduledAttachmentHits.push_back(hit); }

// The stack must hold at least one item, which ApplyHit makes sure of with IsDepleted. If the
// master no longer exists, the slave itself is returned.
std::shared_ptr<Item> HitApplyingSystem::GetTopItemOf(const ItemStack& itemStack) {
  std::shared_ptr<Item> top = itemStack.Items().back();
  const board::CompositionData& composition = top->Composition();
  if (composition.IsSlave)
    if (std::shared_ptr<Item> master = composition.Master.lock()) return master;
  return top;
}

void HitApplyingSystem::HitItem(const std::shared_ptr<Item>& item, const ItemStackHitData& itemStackHitData) {
  item->Hit(itemStackHitData.HitType, itemStackHitData.HitCause);
  // Recorded for destroyed items too, so an item can be in both the started list and a destruction
  // list. Only a survivor reaches ItemsFinishedBeingHit from here.
  _hitData->ItemsStartedBeingHit.push_back(_hitData->MakeItemHit(
      item, itemStackHitData.HitCause, itemStackHitData.HitType, itemStackHitData.CauseItem));
  if (item->IsDestroyed()) {
    const bool shouldMove = itemStackHitData.IsPatternedMatch && item->Model()->shouldMoveOnPatternMatch;
    HandleItemDestruction(ItemDestructionData(item, shouldMove, itemStackHitData.DestinationSlot),
                          itemStackHitData.HitCause);
    return;
  }
  // With no presentation there is no effect to wait for, so the item counts as finished in the
  // same step.
  if (!_entityHitPresentationHandler) {
    _hitData->ItemsFinishedBeingHit.push_back(item);
    return;
  }
  // The effect may outlast the item. A weak pointer does not keep it alive, and the callback does
  // nothing if it is gone. The callback also captures this, so the system must outlive running
  // effects.
  std::weak_ptr<Item> hitItem = item;
  _entityHitPresentationHandler->ExecuteEffectOn(*item, [this, hitItem] {
    // Listed in whatever step the effect ends.
    if (std::shared_ptr<Item> finished = hitItem.lock()) _hitData->ItemsFinishedBeingHit.push_back(finished);
  });
}

void HitApplyingSystem::HandleItemDestruction(ItemDestructionData itemDestructionData, HitCause hitCause) {
  // A hit caused by a gameplay mechanic skips the manual list and removes the piece directly. With
  // other causes a manually destroyed item is only listed and stays in its stack.
  if (hitCause != HitCause::GameplayMechanic && itemDestructionData.Item->Model()->hasManualDestruction) {
    AddItemToDestructManually(std::move(itemDestructionData));
    return;
  }
  MarkAllRelatedItemsToDestroyAndPop(itemDestructionData);
}

// A slave is replaced by its master, so the composite is listed through one item. The move flag
// and destination of the original record are kept.
void HitApplyingSystem::AddItemToDestructManually(ItemDestructionData itemDestructionData) {
  if (itemDestructionData.Item->Composition().IsSlave)
    if (std::shared_ptr<Item> master = itemDestructionData.Item->Composition().Master.lock())
      itemDestructionData.Item = master;
  _hitData->ItemsToDestroyManually.push_back(std::move(itemDestructionData));
}

// For a composite the given record is not passed on: its parts get fresh records holding only the
// item, so the move flag and destination apply to single items alone.
void HitApplyingSystem::MarkAllRelatedItemsToDestroyAndPop(const ItemDestructionData& itemDestructionData) {
  if (itemDestructionData.Item->Composition().IsComposite) {
    MarkToDestroyAndPopItemsOf(*itemDestructionData.Item);
    return;
  }
  MarkToDestroyAndPop(itemDestructionData);
}

void HitApplyingSystem::MarkToDestroyAndPopItemsOf(const Item& compositeItem) {
  const board::CompositionData composition = compositeItem.CompositionData();
  const std::shared_ptr<Item> master = composition.Master.lock();
  if (!master) return;
  // The master's own record holds the slave list; a slave's copy holds none.
  const board::CompositionData masterComposition = master->CompositionData();
  // The master's composition was copied above, so the walk over the slaves does not depend on the
  // master's record after its removal. Slaves that no longer exist are skipped.
  MarkToDestroyAndPop(master);
  for (const std::weak_ptr<Item>& slave : masterComposition.Slaves)
    if (std::shared_ptr<Item> part = slave.lock()) MarkToDestroyAndPop(part);
}

void HitApplyingSystem::MarkToDestroyAndPop(const ItemDestructionData& itemDestructionData) {
  // Listed before removal, so the destruction record holds the item when its stack lets go of it.
  // An item without a parent stack is only listed.
  _hitData->ItemsToDestroy.push_back(itemDestructionData);
  if (ItemStack* stack = itemDestructionData.Item->Parent()) stack->RemoveItem(itemDestructionData.Item.get());
}

void HitApplyingSystem::MarkToDestroyAndPop(const std::shared_ptr<Item>& item) { MarkToDestroyAndPop(ItemDestructionData(item)); }

void HitApplyingSystem::AddHitCauses(const SlotHitData& slotHitData) {
  _hitData->SlotHitsToCauses.Add(slotHitData.Slot, slotHitData.CauseSlots.get());
}

void HitApplyingSystem::ApplyHit(const SlotHitData& slotHitData) {
  // Causes are recorded before the tile check, so a slot without tiles still has its hit listed.
  AddHitCauses(slotHitData);
  Slot& slot = *slotHitData.Slot;
  if (!slot.HasAnyTile()) return;
  // A match tries every tile, while other causes try only the last one. With three tiles, a match
  // may lower all three; another hit refused by the last tile does not reach the two before it.
  if (slotHitData.HitCause == HitCause::Match) {
    TryHitEveryTile(slotHitData);
    return;
  }
  TryHitTile(slot.Tiles().back(), slotHitData);
}

void HitApplyingSystem::ApplyFullHit(const SlotHitData& slotHitData) {
  AddHitCauses(slotHitData);
  TryHitEveryTile(slotHitData);
}

void HitApplyingSystem::TryHitEveryTile(const SlotHitData& slotHitData) {
  // The tiles as they were before the first hit: a destroyed tile leaves the slot's list on the way. Until the
  // first tile that accepts the hit nothing changes, so those before it are passed over without a copy; a slot
  // holds few tiles, so the rest are kept on the stack.
  const Slot::TileList& tiles = slotHitData.Slot->Tiles();
  std::size_t first = 0;
  while (first < tiles.size() && !Entity::ModelAcceptsHit(tiles[first]->Model(), slotHitData.HitType, slotHitData.HitCause)) ++first;
  if (first == tiles.size()) return;
  // Six tiles with the first acceptance at index 1 leave five, which go into a heap copy; five
  // tiles with the same start leave four, which fit the array.
  constexpr std::size_t Kept = 4;
  const std::size_t count = tiles.size() - first;
  if (count > Kept) {
    const Slot::TileList copy(tiles.begin() + static_cast<std::ptrdiff_t>(first), tiles.end());
    for (const auto& tile : copy) TryHitTile(tile, slotHitData);
    return;
  }
  std::array<std::shared_ptr<Tile>, Kept> kept;
  std::copy(tiles.begin() + static_cast<std::ptrdiff_t>(first), tiles.end(), kept.begin());
  // Bounded by count and not by Kept: unused array entries are null, and TryHitTile dereferences
  // what it gets.
  for (std::size_t i = 0; i < count; ++i) TryHitTile(kept[i], slotHitData);
}

void HitApplyingSystem::TryHitTile(const std::shared_ptr<Tile>& tile, const SlotHitData& slotHitData) {
  if (!Entity::ModelAcceptsHit(tile->Model(), slotHitData.HitType, slotHitData.HitCause)) return;
  tile->Hit(slotHitData.HitType, slotHitData.HitCause);
  _hitData->TilesStartedBeingHit.push_back(tile);
  Slot& slot = *slotHitData.Slot;
  if (tile->IsDestroyed()) {
    // The tile must be listed before RemoveTile. When called from ApplyHit, the parameter can
    // refer to the slot's own list entry, so it must not be read once that entry is removed.
    _hitData->TilesToDestroy.push_back(tile);
    slot.RemoveTile(tile.get());
    return;
  }
  // The effect gets the slot's whole tile list, not just the tile that was hit, and its end is not
  // recorded.
  if (_entityHitPresentationHandler) _entityHitPresentationHandler->ExecuteEffectOn(slot.Tiles(), [] {});
}

void HitApplyingSystem::ApplyHit(const SlotAttachmentHitData& slotAttachmentHitData) {
  SlotAttachment& attachment = *slotAttachmentHitData.SlotAttachment;
  // Two hits on one attachment in a step are possible; this check keeps a destroyed one from being
  // listed twice. Unlike items and tiles, attachments are hit without testing type or cause.
  if (attachment.IsDestroyed()) return;
  attachment.Hit();
  if (attachment.IsDestroyed()) {
    _hitData->SlotAttachmentsToDestroy.push_back(slotAttachmentHitData.SlotAttachment);
    return;
  }
  if (_entityHitPresentationHandler) _entityHitPresentationHandler->ExecuteEffectOn(attachment, [] {});
}

}  // namespace tilvane::board
