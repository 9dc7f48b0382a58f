// Marks the cell where a pre-level power-up places an explosive: a marker stands on the cell for two seconds.
// The piece lands on its own timing; a board without the marker's view shows nothing.
#pragma once
#include "board_view/PowerUpPlacementEffectController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class Slot;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class PowerUpPlacementPresentationHandler {
 public:
  // How long the marker stands on its cell.
  static constexpr float MarkerSeconds = 2.0f;

  virtual ~PowerUpPlacementPresentationHandler() = default;
  void Inject(di::Injector& in);
  virtual void ShowPlacementEffect(board::Slot& slot);

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  PowerUpPlacementEffectController::Factory* _markerFactory = nullptr;
};

}  // namespace tilvane::board_view
