#include "board/systems/MatchHitHandler.h"

#include "app/audio/CoreSfxManager.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/MatchData.h"
#include "board/model/entities/Slot.h"
#include "board/systems/HitGenerationSystem.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void MatchHitHandler::Inject(di::Injector& in) {
  HitHandler::Inject(in);
  in(_coreSfxManager);
}

void MatchHitHandler::Initialize() {
  HitHandler::Initialize();
  _matchData = &_frameDataContainer->GetData<MatchData>();
}

void MatchHitHandler::GenerateHits() {
  HitGenerationSystem& generation = *_hitGenerationSystem;
  for (const std::shared_ptr<Pattern>& pattern : _matchData->CreatedMatches) {
    _coreSfxManager->PlayMatchSfx();
    generation.BeginHitGroup();
    auto causeSlots = std::make_shared<SlotSet>();
    for (const std::shared_ptr<ItemStack>& stack : *pattern->itemStacks)
      if (stack && stack->ParentSlot()) causeSlots->insert(stack->ParentSlot());
    const bool isPatternedMatch = pattern->type != PatternType::Simple;
    Slot* key = isPatternedMatch ? pattern->keyNode : nullptr;
    for (const std::shared_ptr<ItemStack>& stack : *pattern->itemStacks) {
      if (!stack) continue;
      generation.TryGenerateSlotHit(stack->ParentSlot(), causeSlots, HitCause::Match, HitType::Direct);
      generation.TryGenerateItemStackHit(stack, HitCause::Match, HitType::Direct, isPatternedMatch, key, nullptr);
    }
    generation.EndHitGroup();
  }
}

}  // namespace tilvane::board
