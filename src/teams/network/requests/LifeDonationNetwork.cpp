/*
 * Carries three calls about hearts in the team chat: asking for one, donating one and reporting a
 * request as expired. They share one pattern: store the callbacks, send, log the raw reply, parse
 * it, then call one of the two callbacks. Each call has its own pair of fields, so different calls
 * can overlap, while repeating the same call replaces its pair. The returned tasks are complete at
 * once and say nothing about the outcome.
 */
#include "teams/network/requests/LifeDonationNetwork.h"

#include "app/services/LogHelper.h"

namespace tilvane::teams {

namespace {
// The code a reply that could not be read is reported with, as a call that failed outright.
ErrorCode Unreadable() { return ErrorCode{"0"}; }
}  // namespace

async::Task<> LifeDonationNetwork::SendLifeRequest(std::function<void(SendLifeRequestResponseDTO)> onSuccess,
                                                   std::function<void(ErrorCode)> onFailure) {
  _onSendLifeRequestSuccess = std::move(onSuccess);
  _onSendLifeRequestFail = std::move(onFailure);
  // This request has no payload, unlike the other two, which name a message and its sender.
  async::Forget(_nakamaRequestSender->ExplicitRequest(
      TeamRPCIDs::SendLifeHelpMessageRequest,
      Guarded([this](ErrorCode code) {
        if (_onSendLifeRequestFail) _onSendLifeRequestFail(code);
      }),
      Guarded([this](backend::RpcResult reply) {
        // Logged before parsing, so a payload that cannot be read still shows up in the log.
        app::LogHelper::WriteLog("[LifeDonationNetwork]: request heart: " + reply.Payload);
        auto response = ReadReply<SendLifeRequestResponseDTO>(TeamRPCIDs::SendLifeHelpMessageRequest, reply.Payload);
        if (!response) {
          // The caller sees the same code "0" as for a call that failed outright, so it cannot
          // tell the two apart by the code.
          if (_onSendLifeRequestFail) _onSendLifeRequestFail(Unreadable());
          return;
        }
        if (_onSendLifeRequestSuccess) _onSendLifeRequestSuccess(*response);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

async::Task<> LifeDonationNetwork::DonateLife(std::string messageId, std::string senderId,
                                              std::function<void(DonateLifeResponseDTO)> onSuccess,
                                              std::function<void(ErrorCode)> onFailure) {
  _onDonateLifeSuccess = std::move(onSuccess);
  _onDonateLifeFailed = std::move(onFailure);
  // Both ids are moved into the request, so they must not be used after this statement.
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      DonateLifeDTO{std::move(messageId), std::move(senderId)}, TeamRPCIDs::DonateLife,
      Guarded([this](ErrorCode code) {
        if (_onDonateLifeFailed) _onDonateLifeFailed(code);
      }),
      Guarded([this](backend::RpcResult reply) {
        app::LogHelper::WriteLog("[LifeDonationNetwork]: donate heart: " + reply.Payload);
        auto response = ReadReply<DonateLifeResponseDTO>(TeamRPCIDs::DonateLife, reply.Payload);
        if (!response) {
          // The donation reply failed to parse, so the caller gets the failure callback although
          // the server did answer; this does not prove that the donation was refused.
          if (_onDonateLifeFailed) _onDonateLifeFailed(Unreadable());
          return;
        }
        if (_onDonateLifeSuccess) _onDonateLifeSuccess(*response);
      }),
      PopupStart(), PopupFinish()));
  return async::CompletedTask();
}

async::Task<> LifeDonationNetwork::DonateRequestExpired(
    std::string messageId, std::string senderId, std::function<void(LifeRequestExpiredResponseDTO)> onSuccess,
    std::function<void(ErrorCode)> onFailure) {
  _onLifeRequestExpiredSuccess = std::move(onSuccess);
  _onLifeRequestExpiredFailed = std::move(onFailure);
  // Sent implicitly and without a loading pair, unlike the two calls above, so the player sees no
  // loading mark from here.
  async::Forget(_nakamaRequestSender->ImplicitPayloadSend(
      LifeRequestExpiredDTO{std::move(messageId), std::move(senderId)}, TeamRPCIDs::LifeRequestExpired,
      Guarded([this](ErrorCode code) {
        if (_onLifeRequestExpiredFailed) _onLifeRequestExpiredFailed(code);
      }),
      Guarded([this](backend::RpcResult reply) {
        app::LogHelper::WriteLog("[LifeDonationNetwork]: expire heart request: " + reply.Payload);
        auto response = ReadReply<LifeRequestExpiredResponseDTO>(TeamRPCIDs::LifeRequestExpired, reply.Payload);
        if (!response) {
          // Even for this silent call an unreadable reply is reported, so a caller that passed
          // onFailure hears of it.
          if (_onLifeRequestExpiredFailed) _onLifeRequestExpiredFailed(Unreadable());
          return;
        }
        if (_onLifeRequestExpiredSuccess) _onLifeRequestExpiredSuccess(*response);
      })));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
