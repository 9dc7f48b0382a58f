// Tells the player that the super ball is theirs, once it is due: the activation canvas shows and the
// message is marked seen (a new activation shows it again).
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/SuperBallActivationController.h"

namespace tilvane::meta {

class SuperBallActivationMessageActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_superBallManager).Optional(_canvasFactory); }

  bool ShouldRun() override { return _superBallManager->CheckAndShowActivationCanvas(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return 900; }

 protected:
  void OnRun() override {
    if (_canvasFactory) _canvasFactory->Create();
    _superBallManager->SetActivationMessageSeen();
    // The canvas lies above every popup and goes by itself: the queue moves on.
    Release();
  }

 private:
  live_events::SuperBallManager* _superBallManager = nullptr;
  ui::SuperBallActivationController::Factory* _canvasFactory = nullptr;
};

}  // namespace tilvane::meta
