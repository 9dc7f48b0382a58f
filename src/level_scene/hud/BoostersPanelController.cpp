/*
 * Chooses the panel's background once, at injection, and passes backdrop presses on to the booster
 * handler while a booster is active.
 */
#include "level_scene/hud/BoostersPanelController.h"

#include <stdexcept>

#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/BoosterActivationHandler.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"

namespace tilvane::level {

void BoostersPanelController::Inject(di::Injector& in) {
  // The difficulty is read right after this, so the level model must already hold it when the
  // panel is injected.
  in(_levelModel)(_sessionDataContainer)(_boosterActivationHandler);
  const std::string* background = nullptr;
  switch (_levelModel->difficulty) {
    // Leaves the background null, so the image keeps the sprite it was authored with.
    case board::LevelDifficulty::Normal: break;
    case board::LevelDifficulty::Hard: background = &hardLevelBackground; break;
    case board::LevelDifficulty::SuperHard: background = &superHardLevelBackground; break;
    default: throw std::out_of_range("levelDifficulty");
  }
  if (background != nullptr && backgroundImage != nullptr) backgroundImage->sprite = *background;
  if (blurBackgroundButton != nullptr) blurBackgroundButton->onClick.Add([this] { OnBlurBackgroundClicked(); });
}

void BoostersPanelController::OnBlurBackgroundClicked() {
  // The backdrop can be pressed with no booster active; the handler is then not called.
  if (_sessionDataContainer->GetData<board::SessionBoosterData>().ActiveBooster == board::Booster::None) return;
  _boosterActivationHandler->DeActiveBooster();
}

}  // namespace tilvane::level
