/*
 * Builds an event's modules once from its configuration and then puts the event's gates and state
 * changes to them in list order. Module texts go through the concrete event's dictionary, which is
 * read anew for each access.
 */
#include "live_events/framework/ModularLiveEvent.h"

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "platform/core/Log.h"

namespace tilvane::live_events {

ModularLiveEvent::~ModularLiveEvent() = default;

void ModularLiveEvent::Initialize() {
  if (!_modulesMade) {
    // Set before the modules are made, so a repeated or nested call makes no second set and only
    // runs the timer.
    _modulesMade = true;
    MakeModules();
    OnModulesListUpdated();
  }
  // Runs last because an event without modules passes all four gates.
  UpdateTimer();
}

void ModularLiveEvent::Dispose() {
  for (auto& module : _modules) module->Dispose();
}

void ModularLiveEvent::MakeModules() {
  const app::LiveEventModulesConfig* configs = GetModuleConfigs();
  if (!configs || !_moduleFactory) return;
  const auto slots = configs->GetModuleConfigs();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const app::LiveEventModuleConfig* config = slots[i];
    if (!config || !config->isEnabled) continue;
    // Slots are matched by index: the configuration's list must keep the order of the factory's
    // Slots and be no longer.
    const std::string_view slot = LiveEventModuleFactory::Slots[i];
    if (!_moduleFactory->IsRegistered(slot)) {
      core::Log::Warning(std::string("[ModularLiveEvent]: no module is made for ") + std::string(slot));
      continue;
    }
    AddModule(_moduleFactory->Create(slot), *config);
  }
}

void ModularLiveEvent::AddModule(std::unique_ptr<LiveEventModule> module, const app::LiveEventModuleConfig& config) {
  LiveEventModule& added = *module;
  // The module joins the list before its Initialize, so GetModule already finds it there. `added`
  // refers to the module itself, not the list entry, and survives the list's growth.
  _modules.push_back(std::move(module));
  added.Initialize(*this, config);
}

bool ModularLiveEvent::IsPreActiveAllowed() {
  for (auto& module : _modules)
    if (!module->IsPreActiveAllowed()) return false;
  return true;
}

bool ModularLiveEvent::IsReadyToActivateAllowed() {
  for (auto& module : _modules)
    if (!module->IsReadyToActivateAllowed()) return false;
  return true;
}

bool ModularLiveEvent::CanActivate() {
  for (auto& module : _modules)
    if (!module->CanActivate()) return false;
  return true;
}

bool ModularLiveEvent::IsPostActiveAllowed() {
  for (auto& module : _modules)
    if (!module->IsPostActiveAllowed()) return false;
  return true;
}

void ModularLiveEvent::OnStateChange(EventState state) {
  // Entering any state other than Active or PostActive is reported with false.
  const bool isNew = IsEnteringState() && (state == EventState::Active || state == EventState::PostActive);
  for (auto& module : _modules) module->OnStateChange(state, isNew);
}

std::string ModularLiveEvent::GetModuleData(std::string_view moduleType, std::string defaultValue) {
  const ModuleData data = ReadModuleData();
  const auto found = data.find(std::string(moduleType));
  // A stored empty text counts as found and is returned in place of the default.
  return found == data.end() ? std::move(defaultValue) : found->second;
}

void ModularLiveEvent::SetModuleData(std::string_view moduleType, std::string text) {
  // The whole dictionary is read and written back, which keeps the other modules' texts.
  ModuleData data = ReadModuleData();
  data[std::string(moduleType)] = std::move(text);
  WriteModuleData(data);
}

}  // namespace tilvane::live_events
