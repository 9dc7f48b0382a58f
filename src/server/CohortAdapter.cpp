/*
 * Passes a fetched cohort straight to the injected cohort manager, so Inject must come before a
 * success is reported.
 */
#include "server/CohortAdapter.h"

#include "platform/di/Injector.h"
#include "server/CohortManager.h"

namespace tilvane::server {

void CohortAdapter::Inject(di::Injector& in) { in(_cohortManager); }

void CohortAdapter::OnFetchUserCohortSuccess(const std::string& cohort) { _cohortManager->OnServerCohortReceived(cohort); }

}  // namespace tilvane::server
