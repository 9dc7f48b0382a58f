// Shows the next story scenario that a live event queued, at the priority the scenario asks.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/LiveEventScenariosManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class LiveEventScenarioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_liveEventScenariosManager); }

  bool ShouldRun() override { return _liveEventScenariosManager->HasScenarioToShow(); }
  bool ShouldRunMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return _liveEventScenariosManager->GetNextScenarioPriority(); }

 protected:
  void OnRun() override {
    _liveEventScenariosManager->ShowNextScenario();
  }

 private:
  live_events::LiveEventScenariosManager* _liveEventScenariosManager = nullptr;
};

}  // namespace tilvane::meta
