/*
 * Turns one paper plane explosion into delayed hits around its cell and one or more flights to
 * distant cells. HitPaperPlane adds the plane's cell to the causes, sends the planes, then queues
 * the nearby hits. Each flight asks PaperPlaneTargetSystem for its own target, and the outcome is
 * queued in ExplosionActivationSystem with a delay equal to the flight time. The flight view runs
 * beside this and decides nothing, so the board plays the same without it.
 */
#include "board/systems/PaperPlaneExplosionHelper.h"

#include <array>
#include <cstdlib>
#include <span>

#include "app/audio/CoreSfxManager.h"
#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/presentation/EffectViews.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/PaperPlaneTargetSystem.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

// The optional pointers may stay null, so each use of them in CreateFlyingPlane is guarded. The
// others are used unchecked.
void PaperPlaneExplosionHelper::Inject(di::Injector& in) {
  // The sound, the flight and the landing's shake are presentation: a headless board has none.
  in(_slotContainer)(_sessionDataContainer)(_parameters)(_explosionActivationSystem)(_paperPlaneTargetSystem)
      .Optional(_coreSfxManager)
      .Optional(_explosionPresentationHandler)
      .Optional(_paperPlaneEffectFactory);
}

void PaperPlaneExplosionHelper::HitPaperPlane(Slot* paperPlaneSlot, const SlotSet& causeSlots,
                                              std::int32_t distanceToFirstCause,
                                              ExplosionType combinatedExplosionType,
                                              const std::function<void()>& onFinished) {
  // The caller's set is const and may be shared, so the plane's own cell goes into a copy. Hits
  // near the plane and at its targets then all name that cell among their causes.
  SlotSet causes = causeSlots;
  causes.insert(paperPlaneSlot);
  if (onFinished) onFinished();
  // Targets are chosen before the hits around the plane are queued.
  HandleTargetHit(paperPlaneSlot, causes, distanceToFirstCause, combinatedExplosionType);

  const bool square = combinatedExplosionType == ExplosionType::PaperPlane;
  for (std::int32_t x = -1; x <= 1; ++x) {
    for (std::int32_t y = -1; y <= 1; ++y) {
      // Steps from the centre: 0 for the plane's cell, 1 for a straight neighbour, 2 for a corner.
      // Dropping the corners leaves 5 cells, keeping them gives all 9.
      const std::int32_t a = std::abs(x) + std::abs(y);
      if (a > 1 && !square) continue;
      const Int2 coord = paperPlaneSlot->Coord + Int2{x, y};
      Slot* cell = (*_slotContainer)[coord];
      // The null check must come first: it covers coordinates off the board. Cells of another
      // region and cells with a locked stack are passed over too.
      if (!cell || !_slotContainer->IsInRegionRange(coord) || !cell->IsItemStackFree()) continue;
      // The centre opens on every side; a straight neighbour on the side that faces the plane; a corner on none.
      std::array<Side, 1> facing{SideUtil::MirrorSide(SideUtil::GetDirection(Int2{x, y}))};
      // Stays empty for a corner, which is how a corner opens on no side.
      std::span<const Side> sides;
      if (a == 0)
        sides = SideUtil::StraightSides;
      else if (a == 1)
        sides = facing;
      // The step count is added to the distance, so with a plane at distance 2 the centre gets 2,
      // a straight neighbour 3 and a corner 4. The delay is the same for them all.
      _explosionActivationSystem->AddSlotToHit(cell, causes, HitCause::ExplosiveItem, distanceToFirstCause + a,
                                               _parameters->paperPlaneHitDelay, sides);
    }
  }
}

Slot* PaperPlaneExplosionHelper::GetTargetSlot(Slot* slot) { return _paperPlaneTargetSystem->GetTargetSlot(slot); }

// The power-up's extra plane is sent apart from the switch, so it joins every kind of explosion:
// two planes combined then launch four, and a bomb combination launches one plain plane and one
// carrying the bomb.
void PaperPlaneExplosionHelper::HandleTargetHit(Slot* paperPlaneSlot, const SlotSet& causes,
                                                std::int32_t distanceToFirstCause,
                                                ExplosionType combinatedExplosionType) {
  if (_sessionDataContainer->GetData<SessionExplosionData>().IsDoublePaperPlaneActive)
    SendSimplePlane(paperPlaneSlot, causes, distanceToFirstCause);
  switch (combinatedExplosionType) {
    case ExplosionType::Bomb:
    case ExplosionType::VerticalRocket:
    case ExplosionType::HorizontalRocket:
      SendCarryingPlane(paperPlaneSlot, causes, combinatedExplosionType);
      break;
    case ExplosionType::PaperPlane:
      // Each pass asks for a target anew. Ranked cells are used up as they are handed out, so the
      // three planes normally spread over different cells.
      for (int i = 0; i < 3; ++i) SendSimplePlane(paperPlaneSlot, causes, 0);
      break;
    default:
      SendSimplePlane(paperPlaneSlot, causes, distanceToFirstCause);
      break;
  }
}

void PaperPlaneExplosionHelper::SendSimplePlane(Slot* paperPlaneSlot, const SlotSet& causes,
                                                std::int32_t distanceToFirstCause) {
  Slot* target = GetTargetSlot(paperPlaneSlot);
  if (!target) return;  // a plane with nowhere to land is spent on its own cross
  CreateFlyingPlane(paperPlaneSlot, target, ExplosionType::None);
  // The hit lands when the flight view, stretched to this duration, reaches the target.
  _explosionActivationSystem->AddSlotToHit(target, causes, HitCause::ExplosiveItem, distanceToFirstCause,
                                           _parameters->paperPlaneDesiredAnimationDuration, {});
}

void PaperPlaneExplosionHelper::SendCarryingPlane(Slot* paperPlaneSlot, const SlotSet& causes,
                                                  ExplosionType carried) {
  // Without a target the carried bomb or rocket is not set off, and only the hits around the plane
  // remain.
  Slot* target = GetTargetSlot(paperPlaneSlot);
  if (!target) return;
  CreateFlyingPlane(paperPlaneSlot, target, carried);
  // The explosion is queued by type on the cell itself, so it doesn't depend on an item being
  // there at landing.
  _explosionActivationSystem->AddDelayedExplosion(target, causes, carried,
                                                  _parameters->paperPlaneDesiredAnimationDuration);
}

// The take-off sound needs only the sound manager, so it plays even where no effect factory exists
// to show the flight.
void PaperPlaneExplosionHelper::CreateFlyingPlane(Slot* origin, Slot* target, ExplosionType carried) {
  if (_coreSfxManager) _coreSfxManager->PlayPaperPlaneTakeOffSfx();
  if (!_paperPlaneEffectFactory || !origin || !target) return;
  // The board does not wait for the flight: the landing's sound and shake are the view's alone.
  board::PaperPlaneEffectData data;
  data.OriginSlot = origin;
  data.TargetSlot = target;
  data.CombinationExplosionType = carried;
  // The callback runs after this method has returned, so it captures plain pointers by value. The
  // target slot, and the two services when present, must outlive the flight.
  data.OnComplete = [sfx = _coreSfxManager, presentation = _explosionPresentationHandler, target] {
    if (sfx) sfx->PlayPaperPlaneHitSfx();
    if (presentation) presentation->ApplyPaperPlaneTargetExplosion(*target);
  };
  board::TryCreateEffect(_paperPlaneEffectFactory, std::move(data));
}

}  // namespace tilvane::board
