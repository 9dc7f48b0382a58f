/*
 * Finds cohort names in the remote configuration and passes them to the base class through
 * OnFetchUserCohortSuccess. FetchCohort either reads at once or waits for an update, and both ways
 * end in ReadConfig.
 */
#include "server/GACohortAdapter.h"

#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/CohortValidationConfigs.h"
#include "server/IAnalyticsRemoteConfig.h"

namespace tilvane::server {

void GACohortAdapter::Inject(di::Injector& in) {
  CohortAdapter::Inject(in);
  in(_remoteConfig)(_configs);
}

void GACohortAdapter::FetchCohort() {
  if (_remoteConfig->IsReady()) {
    ReadConfig();
    return;
  }
  // Zero means no handler has been added; a repeated call while waiting must not add a second one.
  if (_subscription != 0) return;
  _subscription = _remoteConfig->OnRemoteConfigsUpdated.Add([this] {
    _remoteConfig->OnRemoteConfigsUpdated.Remove(_subscription);
    ReadConfig();
  });
}

void GACohortAdapter::ReadConfig() {
  const std::string text = _remoteConfig->GetRemoteConfigsContentAsJson();
  if (text.empty()) return;
  const auto config = json::Parse(text);
  if (!config || !config->is_object()) return;
  for (const auto& [key, value] : config->items()) {
    if (!value.is_string()) continue;
    std::string lower = key;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Only the key is lowered, so the prefix itself must be lower case: "Cohort_A" matches
    // "cohort_" but would never match "Cohort_".
    if (lower.starts_with(_configs->prefix)) OnFetchUserCohortSuccess(value.get<std::string>());
  }
}

}  // namespace tilvane::server
