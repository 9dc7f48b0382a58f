/*
 * Puts the ending values of one attempt back to their defaults; StoppingCause and
 * WarningController are only forgotten, neither closed nor deleted.
 */
#include "board/model/core/LevelEndingData.h"

#include "board/model/entities/Item.h"

namespace tilvane::board {

void LevelEndingData::Clear() {
  // The member hides the enum's name here, hence the qualification.
  LevelResult = board::LevelResult::None;
  StoppingCause = nullptr;
  CreatedExplosiveItemsInBonusTime.clear();
  BaseLevelScore = 0;
  FinalScore = 0;
  FashionCash = 0;
  NLMedalReward = 0;
  HasReceivedAdRewardedExtraMove = false;
  IsExitWarningShown = false;
  WarningController = nullptr;
}

}  // namespace tilvane::board
