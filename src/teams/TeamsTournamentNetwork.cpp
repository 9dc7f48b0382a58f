/*
 * Sends the join, fetch and score requests and routes each answer to the callbacks kept for its
 * kind. A call stores its callbacks, starts the send with handlers that read them back from the
 * members, and returns a task that is already complete, so the outcome comes through the callbacks
 * alone. Failure codes are converted to the call's own error type, and only the fetch reads the
 * body of its reply. Handlers and loading hooks that capture this are wrapped in Guarded.
 */
#include "teams/TeamsTournamentNetwork.h"

#include "platform/di/Injector.h"
#include "teams/state/ITeamLoadingOverlay.h"

namespace tilvane::teams {

// The sender is bound as required, since all three calls use it without a test; the overlay is
// tested before each use.
void TeamsTournamentNetwork::Inject(di::Injector& in) {
  // Application scope: the panel's loading pair is not there, the overlay is.
  in(_nakamaRequestSender).Optional(_loadingOverlay);
}

void TeamsTournamentNetwork::StartLoading() {
  if (_loadingOverlay) _loadingOverlay->StartLoading(false, false, 0.0f, false, false);
}

void TeamsTournamentNetwork::StopLoading() {
  if (_loadingOverlay) _loadingOverlay->FinishLoading(false);
}

// A quiet call gets an empty hook. Otherwise the overlay is not touched here but when the returned
// hook is run.
TeamRequest::Loading TeamsTournamentNetwork::LoadingStart(bool showLoading) {
  if (!showLoading) return {};
  return Guarded([this] { StartLoading(); });
}

TeamRequest::Loading TeamsTournamentNetwork::LoadingStop(bool showLoading) {
  if (!showLoading) return {};
  return Guarded([this] { StopLoading(); });
}

async::Task<> TeamsTournamentNetwork::JoinTeamToTournament(
    std::function<void()> onSuccess, std::function<void(JoinTeamsTournamentErrorResponse)> onFailure,
    bool showLoading, FetchTeamsTournamentDataPayloadDTO payload) {
  // Stored before the send because the handlers read the members when they run; an answer that
  // came at once would otherwise meet the callbacks of the previous call.
  _onJoinSuccess = std::move(onSuccess);
  _onJoinFail = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      payload, TeamRPCIDs::JoinTeamsTournament, Guarded([this](ErrorCode code) {
        if (_onJoinFail) _onJoinFail(ToErrorValue<JoinTeamsTournamentErrorResponse>(code));
      }),
      Guarded([this](const backend::RpcResult&) {
        if (_onJoinSuccess) _onJoinSuccess();
      }),
      LoadingStart(showLoading), LoadingStop(showLoading)));
  // Waiting on this task does not wait for the server. The manager's refresh therefore waits on
  // its own completion source, which the callbacks fill.
  return async::CompletedTask();
}

async::Task<> TeamsTournamentNetwork::FetchTeamsTournamentData(
    std::function<void(FetchTeamsTournamentDataResponseDTO)> onSuccess,
    std::function<void(FetchTeamTournamentPlayersErrorResponse)> onFailure, bool showLoading,
    FetchTeamsTournamentDataPayloadDTO payload) {
  _onFetchTeamsTournamentSuccess = std::move(onSuccess);
  _onFetchTeamsTournamentFailure = std::move(onFailure);
  async::Forget(_nakamaRequestSender->ExplicitPayloadSend(
      payload, TeamRPCIDs::FetchTeamsTournamentData, Guarded([this](ErrorCode code) {
        if (_onFetchTeamsTournamentFailure)
          _onFetchTeamsTournamentFailure(ToErrorValue<FetchTeamTournamentPlayersErrorResponse>(code));
      }),
      Guarded([this](const backend::RpcResult& reply) {
        // A delivered reply is not yet a success: its body must also be readable. If it is not,
        // the failure callback runs in place of the success one, so the waiting refresh still gets
        // an answer.
        auto response = ReadReply<FetchTeamsTournamentDataResponseDTO>(TeamRPCIDs::FetchTeamsTournamentData,
                                                                       reply.Payload);
        if (!response) {
          if (_onFetchTeamsTournamentFailure)
            _onFetchTeamsTournamentFailure(FetchTeamTournamentPlayersErrorResponse::GeneralError);
          return;
        }
        if (_onFetchTeamsTournamentSuccess) _onFetchTeamsTournamentSuccess(std::move(*response));
      }),
      LoadingStart(showLoading), LoadingStop(showLoading)));
  return async::CompletedTask();
}

async::Task<> TeamsTournamentNetwork::SubmitTeamsTournamentScore(
    int score, int liveopsNumber, std::function<void()> onSuccess,
    std::function<void(SubmitTeamsTournamentErrorResponse)> onFailure) {
  // These two are separate from the join and fetch pairs, so a submit does not disturb the
  // callbacks of the other kinds.
  _onSubmitScoreSuccess = std::move(onSuccess);
  _onSubmitScoreFailure = std::move(onFailure);
  SubmitTeamsTournamentScoreDTO dto;
  dto.score = score;
  dto.number = liveopsNumber;
  async::Forget(_nakamaRequestSender->ImplicitPayloadSend(
      dto, TeamRPCIDs::SubmitTeamTournamentScore, Guarded([this](ErrorCode code) {
        if (_onSubmitScoreFailure) _onSubmitScoreFailure(ToErrorValue<SubmitTeamsTournamentErrorResponse>(code));
      }),
      Guarded([this](const backend::RpcResult&) {
        // The reply's content is not looked at; its arrival is enough. On this signal the manager
        // takes the sent crowns off its cache.
        if (_onSubmitScoreSuccess) _onSubmitScoreSuccess();
      })));
  return async::CompletedTask();
}

}  // namespace tilvane::teams
