// The paper-plane handlers until their shapes arrive: a single piece clears its own cell, and a
// combination releases and hits its two pieces, so that no piece stays on the board or locked.
#include <array>

#include "board/model/core/ExplosionRecords.h"
#include "board/model/data/SideUtil.h"
#include "board/systems/BombPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/DoublePaperPlaneCombinationExplosionHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/HorizontalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHandler.h"
#include "board/systems/VerticalRocketPaperPlaneCombinationExplosionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

namespace {

// Copies the cause set before adding the cell itself, so the set the caller points to stays
// unchanged. The hit goes out on the straight sides and keeps the distance to the first cause from
// the explosion's data.
void ClearOwnCell(ExplosionActivationSystem& explosions, const ExplosionProcessingData& data) {
  SlotSet causes = *data.CauseSlots;
  causes.insert(data.Slot);
  explosions.AddSlotToHit(data.Slot, causes, HitCause::ExplosiveItem, data.DistanceToFirstCause(), 0.0f,
                          SideUtil::StraightSides);
}

}  // namespace

void PaperPlaneExplosionHandler::Inject(di::Injector& in) { in(_explosionActivationSystem); }
void PaperPlaneExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  ClearOwnCell(*_explosionActivationSystem, data);
}

// Each generated body calls onFinished at once and unchecked, so the caller must pass a callable
// function: an empty std::function throws when called. The data parameter has no name because
// nothing reads it.
#define TILVANE_RELEASING_COMBINATION(Handler)                                                          \
  void Handler::HandleExplosion(const CombinationExplosionProcessingData&, std::function<void()> onFinished) { \
    onFinished();                                                                                        \
  }
// These four combinations share that body. One that gets its own shape must leave this list first,
// or its HandleExplosion would be defined twice.
TILVANE_RELEASING_COMBINATION(DoublePaperPlaneCombinationExplosionHandler)
TILVANE_RELEASING_COMBINATION(BombPaperPlaneCombinationExplosionHandler)
TILVANE_RELEASING_COMBINATION(VerticalRocketPaperPlaneCombinationExplosionHandler)
TILVANE_RELEASING_COMBINATION(HorizontalRocketPaperPlaneCombinationExplosionHandler)
#undef TILVANE_RELEASING_COMBINATION

}  // namespace tilvane::board
