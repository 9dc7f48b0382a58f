// A second-generation live event made of modules. Initialize makes the modules whose configuration is
// enabled (through LiveEventModuleFactory), calls OnModulesListUpdated, then runs the timer. Each gate holds
// only when every module allows; each state change is passed to every module.
//
// Module data: one text per module type, kept under the type's fixed name in a string-to-string dictionary
// that the concrete event stores (ReadModuleData / WriteModuleData). Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "live_events/framework/LiveEvent.h"
#include "live_events/framework/LiveEventModule.h"

namespace tilvane::app {
struct LiveEventModulesConfig;
}

namespace tilvane::live_events {

class LiveEventModuleFactory;

class ModularLiveEvent : public LiveEvent {
 public:
  using ModuleData = std::map<std::string, std::string>;

  explicit ModularLiveEvent(LiveEventModuleFactory* moduleFactory = nullptr) : _moduleFactory(moduleFactory) {}
  ~ModularLiveEvent() override;

  void Initialize() override;
  void Dispose() override;

  virtual const app::LiveEventModulesConfig* GetModuleConfigs() = 0;
  virtual ModuleData ReadModuleData() = 0;
  virtual void WriteModuleData(const ModuleData& data) = 0;
  virtual void OnModulesListUpdated() {}
  virtual void OnModuleActionStart(LiveEventModule& module) { (void)module; }
  virtual void OnModuleActionDone(LiveEventModule& module) { (void)module; }

  bool IsPreActiveAllowed() override;
  bool IsReadyToActivateAllowed() override;
  bool CanActivate() override;
  bool IsPostActiveAllowed() override;
  void OnStateChange(EventState state) override;

  template <class TModule>
  TModule* GetModule() const {
    for (const auto& module : _modules)
      if (auto* typed = dynamic_cast<TModule*>(module.get())) return typed;
    return nullptr;
  }
  const std::vector<std::unique_ptr<LiveEventModule>>& Modules() const { return _modules; }
  std::string GetModuleData(std::string_view moduleType, std::string defaultValue = {});
  void SetModuleData(std::string_view moduleType, std::string text);

  void SetModuleFactory(LiveEventModuleFactory* factory) { _moduleFactory = factory; }
  // Adds a module made elsewhere (tests, or an event with a module of its own).
  void AddModule(std::unique_ptr<LiveEventModule> module, const app::LiveEventModuleConfig& config);

 private:
  void MakeModules();

  LiveEventModuleFactory* _moduleFactory = nullptr;
  std::vector<std::unique_ptr<LiveEventModule>> _modules;
  bool _modulesMade = false;
};

}  // namespace tilvane::live_events
