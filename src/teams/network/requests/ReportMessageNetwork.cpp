/*
 * Reports a chat message and answers with the id that was passed in, since the reply's content is
 * not read. The callbacks and that id wait in members until the answer comes.
 */
#include "teams/network/requests/ReportMessageNetwork.h"

namespace tilvane::teams {

async::Task<> ReportMessageNetwork::ReportMessage(std::string channelId, std::string messageId,
                                                  std::function<void(std::string)> success,
                                                  std::function<void(ReportMessageErrorResponse)> failure) {
  _onSuccess = std::move(success);
  _onFailure = std::move(failure);
  // Copied before messageId is moved into the payload below; after the move its content could no
  // longer be relied on.
  _tempId = messageId;
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      ReportMessageDTO{std::move(channelId), std::move(messageId)}, TeamRPCIDs::ReportMessageRPCID,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(ToErrorValue<ReportMessageErrorResponse>(code));
      }),
      Guarded([this](backend::RpcResult) {
        if (_onSuccess) _onSuccess(_tempId);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
