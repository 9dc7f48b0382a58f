/*
 * Turns a press of Escape into one step back on the map. Update hands the press to OnBack only
 * while the current state equals the one LateUpdate stored at the end of the previous frame.
 */
#include "meta/flow/MetaSceneBackController.h"

#include "app/services/GameBackController.h"
#include "app/services/IGameStateManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Input.h"

namespace tilvane::meta {

void MetaSceneBackController::Inject(di::Injector& in) {
  in(_metaGameStateManager)(_popupManager).Optional(_gameStateManager).Optional(_backController);
}

void MetaSceneBackController::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // If closing a popup moved Popup to Default earlier in this frame, the values differ and no exit
  // confirmation opens. Before the first LateUpdate the stored -1 matches no state.
  if (static_cast<int>(_metaGameStateManager->CurrentState()) != _stateAtFrameEnd) return;
  OnBack();
}

void MetaSceneBackController::LateUpdate() {
  _stateAtFrameEnd = static_cast<int>(_metaGameStateManager->CurrentState());
}

void MetaSceneBackController::OnBack() {
  if (_backController != nullptr && _backController->OnBack()) return;
  switch (_metaGameStateManager->CurrentState()) {
    case MetaSceneState::LevelStatus: _metaGameStateManager->ChangeState(MetaSceneState::Default); break;
    case MetaSceneState::Default: _popupManager->ShowPopup<ExitConfirmationPopupHandler>(); break;
    default: break;
  }
}

}  // namespace tilvane::meta
