/*
 * Turns the end of the popup's closing into a single request for the Exit state.
 */
#include "level_scene/popups/CatEventLevelPopupController.h"

#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

void CatEventLevelPopupController::Inject(di::Injector& in) { in(_coreSceneStateManager); }

void CatEventLevelPopupController::OnCloseComplete() {
  // A repeated close completion must not request the exit again.
  if (_left) return;
  _left = true;
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit);
}

}  // namespace tilvane::level
