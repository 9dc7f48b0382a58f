// The lucky bet's doubling of a won level's coins and its two kinds of pass items; the cash group only goes
// when no bet runs.
#pragma once
#include "level_scene/popups/LuckyBetDoublingCanvas.h"

namespace tilvane::level {

class WinCanvasLuckyBetController : public LuckyBetDoublingCanvas {
 public:
  // Set by the template; any may be missing.
  gui::CanvasGroup* x2CoinContainer = nullptr;
  gui::CanvasGroup* x2CollectiveItemContainer = nullptr;
  gui::CanvasGroup* x2CollectiveItemRewardPassContainer = nullptr;
  gui::CanvasGroup* x2CashContainer = nullptr;
  gui::Text* x2CoinText = nullptr;
  gui::Text* x2CollectiveItemText = nullptr;
  gui::Text* x2CollectiveItemRewardPassText = nullptr;

  // Starts the three doublings together; `onComplete` runs when the coins' one has gone.
  void InitializeLuckyBet(std::function<void()> onComplete);

 protected:
  void TakeAmounts(const board::LevelEndingData& ending) override;
  void RemoveGroups() override;

 private:
  int _coins = 0;
  int _seasonPassItems = 0;
  int _rewardPassItems = 0;
};

}  // namespace tilvane::level
