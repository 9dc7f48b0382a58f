// The fashion event's countdown in the fashion scene: from its start it shows every remaining time the
// event reports. Placed under the scene's cash bar; main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::side_games {

class FashionTimerController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the layout.
  ui::TimerController* timerController = nullptr;

  void Inject(di::Injector& in) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  rx::Subscription _remainingTime;
};

}  // namespace tilvane::side_games
