/*
 * Restyles the moves panel once, at injection, from the level model's difficulty and number.
 * Nothing here runs again later, so a changed model would not be picked up.
 */
#include "level_scene/hud/LevelStatusPanelController.h"

#include <stdexcept>

#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::level {

namespace {
constexpr int LevelWithMovesBackground = 5;
}

void LevelStatusPanelController::Inject(di::Injector& in) {
  in(_levelModel);
  switch (_levelModel->difficulty) {
    case board::LevelDifficulty::Normal: break;
    case board::LevelDifficulty::Hard: ShowDifficulty(hardLevelBackground, hardMoveIcon, hardMoveColor); break;
    case board::LevelDifficulty::SuperHard:
      ShowDifficulty(superHardLevelBackground, superHardMoveIcon, superHardMoveColor);
      break;
    default: throw std::out_of_range("levelDifficulty");
  }
  // Checked for every difficulty, after the switch. The image is made fully transparent rather
  // than switched off, so its object stays active and keeps its place.
  if (_levelModel->levelNumber != LevelWithMovesBackground && movesContainerBackgroundImage != nullptr)
    movesContainerBackgroundImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
}

void LevelStatusPanelController::ShowDifficulty(const std::string& background, engine::GameObject* icon,
                                                engine::Color color) {
  if (backgroundImage != nullptr) backgroundImage->sprite = background;
  // The default icon is hidden before the new one is shown, so a template that uses one object for
  // both still ends with it visible.
  if (moveIcon != nullptr) moveIcon->SetActive(false);
  if (icon != nullptr) icon->SetActive(true);
  if (movesCount != nullptr) movesCount->color = color;
}

}  // namespace tilvane::level
