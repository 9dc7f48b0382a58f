/*
 * Sends the accept or deny call and turns the reply into the caller's callbacks. Both methods
 * return a completed task at once; the outcome comes through the callbacks alone. Accept and deny
 * keep separate callback fields, so one does not overwrite the other's, while a second call of the
 * same kind replaces the first one's.
 */
#include "teams/network/requests/JoinRequestNetwork.h"

namespace tilvane::teams {

async::Task<> JoinRequestNetwork::AcceptJoinRequest(
    std::string userId, std::string messageId, std::function<void(std::string)> success,
    std::function<void(AcceptJoinRequestErrorResponse, std::string)> failure) {
  _onAcceptSuccess = std::move(success);
  _onAcceptFailure = std::move(failure);
  // Copied before messageId is moved into the request below; moving first would leave nothing
  // reliable to report on failure.
  _messageIdForFail = messageId;
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      JoinRequestDTO{std::move(userId), std::move(messageId)}, TeamRPCIDs::AcceptJoinRequest,
      Guarded([this](ErrorCode code) {
        if (_onAcceptFailure) _onAcceptFailure(ToErrorValue<AcceptJoinRequestErrorResponse>(code), _messageIdForFail);
      }),
      Guarded([this](backend::RpcResult reply) {
        auto response = ReadReply<JoinRequestResponseDTO>(TeamRPCIDs::AcceptJoinRequest, reply.Payload);
        if (!response) {
          // The id comes from the call because there is no parsed reply to take it from. If
          // accepting message "m1" gets an unreadable reply, failure receives GeneralError and
          // "m1".
          if (_onAcceptFailure) _onAcceptFailure(AcceptJoinRequestErrorResponse::GeneralError, _messageIdForFail);
          return;
        }
        if (_onAcceptSuccess) _onAcceptSuccess(response->messageId);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

async::Task<> JoinRequestNetwork::DenyJoinRequest(std::string userId, std::string messageId,
                                                  std::function<void(std::string)> success,
                                                  std::function<void(DenyJoinRequestErrorResponse)> failure) {
  _onDenySuccess = std::move(success);
  _onDenyFailure = std::move(failure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      JoinRequestDTO{std::move(userId), std::move(messageId)}, TeamRPCIDs::DenyJoinRequest,
      Guarded([this](ErrorCode code) {
        if (_onDenyFailure) _onDenyFailure(ToErrorValue<DenyJoinRequestErrorResponse>(code));
      }),
      Guarded([this](backend::RpcResult reply) {
        auto response = ReadReply<JoinRequestResponseDTO>(TeamRPCIDs::DenyJoinRequest, reply.Payload);
        if (!response) {
          // The deny callback takes no message id, so none is kept for it.
          if (_onDenyFailure) _onDenyFailure(DenyJoinRequestErrorResponse::GeneralError);
          return;
        }
        if (_onDenySuccess) _onDenySuccess(response->messageId);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
