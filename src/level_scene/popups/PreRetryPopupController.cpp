/*
 * Looks up the lost level's number during injection, shows it on start, and remembers whether the
 * popup was closed through the play-again button.
 */
#include "level_scene/popups/PreRetryPopupController.h"

#include <string>

#include "app/services/CoreMetaData.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

void PreRetryPopupController::Inject(di::Injector& in) {
  app::CoreMetaData* meta = nullptr;
  LevelModelManager* levels = nullptr;
  LevelStatePopupController::Inject(in);
  in(meta)(levels);
  _levelNumber = levels->GetVisualLevelNumber(meta->CoreLevelContext);
}

void PreRetryPopupController::Start() {
  if (levelNumberText != nullptr) levelNumberText->SetText(std::to_string(_levelNumber));
  ListenTo(playAgainButton, [this] { OnPlayAgainClick(); });
}

void PreRetryPopupController::OnPlayAgainClick() {
  // Set before closing, because StateAfterClose picks retry or exit from this flag.
  _playAgain = true;
  ClosePopup();
}

}  // namespace tilvane::level
