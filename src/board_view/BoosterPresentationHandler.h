// Shows the hammer and the sledgehammer striking a slot: a one-shot effect view swings the tool and reports the
// hit through `onHit` (exactly once), and the board gets the tool's shake and shockwaves. Without effect views
// (a board run headless) the strike lands at once. The glove has no presentation of its own.
#pragma once
#include <functional>

#include "board/model/data/Side.h"
#include "board/presentation/BoardPresentation.h"
#include "board_view/HammerEffectController.h"
#include "board_view/SledgehammerEffectController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class ExplosionPresentationHandler;

class BoosterPresentationHandler : public board::IBoosterPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBoosterPresentationHandler>;

  virtual ~BoosterPresentationHandler() = default;

  void Inject(di::Injector& in);

  void HandleHammerPresentation(board::Slot& target, std::function<void()> onHit) override;
  void HandleSledgehammerPresentation(board::Slot& target, std::function<void()> onHit) override;
  void HandleGlovePresentation(board::Slot& originSlot, board::Side direction) {
    (void)originSlot;
    (void)direction;
  }

 private:
  ExplosionPresentationHandler* _explosionPresentationHandler = nullptr;
  HammerEffectController::Factory* _hammerFactory = nullptr;
  SledgehammerEffectController::Factory* _sledgehammerFactory = nullptr;
};

}  // namespace tilvane::board_view
