// The handlers of explosions, booster strikes and rainbow strikes.
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/entities/Slot.h"
#include "board/systems/BoosterHitHandler.h"
#include "board/systems/ExplosionHitHandler.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/RainbowActivatedItemsHitHandler.h"

namespace tilvane::board {

// Keeps a pointer to the step's explosion record, so this must have run before GenerateHits reads
// through it.
void ExplosionHitHandler::Initialize() {
  HitHandler::Initialize();
  _explosionActivationData = &_frameDataContainer->GetData<ExplosionActivationData>();
}

// Each explosion gets a hit group of its own: two explosions in one step open and close two
// groups, while the booster and rainbow handlers put all their strikes into one.
void ExplosionHitHandler::GenerateHits() {
  for (const ExplosionHitData& explosion : _explosionActivationData->ExplosionsHitData()) {
    _hitGenerationSystem->BeginHitGroup();
    GenerateDelayedSlotStrikes(explosion.HitsData, HitCause::ExplosiveItem);
    _hitGenerationSystem->EndHitGroup();
  }
}

void BoosterHitHandler::Initialize() {
  HitHandler::Initialize();
  _frameBoosterData = &_frameDataContainer->GetData<FrameBoosterData>();
}

void BoosterHitHandler::GenerateHits() {
  // Every handler leaves the group empty, so a step without strikes need not open one.
  if (_frameBoosterData->SlotsToHit.empty()) return;
  _hitGenerationSystem->BeginHitGroup();
  GenerateDelayedSlotStrikes(_frameBoosterData->SlotsToHit, HitCause::Booster);
  _hitGenerationSystem->EndHitGroup();
}

void RainbowActivatedItemsHitHandler::Initialize() {
  HitHandler::Initialize();
  _explosionActivationData = &_frameDataContainer->GetData<ExplosionActivationData>();
}

void RainbowActivatedItemsHitHandler::GenerateHits() {
  // Most steps fire no rainbow.
  const ExplosionActivationData& explosions = *_explosionActivationData;
  if (!explosions.RainbowItemStacksToHit.empty() || !explosions.RainbowActivatedSlotsToCauses.empty())
    GenerateRainbowHits();
}

// Works in two passes inside one group. A rainbow with three stacks and two slots recorded with
// causes asks for three slot hits and three stack hits in the first pass, then for two more slot
// hits in the second.
void RainbowActivatedItemsHitHandler::GenerateRainbowHits() {
  HitGenerationSystem& generation = *_hitGenerationSystem;
  ExplosionActivationData& explosions = *_explosionActivationData;
  generation.BeginHitGroup();
  for (const auto& [rainbowSlot, stacks] : explosions.RainbowItemStacksToHit) {
    // A rainbow without recorded causes strikes with none.
    const auto causes = explosions.RainbowActivatedSlotsToCauses.find(rainbowSlot);
    // The causes are copied once per rainbow and the copy is shared by the slot hits of its
    // stacks. The lookup uses find because operator[] would insert an empty entry, and the second
    // pass would then strike that rainbow's slot too.
    const auto causeSlots = causes != explosions.RainbowActivatedSlotsToCauses.end()
                                ? std::make_shared<SlotSet>(causes->second)
                                : std::make_shared<SlotSet>();
    for (const std::shared_ptr<ItemStack>& stack : stacks) {
      // A null entry has to be skipped here, since the next line reads the parent slot through it.
      if (!stack) continue;
      generation.TryGenerateSlotHit(stack->ParentSlot(), causeSlots, HitCause::Rainbow, HitType::Direct);
      generation.TryGenerateItemStackHit(stack, HitCause::Rainbow, HitType::Direct, false, nullptr, nullptr);
    }
  }
  // Also does its work when no rainbow has stacks to hit, as GenerateHits comes here if either map
  // has an entry.
  for (const auto& [slot, causes] : explosions.RainbowActivatedSlotsToCauses)
    generation.TryGenerateSlotHit(slot, std::make_shared<SlotSet>(causes), HitCause::Rainbow, HitType::Direct);
  generation.EndHitGroup();
}

}  // namespace tilvane::board
