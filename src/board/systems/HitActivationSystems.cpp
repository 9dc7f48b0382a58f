// The request lists each hit queue fills.
#include "board/model/core/HitData.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

// These accessors hand out the hit record's own lists, so whatever is added through them is in the
// shared record at once. _hitData must be set before the first call.
std::vector<Slot*>& MechanicHitActivationSystem::GetSlotsToHit() { return _hitData->MechanicSlotsToHit; }
// Tiles are queued by their slot, while the item lists below hold the stacks themselves.
std::vector<Slot*>& MechanicHitActivationSystem::GetTilesToMandatoryFullHit() {
  return _hitData->MechanicTilesToMandatoryFullHit;
}
// The list shares ownership, so a queued stack stays alive while it is listed.
std::vector<std::shared_ptr<ItemStack>>& MechanicHitActivationSystem::GetItemStacksToHit() {
  return _hitData->MechanicItemStacksToHit;
}
std::vector<std::shared_ptr<ItemStack>>& MechanicHitActivationSystem::GetItemStacksToFullHit() {
  return _hitData->MechanicItemStacksToFullHit;
}
std::vector<std::shared_ptr<ItemStack>>& MechanicHitActivationSystem::GetItemStacksToMandatoryFullHit() {
  return _hitData->MechanicItemStacksToMandatoryFullHit;
}

// Same accessors over a separate set of lists: a hit queued here does not show up among the
// mechanic ones.
std::vector<Slot*>& GeneralHitActivationSystem::GetSlotsToHit() { return _hitData->SlotsToHit; }
std::vector<Slot*>& GeneralHitActivationSystem::GetTilesToMandatoryFullHit() {
  return _hitData->TilesToMandatoryFullHit;
}
std::vector<std::shared_ptr<ItemStack>>& GeneralHitActivationSystem::GetItemStacksToHit() {
  return _hitData->ItemStacksToHit;
}
std::vector<std::shared_ptr<ItemStack>>& GeneralHitActivationSystem::GetItemStacksToFullHit() {
  return _hitData->ItemStacksToFullHit;
}
std::vector<std::shared_ptr<ItemStack>>& GeneralHitActivationSystem::GetItemStacksToMandatoryFullHit() {
  return _hitData->ItemStacksToMandatoryFullHit;
}

}  // namespace tilvane::board
