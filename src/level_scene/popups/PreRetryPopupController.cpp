#include "level_scene/popups/PreRetryPopupController.h"

#include <string>

#include "app/services/CoreMetaData.h"
#include "level_scene/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void PreRetryPopupController::Inject(di::Injector& in) {
  app::CoreMetaData* meta = nullptr;
  LevelModelManager* levels = nullptr;
  in(_coreSceneStateManager)(_uiEventManager)(meta)(levels);
  _levelNumber = levels->GetVisualLevelNumber(meta->CoreLevelContext);
}

void PreRetryPopupController::Start() {
  if (levelNumberText != nullptr) levelNumberText->SetText(std::to_string(_levelNumber));
  _uiEventManager->SetButtonListener(playAgainButton, [this] { OnPlayAgainClick(); }, true, 0.5f);
}

void PreRetryPopupController::OnPlayAgainClick() {
  _playAgain = true;
  ClosePopup();
}

void PreRetryPopupController::OnCloseComplete() {
  _coreSceneStateManager->ChangeState(_playAgain ? CoreSceneState::RetryLevelPopup : CoreSceneState::Exit);
}

}  // namespace tilvane::level
