// The moves left, shown at once on every change of the level's moves (creation, extra moves, boosters, each
// move), and the low-moves warning: the text pulses in scale, tilt and colour back and forth without end.
#pragma once
#include "board/model/data/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class SessionDataContainer;
struct AnimationsConfig;
}  // namespace tilvane::board
namespace tilvane::gui {
class Text;
}

namespace tilvane::level {

class RemainingMovesController : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::Text* remainingMovesText = nullptr;
  engine::Color warningColor{1.0f, 0.25f, 0.2f, 1.0f};

  // Follows the level's moves from now on and shows the current count.
  void Inject(di::Injector& in) override;

  void UpdateRemainingMoves(int remainingMoves);
  // Not started by the level's flow; available to scene events.
  void ShowLowMoveAnimation();

 protected:
  void OnDestroy() override;

 private:
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::Subscription _movesChanged;
};

}  // namespace tilvane::level
