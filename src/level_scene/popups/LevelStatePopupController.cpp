/*
 * Ties a popup with one button to the level's states: Inject has to run first, because ListenTo
 * and OnCloseComplete both work through the managers it fills in.
 */
#include "level_scene/popups/LevelStatePopupController.h"

#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void LevelStatePopupController::Inject(di::Injector& in) { in(_coreSceneStateManager)(_uiEventManager); }

void LevelStatePopupController::OnCloseComplete() { _coreSceneStateManager->ChangeState(StateAfterClose()); }

void LevelStatePopupController::ListenTo(gui::Button* button, std::function<void()> onClick) {
  _uiEventManager->SetButtonListener(button, std::move(onClick), true, TapGuard);
}

}  // namespace tilvane::level
