// Tells the player that the super ball is theirs, once it is due; the message marks it seen.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class SuperBallActivationMessageActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_superBallManager); }

  bool ShouldRun() override { return _superBallManager->CheckAndShowActivationCanvas(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return 900; }

 protected:
  void OnRun() override {
    _superBallManager->SetActivationMessageSeen();
  }

 private:
  live_events::SuperBallManager* _superBallManager = nullptr;
};

}  // namespace tilvane::meta
