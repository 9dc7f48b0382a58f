#include "board/systems/GravitySystemHelper.h"

#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

void GravitySystemHelper::Inject(di::Injector& in) { in(_sessionDataContainer)(_gravityStraightFlowCalculator); }

bool GravitySystemHelper::IsIncomingBlocked(const Slot* slot) const {
  const SlotSet& blocked = _sessionDataContainer->GetData<SessionGravityData>().IncomingBlockedSlots;
  return blocked.count(const_cast<Slot*>(slot)) != 0;
}

bool GravitySystemHelper::IsCrossable(const Slot& slot) {
  return !slot.HasAnyTile() || slot.TopTile()->Model()->canContainItem;
}

bool GravitySystemHelper::CanTileFallThrough(const Slot* slot) const {
  if (!slot || IsIncomingBlocked(slot) || slot->HasItemStack() || !slot->IsFree()) return false;
  if (!slot->HasAnyTile()) return true;
  const TileModel& top = *slot->TopTile()->Model();
  return top.canContainItem && top.allowTileFallThrough;
}

bool GravitySystemHelper::DoesBlockFlow(const Slot* slot) const {
  if (!slot) return true;
  const ItemStack* stack = slot->CurrentItemStack.get();
  if (stack && !stack->IsDepleted() && !stack->TopNonAddOn()->Model()->isAffectedByGravity) return true;
  return !IsCrossable(*slot) || IsIncomingBlocked(slot);
}

bool GravitySystemHelper::IsStraightFlowStoppedFor(Slot* slot) const {
  return _gravityStraightFlowCalculator->IsStraightFlowStoppedFor(slot);
}

}  // namespace tilvane::board
