/*
 * Shows a hit on an item, a stack of tiles or a slot attachment by choosing which entity stands
 * for it, then starting that entity's strategy effect. Items and tiles also get a hit particle
 * under the same view. The completion is passed on once, to the strategy or straight to the
 * caller's action.
 */
#include "board_view/EntityHitPresentationHandler.h"

#include "board/model/entities/Item.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board_view/EntityParticleSystemController.h"

namespace tilvane::board_view {

namespace {
void PlayStrategyEffect(board::IEntityStrategy* strategy, board::Action onCompleted) {
  // A view without a strategy shows nothing, but the hit must still be released.
  if (strategy)
    strategy->PlayHitEffect(std::move(onCompleted));
  else if (onCompleted)
    onCompleted();
}
}  // namespace

void EntityHitPresentationHandler::ExecuteEffectOn(board::Item& item, board::Action onCompleted) {
  board::Item* shown = &item;
  const board::CompositionData composition = item.CompositionData();
  // Master is a weak reference: if the master is already gone, lock gives null and the slave shows
  // the hit itself.
  if (composition.IsSlave)
    if (std::shared_ptr<board::Item> master = composition.Master.lock()) shown = master.get();
  PlayStrategyEffect(shown->GetEntityStrategy(), std::move(onCompleted));
  EntityParticleSystemController::SpawnHitParticleUnder(shown->GetEntityFacade());
}

void EntityHitPresentationHandler::ExecuteEffectOn(const std::vector<std::shared_ptr<board::Tile>>& tiles,
                                                   board::Action onCompleted) {
  if (tiles.empty()) {
    if (onCompleted) onCompleted();
    return;
  }
  board::Tile& top = *tiles.back();
  PlayStrategyEffect(top.GetEntityStrategy(), std::move(onCompleted));
  EntityParticleSystemController::SpawnHitParticleUnder(top.GetEntityFacade());
}

void EntityHitPresentationHandler::ExecuteEffectOn(board::SlotAttachment& slotAttachment,
                                                   board::Action onCompleted) {
  // An attachment gets the strategy effect alone; no hit particle is spawned for it.
  PlayStrategyEffect(slotAttachment.GetEntityStrategy(), std::move(onCompleted));
}

}  // namespace tilvane::board_view
