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
  // Most steps make no pattern.
  if (!_matchData->CreatedMatches.empty()) GeneratePatternHits();
}

void MatchHitHandler::GeneratePatternHits() {
  HitGenerationSystem& generation = *_hitGenerationSystem;
  _nextCauseSet = 0;
  for (const std::shared_ptr<Pattern>& pattern : _matchData->CreatedMatches) {
    _coreSfxManager->PlayMatchSfx();
    generation.BeginHitGroup();
    const std::shared_ptr<SlotSet>& causeSlots = CauseSetOf(*pattern);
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

const std::shared_ptr<SlotSet>& MatchHitHandler::CauseSetOf(const Pattern& pattern) {
  // A set no hit holds any more is filled again, on the nodes it already has.
  while (_nextCauseSet < _causeSets.size() && _causeSets[_nextCauseSet].use_count() != 1) ++_nextCauseSet;
  if (_nextCauseSet == _causeSets.size()) _causeSets.push_back(std::make_shared<SlotSet>());
  const std::shared_ptr<SlotSet>& causes = _causeSets[_nextCauseSet++];
  while (!causes->empty()) _spareNodes.push_back(causes->extract(causes->begin()));
  for (const std::shared_ptr<ItemStack>& stack : *pattern.itemStacks) {
    Slot* slot = stack ? stack->ParentSlot() : nullptr;
    if (!slot) continue;
    // A pattern's pieces mostly come in the set's order: each is tried at the end first.
    if (_spareNodes.empty()) {
      causes->insert(causes->end(), slot);
      continue;
    }
    SlotSet::node_type& node = _spareNodes.back();
    node.value() = slot;
    causes->insert(causes->end(), std::move(node));
    // A cell listed twice leaves its node spare.
    if (node.empty()) _spareNodes.pop_back();
  }
  return causes;
}

}  // namespace tilvane::board
