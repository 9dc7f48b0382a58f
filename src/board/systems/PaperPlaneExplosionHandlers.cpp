// The paper plane alone and its four combinations: each hands the shape to the paper-plane helper, the
// combinations from their cell at distance 0 with what the plane was combined with.
#include "board/model/core/ExplosionRecords.h"
#include "board/systems/BombPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/DoublePaperPlaneCombinationExplosionHandler.h"
#include "board/systems/HorizontalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHelper.h"
#include "board/systems/VerticalRocketPaperPlaneCombinationExplosionHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

// The helper does the hitting, so this handler only needs that one dependency resolved before its
// first explosion.
void PaperPlaneExplosionHandler::Inject(di::Injector& in) { in(_paperPlaneExplosionHelper); }

// A plane on its own keeps its real distance to the first cause, so its hits take their place in a
// running chain. There is nothing to report back, hence the null callback, which the helper skips.
void PaperPlaneExplosionHandler::HandleExplosion(const ExplosionProcessingData& data) {
  _paperPlaneExplosionHelper->HitPaperPlane(data.Slot, *data.CauseSlots, data.DistanceToFirstCause(),
                                            ExplosionType::None, nullptr);
}

// The slot check comes first because the helper reads the slot's coordinate. On that early way out
// the macro calls onFinished itself; otherwise the helper does, so the caller is told once on
// either path.
#define TILVANE_PAPER_PLANE_COMBINATION(Handler, Combined)                                                   \
  void Handler::Inject(di::Injector& in) { in(_paperPlaneExplosionHelper); }                                \
  void Handler::HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) { \
    if (!data.Slot) return onFinished();                                                                     \
    _paperPlaneExplosionHelper->HitPaperPlane(data.Slot, *data.CauseSlots, 0, Combined, onFinished);         \
  }
// The type given here picks the helper's branch: PaperPlane sends three plain planes and hits the
// full square, while a bomb or rocket rides on one plane.
TILVANE_PAPER_PLANE_COMBINATION(DoublePaperPlaneCombinationExplosionHandler, ExplosionType::PaperPlane)
TILVANE_PAPER_PLANE_COMBINATION(BombPaperPlaneCombinationExplosionHandler, ExplosionType::Bomb)
TILVANE_PAPER_PLANE_COMBINATION(VerticalRocketPaperPlaneCombinationExplosionHandler, ExplosionType::VerticalRocket)
TILVANE_PAPER_PLANE_COMBINATION(HorizontalRocketPaperPlaneCombinationExplosionHandler,
                                ExplosionType::HorizontalRocket)
#undef TILVANE_PAPER_PLANE_COMBINATION

}  // namespace tilvane::board
