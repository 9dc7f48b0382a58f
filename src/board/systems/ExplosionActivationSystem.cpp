#include "board/systems/ExplosionActivationSystem.h"

#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

void ExplosionActivationSystem::TryAddExplosiveToHit(const std::shared_ptr<ItemStack>& itemStack,
                                                     std::shared_ptr<SlotSet> causeSlots,
                                                     std::int32_t distanceFromFirstCause, float delay) {
  if (!itemStack || !itemStack->IsExplosive()) return;
  _requestedExplosives.push_back({itemStack, std::move(causeSlots), distanceFromFirstCause, delay, false});
}

void ExplosionActivationSystem::TryAddExplosiveToMandatoryFullHit(const std::shared_ptr<ItemStack>& itemStack,
                                                                  std::shared_ptr<SlotSet> causeSlots,
                                                                  std::int32_t distanceFromFirstCause,
                                                                  float delay) {
  if (!itemStack || !itemStack->HasAnyExplosive()) return;
  _requestedExplosives.push_back({itemStack, std::move(causeSlots), distanceFromFirstCause, delay, true});
}

}  // namespace tilvane::board
