/*
 * Hands the base bar-reward canvas its coin amount, read straight from the ending data's score.
 */
#include "level_scene/popups/WinCanvasCoinController.h"

#include "board/model/core/LevelEndingData.h"

namespace tilvane::level {

int WinCanvasCoinController::LevelAmount(const board::LevelEndingData& ending) const { return ending.FinalScore; }

}  // namespace tilvane::level
