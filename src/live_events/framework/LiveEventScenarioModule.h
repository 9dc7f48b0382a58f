// Offers a second-generation event's scenario for its state through the application's scenario queue, once
// per scenario task: the tasks shown are saved in the module's data ({"lastShownScenarioTaskNumbers": [..]},
// reset when it does not parse). `allowPredicate` holds the scenario back while false. Showing it calls the
// event's OnModuleActionStart(module), and its end OnModuleActionDone(module).
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "live_events/framework/ILiveEventScenarios.h"
#include "live_events/framework/LiveEventModule.h"

namespace tilvane::live_events {

struct LiveEventScenarioModuleConfig {
  std::optional<LiveEventScenarioData> preActiveScenario;
  std::optional<LiveEventScenarioData> readyToActivateScenario;
  std::optional<LiveEventScenarioData> activeScenario;
  std::optional<LiveEventScenarioData> postActiveScenario;
};

class LiveEventScenarioModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventScenarioModule";

  explicit LiveEventScenarioModule(ILiveEventScenarios* scenarios, LiveEventScenarioModuleConfig config = {})
      : _scenarios(scenarios), _config(std::move(config)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  void SetConfig(LiveEventScenarioModuleConfig config) { _config = std::move(config); }

  void Dispose() override;
  void OnStateChange(EventState state, bool isNew) override;

  std::vector<int> LastShownScenarioTaskNumbers() const;

  std::function<bool()> allowPredicate;

 private:
  const std::optional<LiveEventScenarioData>& ScenarioFor(EventState state) const;
  void MarkShown(int taskNumber);

  ILiveEventScenarios* _scenarios;
  LiveEventScenarioModuleConfig _config;
};

}  // namespace tilvane::live_events
