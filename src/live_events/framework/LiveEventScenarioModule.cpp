/*
 * Queues the scenario of the event's state unless its task number is in the saved list, and
 * otherwise withdraws the event's scenario. The list lives in the event's module data:
 * LastShownScenarioTaskNumbers reads it and MarkShown extends it. A task is recorded in the end
 * callback, not at the start, so one that never reaches its end can be offered again.
 */
#include "live_events/framework/LiveEventScenarioModule.h"

#include <algorithm>

#include "live_events/framework/ModularLiveEvent.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::live_events {

namespace {
// Changing this key would make existing saved lists fail the lookup and be reset, so finished
// scenarios could be offered again.
constexpr const char* ShownKey = "lastShownScenarioTaskNumbers";
}

const std::optional<LiveEventScenarioData>& LiveEventScenarioModule::ScenarioFor(EventState state) const {
  static const std::optional<LiveEventScenarioData> none;
  switch (state) {
    case EventState::PreActive: return _config.preActiveScenario;
    case EventState::ReadyToActivate: return _config.readyToActivateScenario;
    case EventState::Active: return _config.activeScenario;
    case EventState::PostActive: return _config.postActiveScenario;
    default: return none;
  }
}

std::vector<int> LiveEventScenarioModule::LastShownScenarioTaskNumbers() const {
  std::vector<int> shown;
  if (!LiveEventOwner()) return shown;
  const std::string text = LiveEventOwner()->GetModuleData(ModuleTypeName);
  if (text.empty()) return shown;
  const auto parsed = json::Parse(text);
  const json::Json* list = parsed && parsed->is_object() ? json::Find(*parsed, ShownKey) : nullptr;
  if (!list || !list->is_array()) {
    core::Log::Warning("[LiveEventScenarioModule]: the saved scenario data does not parse and is reset");
    LiveEventOwner()->SetModuleData(ModuleTypeName, "");
    return shown;
  }
  // Entries that are not integers are skipped: [4, "x", 7] yields 4 and 7.
  for (const auto& number : *list)
    if (number.is_number_integer()) shown.push_back(number.get<int>());
  return shown;
}

void LiveEventScenarioModule::MarkShown(int taskNumber) {
  if (!LiveEventOwner()) return;
  // Rereads the saved list so earlier tasks survive the write: with [4] saved, task 7 stores [4,
  // 7], and task 4 again writes nothing.
  std::vector<int> shown = LastShownScenarioTaskNumbers();
  if (std::find(shown.begin(), shown.end(), taskNumber) != shown.end()) return;
  shown.push_back(taskNumber);
  json::Json data = json::Json::object();
  data[ShownKey] = shown;
  LiveEventOwner()->SetModuleData(ModuleTypeName, json::Dump(data));
}

void LiveEventScenarioModule::Dispose() {
  if (_scenarios && LiveEventOwner()) _scenarios->RemoveScenario(*LiveEventOwner());
}

void LiveEventScenarioModule::OnStateChange(EventState state, bool isNew) {
  (void)isNew;
  ModularLiveEvent* owner = LiveEventOwner();
  if (!_scenarios || !owner) return;
  const auto& scenario = ScenarioFor(state);
  if (!scenario || (allowPredicate && !allowPredicate())) {
    _scenarios->RemoveScenario(*owner);
    return;
  }
  // Compares task numbers, not states, so two states sharing a number show only one scenario
  // between them once it has finished.
  const std::vector<int> shown = LastShownScenarioTaskNumbers();
  if (std::find(shown.begin(), shown.end(), scenario->taskNumber) != shown.end()) {
    _scenarios->RemoveScenario(*owner);
    return;
  }
  // Copied by value because scenario refers into _config, which SetConfig may replace before the
  // end callback runs.
  const int taskNumber = scenario->taskNumber;
  _scenarios->QueueScenario(
      *owner, *scenario, [this, owner] { owner->OnModuleActionStart(*this); },
      [this, owner, taskNumber] {
        // Saved before the owner is told, so a state change set off by that call already finds the
        // task listed.
        MarkShown(taskNumber);
        owner->OnModuleActionDone(*this);
      });
}

}  // namespace tilvane::live_events
