#include "board/systems/GravitySystemHelper.h"

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GravityStraightFlowCalculator.h"

namespace tilvane::board {

void GravitySystemHelper::Inject(di::Injector& in) { in(_sessionDataContainer)(_gravityStraightFlowCalculator); }

bool GravitySystemHelper::IsIncomingBlocked(const Slot* slot) const {
  if (!_sessionGravityData) _sessionGravityData = &_sessionDataContainer->GetData<SessionGravityData>();
  // Most levels close no cell.
  const SlotSet& blocked = _sessionGravityData->IncomingBlockedSlots;
  return !blocked.empty() && blocked.contains(const_cast<Slot*>(slot));
}

bool GravitySystemHelper::IsCrossable(const Slot* slot) {
  if (!slot) return false;
  if (!slot->HasAnyTile()) return true;
  const TileModel& top = *slot->TopTile()->Model();
  return top.canContainItem && top.allowTileFallThrough;
}

bool GravitySystemHelper::CanTileFallThrough(const Slot* slot) const {
  return slot && !IsIncomingBlocked(slot) && !slot->HasItemStack() && slot->IsFree() && IsCrossable(slot);
}

bool GravitySystemHelper::HasBlockingItem(const Slot* slot) {
  const ItemStack* stack = slot ? slot->CurrentItemStack.get() : nullptr;
  return stack && !stack->IsDepleted() && !stack->TopNonAddOn()->Model()->isAffectedByGravity;
}

bool GravitySystemHelper::DoesBlockFlow(const Slot* slot) const {
  if (!slot) return true;
  return HasBlockingItem(slot) || !IsCrossable(slot) || IsIncomingBlocked(slot);
}

bool GravitySystemHelper::IsStraightFlowStoppedFor(Slot* slot) const {
  return _gravityStraightFlowCalculator->IsStraightFlowStoppedFor(slot);
}

bool GravitySystemHelper::IsPrioritizeForSideFalling(const Item& item) const {
  return _sideFallPriorities.contains(item.Model()->itemType);
}

bool GravitySystemHelper::SlidesFirst(const Slot* slot) const {
  if (!slot || !slot->HasAnyItem()) return false;
  if (!IsPrioritizeForSideFalling(*slot->CurrentItemStack->TopNonAddOn())) return false;
  Slot* outgoing = nullptr;
  slot->AdjacentSlots.TryGetValue(slot->GetOutgoingSide(), outgoing);
  return !IsCrossable(outgoing);
}

}  // namespace tilvane::board
