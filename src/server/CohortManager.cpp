/*
 * Settles which cohort string is in force and keeps it in NetworkData beside two flags: a test
 * cohort was received, and no sync is outstanding. Initialize first makes sure a local cohort
 * exists, then either asks the adapter for a test cohort or resends one still marked unsynced. An
 * arriving cohort is checked against the experiment list, stored and then synced. Reading can also
 * write, because GetCohort runs OfflineCheck before it returns.
 */
#include "server/CohortManager.h"

#include <algorithm>

#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "server/BackendRequestSender.h"
#include "server/CohortAdapter.h"
#include "server/CohortValidationConfigs.h"
#include "server/ServerConstants.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RecordJson.h"

namespace tilvane::server {

void CohortManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_buildConfigs)(_backendRequestSender)(_serverData)(_cohortAdapter)(_configs);
}

bool CohortManager::IsDevMarket() const { return _buildConfigs->market == app::Market::Dev; }

void CohortManager::Initialize() {
  OfflineCheck();
  if (CanChangeCohort()) {
    _cohortAdapter->FetchCohort();
  } else if (!_playerPrefsManager->NetworkData->IsCohortSyncWithServer()) {
    SyncCohortWithServer();
  }
}

// At level 2 with no test cohort, each call sets the default again; at level 3 with a stored
// cohort, the first call only raises the flag and later calls return at once.
void CohortManager::OfflineCheck() {
  if (_isCohortSet && !CanChangeCohort() && !IsCurrentCohortNull()) return;
  _isCohortSet = true;
  // The first check of a run must not undo a test cohort that was received in an earlier run.
  if (IsCurrentCohortNull() || CanChangeCohort()) SetCohort(_buildConfigs->defaultCohort);
}

std::string CohortManager::GetCohort() {
  OfflineCheck();
  const storage::NetworkData& data = *_playerPrefsManager->NetworkData;
  return IsDevMarket() ? data.DevCohort() : data.Cohort();
}

void CohortManager::SetCohort(const std::string& cohort) {
  storage::NetworkData& data = *_playerPrefsManager->NetworkData;
  if (IsDevMarket()) {
    // An unchanged value returns before the event, so the default that OfflineCheck sets
    // repeatedly does not invoke OnCohortSet on each read.
    if (data.DevCohort() == cohort) return;
    data.SetDevCohort(cohort);
  } else {
    if (data.Cohort() == cohort) return;
    data.SetCohort(cohort);
  }
  OnCohortSet.Invoke();
}

bool CohortManager::CanChangeCohort() const {
  return _playerPrefsManager->CoreGameData->CurrentLevel() <= 2 &&
         !_playerPrefsManager->NetworkData->IsServerCohortReceived();
}

bool CohortManager::IsCurrentCohortNull() const {
  const storage::NetworkData& data = *_playerPrefsManager->NetworkData;
  return (IsDevMarket() ? data.DevCohort() : data.Cohort()).empty();
}

bool CohortManager::ValidateCohortWithAbTestCohorts(const std::string& cohort) const {
  return std::any_of(_configs->abTestExperiment.begin(), _configs->abTestExperiment.end(), [&](const auto& experiment) {
    return std::find(experiment.cohorts.begin(), experiment.cohorts.end(), cohort) != experiment.cohorts.end();
  });
}

void CohortManager::OnServerCohortReceived(const std::string& cohort) {
  if (!ValidateCohortWithAbTestCohorts(cohort)) return;
  // The flag must be set before SetCohort. A listener of OnCohortSet that calls GetCohort would
  // otherwise run OfflineCheck while CanChangeCohort may still be true, and the default would
  // replace the new cohort.
  _playerPrefsManager->NetworkData->SetIsServerCohortReceived(true);
  SetCohort(cohort);
  if (_cohortAdapter->ShouldSyncWithBackendServer()) {
    SyncCohortWithServer();
  } else {
    _playerPrefsManager->NetworkData->SetIsCohortSyncWithServer(true);
  }
}

void CohortManager::SyncCohortWithServer() {
  // The manager is a parameter, not a capture: the lambda object dies at the end of this
  // statement, while parameters are copied into the coroutine's frame and survive its suspensions.
  [](CohortManager* self) -> async::Task<> {
    co_await self->_serverData->WaitToConnect();
    storage::NetworkData* data = self->_playerPrefsManager->NetworkData;
    CohortSyncDTO dto;
    // Read after the wait, so a cohort that changed before the connection came up is sent with its
    // latest value.
    dto.cohort = self->GetCohort();
    auto sync = self->SyncUserCohort(std::move(dto), [data] { data->SetIsCohortSyncWithServer(true); }, {});
    co_await std::move(sync);
  }(this)
                                                   .Forget();
}

async::Task<> CohortManager::SyncUserCohort(CohortSyncDTO dto, std::function<void()> onSuccess,
                                            std::function<void()> onFail) {
  auto send = _backendRequestSender->ImplicitPayloadSend(
      dto, ServerConstants::CohortSyncRpcId,
      [onFail](ErrorCode) {
        // SyncCohortWithServer passes an empty onFail, and calling an empty std::function throws.
        if (onFail) onFail();
      },
      [onSuccess](backend::RpcResult reply) {
        (void)storage::FromJsonText<CohortSyncResponseDTO>(reply.Payload);
        if (onSuccess) onSuccess();
      });
  co_await std::move(send);
}

}  // namespace tilvane::server
