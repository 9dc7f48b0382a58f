// Plays the double-coin event's activation scenario, which runs as a task of the map.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/DoubleCoinMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class DoubleCoinActivationScenarioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_doubleCoinMetaManager); }

  bool ShouldRun() override { return _doubleCoinMetaManager->ShouldShowActivationScenario(); }
  std::int32_t GetPriority() override { return 3; }

 protected:
  void OnRun() override {
    _doubleCoinMetaManager->StartActivationScenario();
  }

 private:
  DoubleCoinMetaManager* _doubleCoinMetaManager = nullptr;
};

}  // namespace tilvane::meta
