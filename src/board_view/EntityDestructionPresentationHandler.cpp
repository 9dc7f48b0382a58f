/*
 * Ends the visible life of items, tiles and slot attachments: the entity's strategy plays the
 * explosion while a detached hit particle is left at the view. Follow-up work travels as a
 * completion, handed to the strategy or run at once when there is none. Completions built here
 * capture their entity by shared pointer, so it lives until the effect ends. CompleteAfter is
 * separate: it delays a completion by game time.
 */
#include "board_view/EntityDestructionPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitRecords.h"
#include "board/model/entities/BlockPool.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board_view/EntityParticleSystemController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

namespace {
// A null facade, or one that is not an engine component, fails the cast and nothing is destroyed.
void DestroyView(board::EntityFacade* facade) {
  if (auto* view = dynamic_cast<engine::Component*>(facade)) engine::Destroy(view->gameObject());
}
}  // namespace

void EntityDestructionPresentationHandler::PlayExplosionEffect(board::IEntityStrategy* strategy,
                                                               board::EntityFacade* facade,
                                                               board::Action onComplete) {
  if (strategy)
    strategy->PlayExplosionEffect(std::move(onComplete));
  else if (onComplete)
    onComplete();
  // Spawned with or without a strategy; its lifetime is counted apart from the effect and does not
  // hold back the completion.
  EntityParticleSystemController::SpawnHitParticleAt(facade, HitParticleLifetime);
}

void EntityDestructionPresentationHandler::Destroy(const board::ItemDestructionData& itemDestructionData,
                                                   board::Action onComplete) {
  const board::Item& item = *itemDestructionData.Item;
  PlayExplosionEffect(item.GetEntityStrategy(), item.GetEntityFacade(), std::move(onComplete));
}

void EntityDestructionPresentationHandler::DestroyAndDispose(const board::ItemDestructionData& itemDestructionData) {
  const std::shared_ptr<board::Item>& item = itemDestructionData.Item;
  board::IEntityStrategy* strategy = item->GetEntityStrategy();
  board::EntityFacade* facade = item->GetEntityFacade();
  // The captured shared pointer keeps the item alive until the strategy runs the action, even if
  // the caller's destruction data is gone by then.
  if (strategy)
    strategy->PlayExplosionEffect([item] { item->Dispose(); });
  else
    item->Dispose();
  EntityParticleSystemController::SpawnHitParticleAt(facade, HitParticleLifetime);
}

namespace {
struct PendingCompletion {
  std::shared_ptr<board::Item> item;
  std::function<void(const std::shared_ptr<board::Item>&)> onComplete;
};
using PendingCompletionPool = board::BlockPool<sizeof(PendingCompletion), alignof(PendingCompletion)>;
}  // namespace

void EntityDestructionPresentationHandler::CompleteAfter(
    app::CoroutineHandler& coroutines, float seconds, std::shared_ptr<board::Item> item,
    std::function<void(const std::shared_ptr<board::Item>&)> onComplete) {
  if (app::CoroutineHandler::IsDueAtOnce(seconds)) {
    // Nothing waits: the completion runs within the call, as the delayed action would.
    coroutines.RunDueAction([&item, &onComplete] {
      if (onComplete) onComplete(item);
    });
    return;
  }
  // Placement new builds the record in a raw pool block of matching size and alignment; from here
  // the record holds the item.
  auto* pending = new (PendingCompletionPool::Take()) PendingCompletion{std::move(item), std::move(onComplete)};
  // A lone pointer is kept inside the action itself; the record goes back to the pool as the action runs.
  coroutines.ActionAfterDelay(seconds, [pending] {
    // Moving the contents to a local lets the block return to the pool before the callback runs,
    // so a nested CompleteAfter can reuse it, while the local still holds the item.
    PendingCompletion taken = std::move(*pending);
    // Placement new has no matching delete, so the destructor is called by hand before the storage
    // is given back.
    pending->~PendingCompletion();
    PendingCompletionPool::Give(pending);
    if (taken.onComplete) taken.onComplete(taken.item);
  });
}

void EntityDestructionPresentationHandler::Destroy(const std::shared_ptr<board::Tile>& tile,
                                                   std::function<void(const std::shared_ptr<board::Tile>&)> onComplete) {
  PlayExplosionEffect(tile->GetEntityStrategy(), tile->GetEntityFacade(), [tile, onComplete = std::move(onComplete)] {
    DestroyView(tile->GetEntityFacade());
    // Cleared before onComplete, so the callback sees a tile that no longer points at the view
    // just destroyed.
    tile->Facade = nullptr;
    if (onComplete) onComplete(tile);
  });
}

void EntityDestructionPresentationHandler::Destroy(
    const std::shared_ptr<board::SlotAttachment>& slotAttachment,
    std::function<void(const std::shared_ptr<board::SlotAttachment>&)> onComplete) {
  PlayExplosionEffect(slotAttachment->GetEntityStrategy(), slotAttachment->GetEntityFacade(),
                      [slotAttachment, onComplete = std::move(onComplete)] {
                        DestroyView(slotAttachment->GetEntityFacade());
                        slotAttachment->Facade = nullptr;
                        if (onComplete) onComplete(slotAttachment);
                      });
}

void EntityDestructionPresentationHandler::GatherAndDestroy(
    const std::shared_ptr<board::Item>& item, std::function<void(const std::shared_ptr<board::Item>&)> onComplete) {
  PlayExplosionEffect(item->GetEntityStrategy(), item->GetEntityFacade(), [item, onComplete = std::move(onComplete)] {
    // Disposal comes first: onComplete receives an item already disposed, kept in memory by the
    // capture.
    item->Dispose();
    if (onComplete) onComplete(item);
  });
}

}  // namespace tilvane::board_view
