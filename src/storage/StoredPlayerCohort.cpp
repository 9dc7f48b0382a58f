/*
 * Chooses between two stored cohorts by the build's market. Inject must run before GetCohort,
 * which dereferences both injected pointers.
 */
#include "storage/StoredPlayerCohort.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::storage {

void StoredPlayerCohort::Inject(di::Injector& in) { in(_playerPrefsManager)(_buildConfigs); }

std::string StoredPlayerCohort::GetCohort() {
  const storage::NetworkData& network = *_playerPrefsManager->NetworkData;
  const std::string& stored = _buildConfigs->market == app::Market::Dev ? network.DevCohort() : network.Cohort();
  // An empty text counts as no cohort: a Dev build with an empty DevCohort gets the default,
  // without trying Cohort.
  return stored.empty() ? _buildConfigs->defaultCohort : stored;
}

}  // namespace tilvane::storage
