/*
 * Asks the backend for the player's cohort once connected, and hands the answer or the failure to
 * the base class's handlers.
 */
#include "server/BackendCohortAdapter.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "server/BackendRequestSender.h"
#include "server/ServerConstants.h"
#include "server/ServerData.h"
#include "storage/RecordJson.h"

namespace tilvane::server {

void BackendCohortAdapter::Inject(di::Injector& in) {
  // The base class fills its own dependencies first; this class adds only what the request needs.
  CohortAdapter::Inject(in);
  in(_backendRequestSender)(_serverData)(_buildConfigs);
}

void BackendCohortAdapter::FetchCohort() {
  // `self` is a parameter, not a capture: parameters are copied into the coroutine's frame, while
  // captures would die with the temporary lambda at the first suspension.
  [](BackendCohortAdapter* self) -> async::Task<> {
    co_await self->_serverData->WaitToConnect();
    CohortPayloadDTO payload;
    payload.version = self->_buildConfigs->versionCode;
    auto send = self->_backendRequestSender->ImplicitPayloadSend(
        payload, ServerConstants::CohortRequestRpcId,
        [self](ErrorCode) { self->OnFetchUserCohortFail(); },
        [self](backend::RpcResult reply) {
          if (auto response = storage::FromJsonText<CohortResponseDTO>(reply.Payload))
            self->OnFetchUserCohortSuccess(response->cohort);
        });
    co_await std::move(send);
  }(this)
                                                         .Forget();
}

}  // namespace tilvane::server
