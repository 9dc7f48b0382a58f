/*
 * Queues the hits of a rocket's line: first its own cell without delay, then each half outwards,
 * cell by cell, with a delay that grows with distance. A half ends at its range or at a blocking
 * piece, and then requests the effect for the stretch it covered.
 */
#include "board/systems/RocketExplosionHelper.h"

#include <array>

#include "app/audio/CoreSfxManager.h"
#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/EffectViews.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void RocketExplosionHelper::Inject(di::Injector& in) {
  // The sound and the flying halves are presentation: a headless board has none.
  in(_parameters)(_slotContainer)(_explosionActivationSystem).Optional(_coreSfxManager).Optional(_rocketEffectFactory);
}

void RocketExplosionHelper::HitLineSlots(const ExplosionProcessingData& data, Direction direction,
                                         std::int32_t range) {
  if (_coreSfxManager) _coreSfxManager->PlayRocketSfx();
  const std::array<Side, 2>& sides = SideUtil::GetDirectionSides(direction);
  _explosionActivationSystem->AddSlotToHit(data.Slot, *data.CauseSlots, HitCause::ExplosiveItem, 0, 0.0f, sides);
  for (Side side : sides) HitHalf(data, side, range);
}

void RocketExplosionHelper::HitHalf(const ExplosionProcessingData& data, Side side, std::int32_t range) {
  // A copy for each half: it grows with the cells passed, and the other half and the caller must
  // not see those.
  SlotSet causes = *data.CauseSlots;
  const Int2 step = SideUtil::ToInt2(side);
  const std::array<Side, 2> hitSides{side, SideUtil::MirrorSide(side)};
  Int2 coord = data.Slot->Coord;
  Slot* lastSlot = data.Slot;
  bool stopped = false;
  for (std::int32_t k = 1; k <= range; ++k) {
    coord = coord + step;
    Slot* slot = (*_slotContainer)[coord];
    // A gap or a cell outside the region is skipped but does not end the half. It still uses up
    // range and adds to the delay of the cells behind it.
    if (!slot || !_slotContainer->IsInRegionRange(coord)) continue;
    causes.insert(slot);
    // With a distance to the first cause of 2, the third cell out has distance 5 and waits five
    // propagation delays plus the initial one.
    const std::int32_t distance = data.DistanceToFirstCause() + k;
    _explosionActivationSystem->AddSlotToHit(
        slot, causes, HitCause::ExplosiveItem, distance,
        _parameters->rocketExplosionPropagationDelay * static_cast<float>(distance) +
            _parameters->rocketExplosionInitialDelay,
        hitSides);
    lastSlot = slot;
    // Tested after the hit is queued, so the blocker itself is struck and only the cells behind it
    // are spared.
    if (slot->HasAnyItem() && slot->CurrentItemStack->TopNonAddOn()->Model()->isRocketBlocker) {
      stopped = true;
      break;
    }
  }
  board::TryCreateEffect(_rocketEffectFactory, board::RocketEffectData{data.Slot, lastSlot, side, stopped});
}

}  // namespace tilvane::board
