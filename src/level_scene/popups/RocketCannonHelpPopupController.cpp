/*
 * Wires the popup's single button to close it. The level scene goes back to the board from the
 * close-complete hook, so the state changes after the closing has finished, not at the tap.
 */
#include "level_scene/popups/RocketCannonHelpPopupController.h"

#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void RocketCannonHelpPopupController::Inject(di::Injector& in) { in(_coreSceneStateManager)(_uiEventManager); }

void RocketCannonHelpPopupController::Start() {
  _uiEventManager->SetButtonListener(button, [this] { ClosePopup(); }, true, 0.5f);
}

void RocketCannonHelpPopupController::OnCloseComplete() {
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
}

}  // namespace tilvane::level
