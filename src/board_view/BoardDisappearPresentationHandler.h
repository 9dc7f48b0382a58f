// Shrinks the won board away before the win screen: the borders fade, the cells of earlier regions shrink at once,
// and the current region's cells shrink from the corners' distance to its centre inwards, one Degree of delay per
// step of distance; the heads-up side panels slide out. onComplete runs once, when the last cell has gone.
#pragma once
#include <functional>

#include "board/model/data/Int2.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
struct AnimationsConfig;
class Slot;
class SlotContainer;
}  // namespace tilvane::board
namespace tilvane::board_view {

class IHeadsUpSideObjects;

class BoardDisappearPresentationHandler : public board::IBoardDisappearPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBoardDisappearPresentationHandler>;

  static constexpr float BorderFadeDuration = 0.1f;

  void Inject(di::Injector& in);

  void DisappearBoard(std::function<void()> onComplete) override;
  // Seconds before a cell of the current region starts to shrink.
  float GetDisappearDelay(board::Int2 coord) const;

 private:
  void ShrinkSlot(board::Slot& slot, float delay);

  board::SlotContainer* _slotContainer = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
  IHeadsUpSideObjects* _coreSceneCanvasController = nullptr;
};

}  // namespace tilvane::board_view
