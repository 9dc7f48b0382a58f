#include "board_view/EntityDestructionPresentationHandler.h"

#include "board/model/core/HitRecords.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board_view/EntityParticleSystemController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

namespace {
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
  EntityParticleSystemController::SpawnHitParticleAt(facade, HitParticleLifetime);
}

void EntityDestructionPresentationHandler::Destroy(const board::ItemDestructionData& itemDestructionData,
                                                   board::Action onComplete) {
  const board::Item& item = *itemDestructionData.Item;
  PlayExplosionEffect(item.GetEntityStrategy(), item.GetEntityFacade(), std::move(onComplete));
}

void EntityDestructionPresentationHandler::Destroy(const std::shared_ptr<board::Tile>& tile,
                                                   std::function<void(const std::shared_ptr<board::Tile>&)> onComplete) {
  PlayExplosionEffect(tile->GetEntityStrategy(), tile->GetEntityFacade(), [tile, onComplete = std::move(onComplete)] {
    DestroyView(tile->GetEntityFacade());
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
    item->Dispose();
    if (onComplete) onComplete(item);
  });
}

}  // namespace tilvane::board_view
