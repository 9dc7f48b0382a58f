/*
 * Shows the sprite of the power-up named at creation and grants the power-up on the first click,
 * then closes. Used or not, a closed popup leads to the PreRetryPopup state.
 */
#include "level_scene/popups/HintUsePowerUpPopupController.h"

#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/HintUsePowerUpManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Image.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {

void HintUsePowerUpPopupController::Inject(di::Injector& in) {
  // The power-up type is an argument given by whoever creates the popup; the rest comes from the
  // container.
  in.Arg(_powerUpType)(_coreSceneStateManager)(_uiHelper)(_uiEventManager)(_hintUsePowerUpManager);
}

void HintUsePowerUpPopupController::Start() {
  if (image != nullptr) image->sprite = _uiHelper->GetPowerUpPopupSprite(_powerUpType);
  _uiEventManager->SetButtonListener(usePowerUpButton, [this] { OnUsePowerUpClick(); }, true, 0.5f);
}

void HintUsePowerUpPopupController::OnUsePowerUpClick() {
  // Set before the grant, so one popup grants at most once, even if clicked again while closing.
  if (_used) return;
  _used = true;
  _hintUsePowerUpManager->GrantPowerUp();
  ClosePopup();
}

void HintUsePowerUpPopupController::OnCloseComplete() {
  _coreSceneStateManager->ChangeState(board::CoreSceneState::PreRetryPopup);
}

}  // namespace tilvane::level
