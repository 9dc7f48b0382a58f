// Grants the step rewards that the ended season pass still owes the player, with its finish popup; it may run
// each time rewards are owed and its finish popup is not already due.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class SeasonPassFinishRewardsActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_seasonPassManager); }

  bool ShouldRun() override { return _seasonPassManager->HasFinishedEventRewards() && !_seasonPassManager->ShouldShowFinishPopup(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return 10; }

 protected:
  void OnRun() override {
    _seasonPassManager->GrantFinishedEventRewards(true);
  }

 private:
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
};

}  // namespace tilvane::meta
