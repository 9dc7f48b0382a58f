// The prize in box's button on the map: shown while the event runs, with the event's time left; a tap opens
// the game popup through the map's queue. Main thread only.
#pragma once
#include "live_events/screens/EventButtonController.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::ui {
class TimerController;
}

namespace tilvane::live_events {

class IPrizeInBoxMapFlow;
class PrizeInBoxManager;

inline constexpr const char* PrizeInBoxButtonPath = "UI/PrizeInBoxButton";

class PrizeInBoxButtonController final : public EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  ui::TimerController* timerController = nullptr;

  void Initialize() override;
  void OnClick() override;
  void SetActiveState() override;
  BaseLiveEventManager* GetLiveEventManager() override;

 protected:
  void OnDestroy() override;

 private:
  PrizeInBoxManager* _manager = nullptr;
  IPrizeInBoxMapFlow* _flow = nullptr;
  rx::CompositeDisposable _timer;
};

}  // namespace tilvane::live_events
