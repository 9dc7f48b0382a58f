// Plays the reward pass's activation scenario, which runs as a task of the map.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class RewardPassActivationScenraioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_rewardPassMetaManager); }

  bool ShouldRun() override { return _rewardPassMetaManager->ShouldShowActivationScenario(); }
  std::int32_t GetPriority() override { return 4; }

 protected:
  void OnRun() override {
    _rewardPassMetaManager->StartActivationScenario();
  }

 private:
  RewardPassMetaManager* _rewardPassMetaManager = nullptr;
};

}  // namespace tilvane::meta
