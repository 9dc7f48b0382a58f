/*
 * Shows the map button while the event is active and feeds the time left into its timer.
 * SetActiveState can run repeatedly, as it drops the old subscription before making a new one.
 * Without a manager the button is never bound and stays hidden once its state is set.
 */
#include "live_events/screens/PrizeInBoxButtonController.h"

#include "live_events/PrizeInBoxManager.h"
#include "live_events/screens/IPrizeInBoxMapFlow.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

void PrizeInBoxButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  in.Optional(_manager).Optional(_flow);
}

void PrizeInBoxButtonController::Initialize() {
  if (_manager) Bind();
}

void PrizeInBoxButtonController::OnClick() {
  if (_flow) _flow->ShowPrizeInBoxPopup();
}

void PrizeInBoxButtonController::SetActiveState() {
  const bool active = _manager && _manager->liveEventClientData.isActive;
  gameObject().SetActive(active);
  // Clear, not Dispose: a disposed composite would end the next subscription at once.
  _timer.Clear();
  if (!active || timerController == nullptr) return;
  _timer.Add(_manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
}

BaseLiveEventManager* PrizeInBoxButtonController::GetLiveEventManager() { return _manager; }

// The time subscription captures this, so it has to end before the button is torn down.
void PrizeInBoxButtonController::OnDestroy() {
  _timer.Dispose();
  EventButtonController::OnDestroy();
}

}  // namespace tilvane::live_events
