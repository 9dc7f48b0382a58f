/*
 * Turns the frame's hit lists into sound requests: Update walks the pieces and tiles that started
 * being hit and the attachments to destroy, and passes the type of each to the sound manager.
 * Nothing is remembered between frames.
 */
#include "board/mechanics/MechanicSFXSystem.h"

#include "app/audio/CoreSfxManager.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"

namespace tilvane::board {

void MechanicSFXSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_coreSfxManager);
}

void MechanicSFXSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void MechanicSFXSystem::Update(float) {
  for (const auto& hit : _hitData->ItemsStartedBeingHit)
    if (hit && hit->Item) _coreSfxManager->PlayItemSFX(hit->Item->Model()->parentItemType);
  for (const auto& tile : _hitData->TilesStartedBeingHit)
    if (tile) _coreSfxManager->PlayTileSFX(tile->Model()->tileType);
  // An attachment without a model asks for no sound.
  for (const auto& attachment : _hitData->SlotAttachmentsToDestroy)
    if (attachment && attachment->Model) _coreSfxManager->PlaySlotAttachmentSFX(attachment->Model->type);
}

}  // namespace tilvane::board
