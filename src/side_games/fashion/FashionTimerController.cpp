/*
 * Forwards the event's remaining time to the timer view for as long as this component lives;
 * without the event or the view it does nothing.
 */
#include "side_games/fashion/FashionTimerController.h"

#include "live_events/FashionGameManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/TimerController.h"

namespace tilvane::side_games {

void FashionTimerController::Inject(di::Injector& in) { in.Optional(_fashionGameManager); }

void FashionTimerController::Start() {
  if (_fashionGameManager == nullptr || timerController == nullptr) return;
  ui::TimerController* timer = timerController;
  _remainingTime = _fashionGameManager->RemainingTime.Subscribe([timer](const std::chrono::seconds& left) { timer->Setup(left); });
}

// The callback holds a bare pointer to the timer view, so the subscription must end with the
// scene.
void FashionTimerController::OnDestroy() { _remainingTime.Dispose(); }

}  // namespace tilvane::side_games
