/*
 * Asks the server for one random team and passes it on only after its texts have been filtered.
 * The reply goes through OnSuccess and a refusal through OnFailure; both use the callbacks stored
 * by the latest GetRandomTeam call.
 */
#include "teams/network/requests/RandomJoinTeamNetwork.h"

#include <string>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {

const char* ToString(RandomTeamErrorResponse value) {
  switch (value) {
    case RandomTeamErrorResponse::None: return "None";
    case RandomTeamErrorResponse::NoTeamFound: return "NoTeamFound";
    case RandomTeamErrorResponse::GeneralError: return "GeneralError";
  }
  // Reached only by a value outside the named members, for instance one cast from a number.
  return "GeneralError";
}

void RandomJoinTeamNetwork::Inject(di::Injector& in) {
  InjectBase(in);
  in(_badWordsFilterManager);
}

async::Task<> RandomJoinTeamNetwork::GetRandomTeam(std::function<void(Team)> onSuccess, std::function<void()> onFailure) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  co_await _nakamaRequestSender->ExplicitRequest(TeamRPCIDs::RandomTeamRPCID,
                                                 Guarded([this](ErrorCode code) { OnFailure(code); }),
                                                 Guarded([this](backend::RpcResult reply) { OnSuccess(reply); }),
                                                 ScreenStart(), ScreenFinish());
}

void RandomJoinTeamNetwork::OnSuccess(const backend::RpcResult& reply) {
  auto response = ReadReply<GetRandomTeamDTO>(TeamRPCIDs::RandomTeamRPCID, reply.Payload);
  // Reading the reply is not enough, since the field is checked separately: a payload of
  // {"Team":null} counts as having no team. The log line is written only when the reply itself
  // could be read.
  if (!response || !HasField(reply.Payload, "Team")) {
    if (response) app::LogHelper::WriteError("[RandomJoinTeamNetwork]: the reply of \"get random team\" has no team");
    if (_onFailure) _onFailure();
    return;
  }
  // The team is filtered in place, so this has to happen before it is moved into the callback.
  _badWordsFilterManager->GetFilteredTeam(response->Team);
  if (_onSuccess) _onSuccess(std::move(response->Team));
}

void RandomJoinTeamNetwork::OnFailure(const ErrorCode& code) {
  app::LogHelper::WriteLog(std::string("Random Team Search error code: ") +
                           ToString(ToErrorValue<RandomTeamErrorResponse>(code)));
  if (_onFailure) _onFailure();
}

}  // namespace tilvane::teams
