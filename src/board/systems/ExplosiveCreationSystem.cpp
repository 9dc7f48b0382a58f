/*
 * Places the explosives earned by this step's matches and keeps those whose key stack cannot take
 * one yet. Update first tries the new matches, then goes once through the waiting list, which by
 * then also holds the placements that have just failed. Both paths end in the same placement
 * method, which either replaces the item or queues the request again.
 */
#include "board/systems/ExplosiveCreationSystem.h"

#include "app/audio/CoreSfxManager.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/MatchData.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "live_events/super_ball/SuperBallManager.h"

namespace tilvane::board {

void ExplosiveCreationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_coreSfxManager)(_items)(_coreMetaData);
  in.Optional(_superBallManager);
}

void ExplosiveCreationSystem::Initialize() {
  GameplaySystem::Initialize();
  _matchData = &GetFrameData<MatchData>();
  _context = _coreMetaData->CoreLevelContext;
  _pendingExplosives.reserve(8);
  _temporaryPendingExplosives.reserve(8);
}

void ExplosiveCreationSystem::Update(float) {
  // Most steps make no pattern and leave nothing waiting for a free stack.
  if (_matchData->CreatedMatches.empty() && _pendingExplosives.empty()) return;
  for (const auto& pattern : _matchData->CreatedMatches)
    if (pattern) TryCreatePatternExplosiveItem(*pattern);

  _temporaryPendingExplosives.clear();
  // The list is moved aside before the loop because a failed retry appends to _pendingExplosives;
  // appending to the vector being walked would invalidate the iteration. Entries whose slot has
  // lost its stack are not carried over.
  _temporaryPendingExplosives.swap(_pendingExplosives);
  for (const ExplosivePlacementData& pending : _temporaryPendingExplosives)
    if (pending.Slot->CurrentItemStack) TryPlaceExplosiveItem(*pending.Slot, *pending.ItemModel);
  _temporaryPendingExplosives.clear();
}

void ExplosiveCreationSystem::TryCreatePatternExplosiveItem(const Pattern& pattern) {
  // A pattern without a key slot has nowhere to put a piece, and a simple match earns none.
  if (!pattern.keyNode || pattern.type == PatternType::Simple) return;
  TryPlaceExplosiveItem(*pattern.keyNode, pattern.type);
}

void ExplosiveCreationSystem::TryPlaceExplosiveItem(Slot& slot, PatternType patternType) {
  const bool isSuperBallActive = _superBallManager && _superBallManager->IsActiveInCoreGame(_context, false);
  const ItemModel* model = _items->GetExplosiveItemFromPattern(patternType, isSuperBallActive);
  // A catalogue without the piece has already logged it.
  if (model) TryPlaceExplosiveItem(slot, *model);
}

void ExplosiveCreationSystem::TryPlaceExplosiveItem(Slot& slot, const ItemModel& itemModel) {
  ItemStack* stack = slot.CurrentItemStack.get();
  if (stack && stack->IsFree()) {
    _coreSfxManager->PlayExplosiveItemGenerationSfx();
    _entityCreationHandler->ReplaceWithColoredItemInItemStack(itemModel, *stack);
    return;
  }
  // A slot without a stack lands here too, but the next pass over the list drops it if the stack
  // is still missing. The entry holds plain pointers, so slot and model must outlive the wait.
  _pendingExplosives.push_back({&slot, &itemModel});
}

}  // namespace tilvane::board
