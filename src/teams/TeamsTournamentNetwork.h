// The teams tournament's three server calls (application scope): "join team tournament" and "fetch team
// tournament" with an explicit payload send (the loading overlay, not forced and with its own time-out, shown
// before the call and hidden on every answer when `showLoading`), "submit score team tournament" silently.
// Each call returns as soon as the request has started; its answer reaches the callbacks of the latest call
// of its kind, which this object keeps, so one call of each kind is outstanding at a time (the manager's
// refresh lock sees to it).
//
// A server code is read as a decimal integer and passed on when it is a value of the call's enumeration;
// every other code, a missing one and an unreadable reply give GeneralError. A call that got no answer arrives
// as code 0, which is None in all three.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class ITeamLoadingOverlay;

class TeamsTournamentNetwork : private TeamRequest {
 public:
  void Inject(di::Injector& in);

  async::Task<> JoinTeamToTournament(std::function<void()> onSuccess,
                                     std::function<void(JoinTeamsTournamentErrorResponse)> onFailure,
                                     bool showLoading, FetchTeamsTournamentDataPayloadDTO payload);
  async::Task<> FetchTeamsTournamentData(std::function<void(FetchTeamsTournamentDataResponseDTO)> onSuccess,
                                         std::function<void(FetchTeamTournamentPlayersErrorResponse)> onFailure,
                                         bool showLoading, FetchTeamsTournamentDataPayloadDTO payload);
  async::Task<> SubmitTeamsTournamentScore(int score, int liveopsNumber, std::function<void()> onSuccess,
                                           std::function<void(SubmitTeamsTournamentErrorResponse)> onFailure);

  void StartLoading();
  void StopLoading();

 private:
  Loading LoadingStart(bool showLoading);
  Loading LoadingStop(bool showLoading);

  ITeamLoadingOverlay* _loadingOverlay = nullptr;
  std::function<void()> _onJoinSuccess;
  std::function<void(JoinTeamsTournamentErrorResponse)> _onJoinFail;
  std::function<void(FetchTeamsTournamentDataResponseDTO)> _onFetchTeamsTournamentSuccess;
  std::function<void(FetchTeamTournamentPlayersErrorResponse)> _onFetchTeamsTournamentFailure;
  std::function<void()> _onSubmitScoreSuccess;
  std::function<void(SubmitTeamsTournamentErrorResponse)> _onSubmitScoreFailure;
};

}  // namespace tilvane::teams
