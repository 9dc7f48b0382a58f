#include "board/systems/GeneralHitHandler.h"

#include "board/model/core/HitData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/MechanicHitHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

namespace {
// An explosive caught by a requested hit fires this long after it.
constexpr float ExplosiveActivationDelay = 0.01f;
}  // namespace

void GeneralHitHandler::Inject(di::Injector& in) {
  HitHandler::Inject(in);
  in(_explosionActivationSystem);
}

void GeneralHitHandler::GenerateHits() {
  HitGenerationSystem& generation = *_hitGenerationSystem;
  generation.BeginHitGroup();
  // Most steps bring no request: the group is left as an empty one leaves it.
  if (GetSlotsToHit().empty() && GetTilesToMandatoryFullHit().empty() && GetItemStacksToHit().empty() &&
      GetItemStacksToFullHit().empty() && GetItemStacksToMandatoryFullHit().empty())
    return;
  const HitCause cause = GetHitCause();
  for (Slot* slot : GetSlotsToHit()) {
    generation.TryGenerateSlotHit(slot, std::make_shared<SlotSet>(), cause, HitType::Direct);
    if (!slot || !slot->CurrentItemStack) continue;
    const std::shared_ptr<ItemStack> stack = slot->CurrentItemStack;
    generation.TryGenerateItemStackHit(stack, cause, HitType::Direct, false, nullptr, nullptr);
    _explosionActivationSystem->TryAddExplosiveToHit(stack, nullptr, 0, ExplosiveActivationDelay);
  }
  for (Slot* slot : GetTilesToMandatoryFullHit())
    generation.TryGenerateSlotMandatoryFullHit(slot, std::make_shared<SlotSet>(), cause, HitType::MandatoryFullHit);
  for (const std::shared_ptr<ItemStack>& stack : GetItemStacksToHit())
    generation.TryGenerateItemStackHit(stack, cause, HitType::Direct, false, nullptr, nullptr);
  for (const std::shared_ptr<ItemStack>& stack : GetItemStacksToFullHit())
    generation.TryGenerateFullItemStackHit(stack, cause, HitType::FullHit, false, nullptr);
  for (const std::shared_ptr<ItemStack>& stack : GetItemStacksToMandatoryFullHit()) {
    generation.TryGenerateMandatoryFullItemStackHit(stack, cause, HitType::MandatoryFullHit, false, nullptr);
    _explosionActivationSystem->TryAddExplosiveToMandatoryFullHit(stack, nullptr, 0, ExplosiveActivationDelay);
  }
  generation.EndHitGroup();
}

const std::vector<Slot*>& GeneralHitHandler::GetSlotsToHit() { return _hitData->SlotsToHit; }
const std::vector<Slot*>& GeneralHitHandler::GetTilesToMandatoryFullHit() { return _hitData->TilesToMandatoryFullHit; }
const std::vector<std::shared_ptr<ItemStack>>& GeneralHitHandler::GetItemStacksToHit() {
  return _hitData->ItemStacksToHit;
}
const std::vector<std::shared_ptr<ItemStack>>& GeneralHitHandler::GetItemStacksToFullHit() {
  return _hitData->ItemStacksToFullHit;
}
const std::vector<std::shared_ptr<ItemStack>>& GeneralHitHandler::GetItemStacksToMandatoryFullHit() {
  return _hitData->ItemStacksToMandatoryFullHit;
}

const std::vector<Slot*>& MechanicHitHandler::GetSlotsToHit() { return _hitData->MechanicSlotsToHit; }
const std::vector<Slot*>& MechanicHitHandler::GetTilesToMandatoryFullHit() {
  return _hitData->MechanicTilesToMandatoryFullHit;
}
const std::vector<std::shared_ptr<ItemStack>>& MechanicHitHandler::GetItemStacksToHit() {
  return _hitData->MechanicItemStacksToHit;
}
const std::vector<std::shared_ptr<ItemStack>>& MechanicHitHandler::GetItemStacksToFullHit() {
  return _hitData->MechanicItemStacksToFullHit;
}
const std::vector<std::shared_ptr<ItemStack>>& MechanicHitHandler::GetItemStacksToMandatoryFullHit() {
  return _hitData->MechanicItemStacksToMandatoryFullHit;
}

}  // namespace tilvane::board
