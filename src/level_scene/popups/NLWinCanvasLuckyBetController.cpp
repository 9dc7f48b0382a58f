/*
 * Keeps the ending data's medal reward as the base amount InitializeLuckyBet passes to Double.
 */
#include "level_scene/popups/NLWinCanvasLuckyBetController.h"

#include "board/model/core/LevelEndingData.h"

namespace tilvane::level {

void NLWinCanvasLuckyBetController::TakeAmounts(const board::LevelEndingData& ending) { _medals = ending.NLMedalReward; }

}  // namespace tilvane::level
