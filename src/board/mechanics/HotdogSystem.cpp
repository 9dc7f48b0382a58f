/*
 * Watches the landing cells frame by frame and reacts to hotdogs resting on them. The cells are
 * sorted into an explicit and an implicit list at start and at each region change; the update then
 * hits stacks on the first list and counts stacks on the second against the goal tracker. Both
 * paths share one test for a hotdog at rest.
 */
#include "board/mechanics/HotdogSystem.h"

#include <algorithm>

#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

void HotdogSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_hotdogPresentationHandler)(_targetManager)(_boardOperationsValidator);
}

void HotdogSystem::Initialize() {
  GameplaySystem::Initialize();
  SetupHotdogData();
}

void HotdogSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  SetupHotdogData();
}

void HotdogSystem::SetupHotdogData() {
  _implicitLandingSlots.clear();
  _explicitLandingSlots.clear();
  _slotToImplicitArrivedHotdog.clear();
  // Without slots the lists stay empty and the update does nothing until a region change fills
  // them.
  if (!Slots) return;
  for (Slot* slot : *Slots) {
    if (slot->LandingType == LandingType::ImplicitHotdogLanding) {
      _implicitLandingSlots.push_back(slot);
      _slotToImplicitArrivedHotdog[slot];
    } else if (slot->LandingType == LandingType::ExplicitHotdogLanding) {
      _explicitLandingSlots.push_back(slot);
    }
  }
}

// The stack is checked for null before it is asked for its items, so empty cells are simply
// refused.
bool HotdogSystem::HoldsHotdog(Slot* slot) const {
  return slot->IsFullyFree() && slot->CurrentItemStack && slot->CurrentItemStack->HasItemOfType(ItemType::Hotdog) &&
         _boardOperationsValidator->IsSlotValidForSwapping(slot);
}

void HotdogSystem::Update(float) {
  for (Slot* slot : _explicitLandingSlots) {
    if (!HoldsHotdog(slot)) continue;
    _mechanicHitActivationSystem->ActiveItemStackHit(slot->CurrentItemStack);
    if (const Item* hotdog = slot->CurrentItemStack->GetItem(ItemType::Hotdog))
      _hotdogPresentationHandler->ResetHotDogAnimations(*hotdog);
  }
  if (_implicitLandingSlots.empty()) return;
  // Without a hotdog goal implicit landings count nothing.
  TargetTracker* tracker = _targetManager->GetTargetTracker(TargetItem::Hotdog);
  if (!tracker) return;
  for (Slot* slot : _implicitLandingSlots) {
    if (!HoldsHotdog(slot)) continue;
    std::vector<std::weak_ptr<ItemStack>>& arrived = _slotToImplicitArrivedHotdog[slot];
    const ItemStack* stack = slot->CurrentItemStack.get();
    // A stack lying here for many frames is counted in the first one only; a different stack
    // arriving later counts again. Weak pointers keep this exact: an expired entry locks to null,
    // so a new stack at a reused address is not mistaken for the old one.
    if (std::any_of(arrived.begin(), arrived.end(), [stack](const auto& s) { return s.lock().get() == stack; }))
      continue;
    arrived.push_back(slot->CurrentItemStack);
    tracker->DecreaseRemainingImplicitTarget();
  }
}

}  // namespace tilvane::board
