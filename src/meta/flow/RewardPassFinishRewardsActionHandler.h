// Grants the step rewards that the ended reward pass still owes the player, with its finish popup; it may run
// each time rewards are owed and its finish popup is not already due.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class RewardPassFinishRewardsActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_rewardPassManager); }

  bool ShouldRun() override { return _rewardPassManager->HasFinishedEventRewards() && !_rewardPassManager->ShouldShowFinishPopup(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return 10; }

 protected:
  void OnRun() override {
    _rewardPassManager->GrantFinishedEventRewards(true);
  }

 private:
  live_events::RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::meta
