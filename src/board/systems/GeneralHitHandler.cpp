/*
 * Turns the requests on the hit record into slot and stack hits, all between one BeginHitGroup and
 * EndHitGroup. Initialize takes the lists once, GenerateHits decides cheaply whether there is
 * work, and GenerateRequestedHits walks the five lists in a fixed order. The lists and the cause
 * come from virtual methods, so the mechanic handler, whose list getter is also defined here, can
 * share the same walk.
 */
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

void GeneralHitHandler::Initialize() {
  // The base goes first because GetRequests reads through _hitData.
  HitHandler::Initialize();
  // The lists are the record's own, the same in every step.
  _requests.emplace(GetRequests());
}

void GeneralHitHandler::GenerateHits() {
  _hitGenerationSystem->BeginHitGroup();
  // Most steps bring no request: the group is left as an empty one leaves it. While the record is not written,
  // lists found empty stay empty.
  if (_hitData->Writes() == _emptyAt) return;
  const HitRequestLists& requests = *_requests;
  if (requests.SlotsToHit.empty() && requests.TilesToMandatoryFullHit.empty() && requests.ItemStacksToHit.empty() &&
      requests.ItemStacksToFullHit.empty() && requests.ItemStacksToMandatoryFullHit.empty()) {
    // With the lists found empty at write count 7, later steps return above while the count is
    // still 7; at 8 the lists are read again.
    _emptyAt = _hitData->Writes();
    return;
  }
  GenerateRequestedHits(requests);
}

void GeneralHitHandler::GenerateRequestedHits(const HitRequestLists& requests) {
  HitGenerationSystem& generation = *_hitGenerationSystem;
  const HitCause cause = GetHitCause();
  for (Slot* slot : requests.SlotsToHit) {
    generation.TryGenerateSlotHit(slot, std::make_shared<SlotSet>(), cause, HitType::Direct);
    if (!slot || !slot->CurrentItemStack) continue;
    // This share keeps the stack alive through both calls, even if the slot lets go of it
    // meanwhile.
    const std::shared_ptr<ItemStack> stack = slot->CurrentItemStack;
    generation.TryGenerateItemStackHit(stack, cause, HitType::Direct, false, nullptr, nullptr);
    _explosionActivationSystem->TryAddExplosiveToHit(stack, nullptr, 0, ExplosiveActivationDelay);
  }
  for (Slot* slot : requests.TilesToMandatoryFullHit)
    generation.TryGenerateSlotMandatoryFullHit(slot, std::make_shared<SlotSet>(), cause, HitType::MandatoryFullHit);
  // Unlike slot requests and mandatory full hits, the two plain stack lists pass nothing to the
  // explosion system here.
  for (const std::shared_ptr<ItemStack>& stack : requests.ItemStacksToHit)
    generation.TryGenerateItemStackHit(stack, cause, HitType::Direct, false, nullptr, nullptr);
  for (const std::shared_ptr<ItemStack>& stack : requests.ItemStacksToFullHit)
    generation.TryGenerateFullItemStackHit(stack, cause, HitType::FullHit, false, nullptr);
  for (const std::shared_ptr<ItemStack>& stack : requests.ItemStacksToMandatoryFullHit) {
    generation.TryGenerateMandatoryFullItemStackHit(stack, cause, HitType::MandatoryFullHit, false, nullptr);
    _explosionActivationSystem->TryAddExplosiveToMandatoryFullHit(stack, nullptr, 0, ExplosiveActivationDelay);
  }
  generation.EndHitGroup();
}

HitRequestLists GeneralHitHandler::GetRequests() { return _hitData->GeneralRequests(); }
HitRequestLists MechanicHitHandler::GetRequests() { return _hitData->MechanicRequests(); }

}  // namespace tilvane::board
