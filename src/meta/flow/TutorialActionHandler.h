// Starts the map tutorial that waits; the tutorial then holds the map until it ends.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class TutorialActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_tutorialManager); }

  bool ShouldRun() override { return _tutorialManager->HasAnyTutorial(false); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return 15; }

 protected:
  void OnRun() override {
    _tutorialManager->StartTutorial();
  }

 private:
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
