// Marks the cell where a pre-level power-up places an explosive: a marker stands on the cell for two seconds.
// The piece lands on its own timing; a board without the marker's view shows nothing.
#pragma once
#include "board/presentation/BoardPresentation.h"
#include "board_view/PowerUpPlacementEffectController.h"
#include "platform/di/Interfaces.h"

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

class PowerUpPlacementPresentationHandler : public board::IPowerUpPlacementPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IPowerUpPlacementPresentationHandler>;

  // How long the marker stands on its cell.
  static constexpr float MarkerSeconds = 2.0f;

  virtual ~PowerUpPlacementPresentationHandler() = default;
  void Inject(di::Injector& in);
  void ShowPlacementEffect(board::Slot& slot) override;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  PowerUpPlacementEffectController::Factory* _markerFactory = nullptr;
};

}  // namespace tilvane::board_view
