/*
 * Routes each tool to its effect factory and then to the board's explosion effects. The hit
 * callback passes to the created view, which decides when the strike lands.
 */
#include "board_view/BoosterPresentationHandler.h"

#include "board/model/entities/Slot.h"
#include "board_view/ExplosionPresentationHandler.h"
#include "board_view/HammerEffectController.h"
#include "board_view/SledgehammerEffectController.h"

namespace tilvane::board_view {

void BoosterPresentationHandler::Inject(di::Injector& in) {
  in.Optional(_explosionPresentationHandler).Optional(_hammerFactory).Optional(_sledgehammerFactory);
}

void BoosterPresentationHandler::HandleHammerPresentation(board::Slot& target, std::function<void()> onHit) {
  // Without a factory, onHit runs before this method returns and the board effect is skipped too,
  // even if its handler is bound.
  if (!_hammerFactory) {
    if (onHit) onHit();
    return;
  }
  _hammerFactory->Create(&target, std::move(onHit));
  if (_explosionPresentationHandler) _explosionPresentationHandler->ApplyHammer(target);
}

void BoosterPresentationHandler::HandleSledgehammerPresentation(board::Slot& target, std::function<void()> onHit) {
  if (!_sledgehammerFactory) {
    if (onHit) onHit();
    return;
  }
  _sledgehammerFactory->Create(&target, std::move(onHit));
  if (_explosionPresentationHandler) _explosionPresentationHandler->ApplySledgehammer(target);
}

}  // namespace tilvane::board_view
