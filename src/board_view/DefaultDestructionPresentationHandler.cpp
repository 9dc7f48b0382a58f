/*
 * Splits an item's removal in two: one of two handlers plays out the view and disposes of the
 * item, while the simulation's callback runs on a separate timer. Tiles and slot attachments are
 * passed on together with their callback, and no itemHitDelay is added here.
 */
#include "board_view/DefaultDestructionPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitRecords.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/entities/Item.h"
#include "board_view/EntityDestructionPresentationHandler.h"
#include "board_view/ExplosiveItemBeadGatheringPresentationHandler.h"

namespace tilvane::board_view {

void DefaultDestructionPresentationHandler::Inject(di::Injector& in) {
  in(_animationsConfig)(_coroutineHandler)(_entityDestructionPresentationHandler)(
      _explosiveItemBeadGatheringPresentationHandler);
}

void DefaultDestructionPresentationHandler::Destroy(const board::ItemDestructionData& itemDestructionData,
                                                    std::function<void(const std::shared_ptr<board::Item>&)> onComplete) {
  // This shared pointer keeps the item alive after the call returns, without relying on the
  // caller's itemDestructionData. The disposal callback below captures its own copy, which is why
  // the timer can take this one by move at the end.
  std::shared_ptr<board::Item> item = itemDestructionData.Item;
  // Each branch sees to disposal once: a moving item through the callback given here, any other
  // through DestroyAndDispose.
  if (itemDestructionData.ShouldMove)
    _explosiveItemBeadGatheringPresentationHandler->HandleItemMovement(itemDestructionData, [item] { item->Dispose(); },
                                                                       false);
  else
    _entityDestructionPresentationHandler->DestroyAndDispose(itemDestructionData);
  EntityDestructionPresentationHandler::CompleteAfter(*_coroutineHandler, _animationsConfig->itemHitDelay,
                                                      std::move(item), std::move(onComplete));
}

void DefaultDestructionPresentationHandler::Destroy(const std::shared_ptr<board::Tile>& tile,
                                                    std::function<void(const std::shared_ptr<board::Tile>&)> onComplete) {
  _entityDestructionPresentationHandler->Destroy(tile, std::move(onComplete));
}

void DefaultDestructionPresentationHandler::Destroy(
    const std::shared_ptr<board::SlotAttachment>& slotAttachment,
    std::function<void(const std::shared_ptr<board::SlotAttachment>&)> onComplete) {
  _entityDestructionPresentationHandler->Destroy(slotAttachment, std::move(onComplete));
}

}  // namespace tilvane::board_view
