/*
 * Polls for the Escape key on each Tick and turns a press into at most one action. OnBack tries
 * its rules in a fixed order and returns at the first that applies, so a press the back controller
 * reports as handled never also changes the scene's state. Nothing is remembered between presses:
 * each one reads the session data and the current scene state afresh.
 */
#include "level_scene/flow/CoreSceneBackController.h"

#include "app/services/GameBackController.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TutorialData.h"
#include "board/systems/BoosterActivationHandler.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Input.h"

namespace tilvane::level {

void CoreSceneBackController::Inject(di::Injector& in) {
  in(_coreSceneStateManager)(_sessionDataContainer)(_boosterActivationHandler).Optional(_backController);
}

void CoreSceneBackController::Tick() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

void CoreSceneBackController::OnBack() {
  // The back controller is optional: when it is null, or answers false, the press goes on to the
  // level.
  if (_backController != nullptr && _backController->OnBack()) return;
  if (_sessionDataContainer->GetData<board::TutorialData>().IsInTutorial()) return;
  switch (_coreSceneStateManager->CurrentState()) {
    case board::CoreSceneState::Board: {
      if (_sessionDataContainer->GetData<board::SessionInputData>().IsLocked()) return;
      if (_sessionDataContainer->GetData<board::SessionBoosterData>().ActiveBooster != board::Booster::None) {
        // Disarming uses up the press, so leaving the level takes another one.
        _boosterActivationHandler->DeActiveBooster();
      } else {
        _coreSceneStateManager->ChangeState(board::CoreSceneState::ExitConfirmation);
      }
      return;
    }
    case board::CoreSceneState::Settings:
    case board::CoreSceneState::ExitConfirmation:
      _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
      return;
    case board::CoreSceneState::WinPopup:
    case board::CoreSceneState::RetryLevelPopup:
      _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit);
      return;
    default:
      return;
  }
}

}  // namespace tilvane::level
