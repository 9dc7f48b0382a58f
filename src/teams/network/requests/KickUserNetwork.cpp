/*
 * Sends the kick request and reports through the stored callbacks, while the returned task is
 * complete at once.
 */
#include "teams/network/requests/KickUserNetwork.h"

namespace tilvane::teams {

async::Task<> KickUserNetwork::KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                                        std::string userId) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      KickUserDTO{std::move(userId)}, TeamRPCIDs::KickUserRequest,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(code);
      }),
      Guarded([this](backend::RpcResult) {
        // The reply's content is not read, so whatever its payload, an accepted call counts as
        // success.
        if (_onSuccess) _onSuccess();
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
