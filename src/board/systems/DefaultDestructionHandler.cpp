/*
 * Forwards items, tiles and slot attachments alike to the injected presentation handler, which
 * receives the completion callback with them.
 */
#include "board/systems/DefaultDestructionHandler.h"

#include "board/model/core/HitRecords.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

void DefaultDestructionHandler::Inject(di::Injector& in) {
  in(_defaultDestructionPresentationHandler);
}

void DefaultDestructionHandler::Destroy(const ItemDestructionData& itemDestructionData,
                                        ItemDestroyedCallback onComplete) {
  // The callback is moved on, not run here; for items it is what releases the stack that
  // DestructionSystem locked, so the stack stays locked until the presentation calls it.
  _defaultDestructionPresentationHandler->Destroy(itemDestructionData, std::move(onComplete));
}

void DefaultDestructionHandler::Destroy(const std::shared_ptr<Tile>& tile, TileDestroyedCallback onComplete) {
  _defaultDestructionPresentationHandler->Destroy(tile, std::move(onComplete));
}

void DefaultDestructionHandler::Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
                                        SlotAttachmentDestroyedCallback onComplete) {
  _defaultDestructionPresentationHandler->Destroy(slotAttachment, std::move(onComplete));
}

}  // namespace tilvane::board
