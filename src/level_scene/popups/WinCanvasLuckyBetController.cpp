/*
 * Takes the won level's three counts from the ending data and passes each, with its own group and
 * label, to the base canvas's doubling.
 */
#include "level_scene/popups/WinCanvasLuckyBetController.h"

#include "board/model/core/LevelEndingData.h"

namespace tilvane::level {

void WinCanvasLuckyBetController::TakeAmounts(const board::LevelEndingData& ending) {
  _coins = ending.FinalScore;
  _seasonPassItems = ending.NumberOfCollectedSeasonPassItems;
  _rewardPassItems = ending.NumberOfCollectedRewardPassItems;
}

void WinCanvasLuckyBetController::RemoveGroups() {
  Remove(x2CoinContainer);
  Remove(x2CollectiveItemContainer);
  Remove(x2CollectiveItemRewardPassContainer);
  Remove(x2CashContainer);
}

void WinCanvasLuckyBetController::InitializeLuckyBet(std::function<void()> onComplete) {
  // The completion goes to the coins alone; giving it to the item doublings as well could run it
  // up to three times.
  Double(x2CoinContainer, x2CoinText, _coins, std::move(onComplete));
  Double(x2CollectiveItemContainer, x2CollectiveItemText, _seasonPassItems, nullptr);
  Double(x2CollectiveItemRewardPassContainer, x2CollectiveItemRewardPassText, _rewardPassItems, nullptr);
}

}  // namespace tilvane::level
