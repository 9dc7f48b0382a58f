// Flies a matched bead of an explosive's pattern to the pattern's key slot, where the explosive appears.
#pragma once
#include "board/model/entities/IEntityStrategy.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
struct AnimationsConfig;
struct ItemDestructionData;
}  // namespace tilvane::board

namespace tilvane::board_view {

class ExplosiveItemBeadGatheringPresentationHandler {
 public:
  virtual ~ExplosiveItemBeadGatheringPresentationHandler() = default;

  void Inject(di::Injector& in);

  // Over itemsMoveToKeyNodeAnimation.Duration the view moves to the record's destination slot. Without a goal
  // gathering to follow, it also shrinks to nothing (exponential ease-in) and onComplete runs the animation's Delay
  // after arrival; with one, at arrival. A piece without a view completes at once.
  virtual void HandleItemMovement(const board::ItemDestructionData& itemDestructionData, board::Action onComplete,
                                  bool hasTargetGatheringAnimation);

 private:
  board::AnimationsConfig* _animationsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
