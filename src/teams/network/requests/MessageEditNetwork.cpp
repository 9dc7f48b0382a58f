/*
 * Sends one chat edit to the server and turns the answer into either the success or the failure
 * callback. The callbacks are kept in members because the reply may arrive after the call has
 * returned.
 */
#include "teams/network/requests/MessageEditNetwork.h"

#include "app/services/LogHelper.h"
#include "teams/network/TeamPayloads.h"

namespace tilvane::teams {

// The returned task is already complete and tells nothing about the edit, so a caller has to wait
// for one of the callbacks.
async::Task<> MessageEditNetwork::EditChatMessage(std::function<void(ChatMessage)> onSuccess,
                                                  std::function<void(ErrorCode)> onFailure, std::string messageId,
                                                  std::string channelId, std::string teamId, std::string senderId,
                                                  ChatMessage chatMessage) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      EditChatMessageDTO{std::move(chatMessage), std::move(messageId), std::move(channelId), std::move(teamId),
                         std::move(senderId)},
      TeamRPCIDs::EditChatMessageRPCID,
      Guarded([this](ErrorCode code) {
        if (_onFailure) _onFailure(code);
      }),
      Guarded([this](backend::RpcResult reply) {
        app::LogHelper::WriteLog("[MessageEditNetwork]: edit chat: " + reply.Payload);
        auto response = ReadReply<EditChatMessageResponseDTO>(TeamRPCIDs::EditChatMessageRPCID, reply.Payload);
        // An unreadable reply ends here with the code "0", so the content is read only from a
        // reply that was parsed.
        if (!response) {
          if (_onFailure) _onFailure(ErrorCode{"0"});
          return;
        }
        if (_onSuccess) _onSuccess(response->message.content);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
