/*
 * Supplies the cash amount, bar and icon to the shared reward canvas and decides whether the
 * canvas shows at all.
 */
#include "level_scene/popups/WinCanvasCashController.h"

#include "app/services/IsolateModeManager.h"
#include "board/model/core/LevelEndingData.h"
#include "live_events/FashionGameManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/CashBarController.h"

namespace tilvane::level {

void WinCanvasCashController::Inject(di::Injector& in) {
  // Has to run first: it works out MiniGameRewardsIt, which the visibility test below reads.
  WinCanvasBarRewardController::Inject(in);
  live_events::FashionGameManager* fashion = nullptr;
  app::IsolateModeManager* isolate = nullptr;
  in(fashion).Optional(isolate);
  // A missing isolate manager counts as not isolated.
  const bool isolated = isolate != nullptr && isolate->IsIOSIsolateModeActive();
  _isShown = fashion->IsFashionGameActive() && !isolated && (!isForMiniGame || MiniGameRewardsIt());
}

int WinCanvasCashController::LevelAmount(const board::LevelEndingData& ending) const { return ending.FashionCash; }

ui::CoinBarController* WinCanvasCashController::Bar() const { return cashBar; }

}  // namespace tilvane::level
