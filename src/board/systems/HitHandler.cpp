/*
 * Gives the hit handlers a common way to turn strikes into delayed slot, wall and stack hits.
 * GenerateDelayedSlotStrikes drives the work and calls TryHitAttachments for each strike that has
 * a record, which picks the walls through CanAttachmentBeHit. The hits themselves are tested and
 * recorded by HitGenerationSystem.
 */
#include "board/systems/HitHandler.h"

#include <algorithm>

#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/HitData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board/systems/HitGenerationSystem.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void HitHandler::Inject(di::Injector& in) { in(_levelModel)(_hitGenerationSystem)(_frameDataContainer); }

void HitHandler::Initialize() { _hitData = &_frameDataContainer->GetData<HitData>(); }

// Opens no hit group itself, so that is left to the calling handler. Within one group a composite
// piece lying over two struck slots is hit once unless its model accepts more, while each slot is
// still tried on its own.
void HitHandler::GenerateDelayedSlotStrikes(const std::vector<DelayedSlotHitData>& strikes, HitCause hitCause) {
  for (const DelayedSlotHitData& strike : strikes) {
    if (!strike.HitData) continue;
    Slot* slot = strike.HitData->Slot;
    _hitGenerationSystem->TryGenerateDelayedSlotHit(slot, strike.HitData->CauseSlots, hitCause, HitType::Direct,
                                                    strike.Delay);
    TryHitAttachments(strike);
    if (slot && slot->CurrentItemStack)
      _hitGenerationSystem->TryGenerateDelayedItemStackHit(slot->CurrentItemStack, hitCause, HitType::Direct,
                                                           strike.Delay, nullptr);
  }
}

void HitHandler::TryHitAttachments(const DelayedSlotHitData& delayedSlotHit) {
  const Slot* slot = delayedSlotHit.HitData ? delayedSlotHit.HitData->Slot : nullptr;
  if (!slot) return;
  for (const std::shared_ptr<SlotAttachment>& attachment : slot->Attachments)
    if (attachment && CanAttachmentBeHit(*attachment, delayedSlotHit))
      _hitGenerationSystem->TryGenerateDelayedAttachmentHit(attachment, delayedSlotHit.Delay);
}

// The strike's HitData must be set, which TryHitAttachments ensures before calling.
bool HitHandler::CanAttachmentBeHit(const SlotAttachment& attachment, const DelayedSlotHitData& delayedSlotHit) const {
  const SlotAttachmentModel* model = attachment.Model;
  if (!model || model->type != SlotAttachmentType::Wall) return false;
  // A wall whose id the level does not list counts as breakable.
  const auto& walls = _levelModel->walls;
  const auto wall = std::find_if(walls.begin(), walls.end(), [&](const auto& w) { return w.id == model->id; });
  if (wall != walls.end() && wall->isStatic) return false;
  const std::vector<Side>& sides = delayedSlotHit.HitData->SidesToExplode;
  // With a strike exploding left and right, a breakable wall placed on the right breaks and one on
  // the top stays; an empty list breaks none.
  return std::find(sides.begin(), sides.end(), model->placementSide) != sides.end();
}

}  // namespace tilvane::board
