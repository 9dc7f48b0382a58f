// Plays the season pass's activation scenario, which runs as a task of the map.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class SeasonPassActivationScenarioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_seasonPassMetaManager); }

  bool ShouldRun() override { return _seasonPassMetaManager->ShouldShowActivationScenario(); }
  std::int32_t GetPriority() override { return 4; }

 protected:
  void OnRun() override {
    _seasonPassMetaManager->StartActivationScenario();
  }

 private:
  SeasonPassMetaManager* _seasonPassMetaManager = nullptr;
};

}  // namespace tilvane::meta
