/*
 * Passes each call on to the injected request object and hands back that request's own task,
 * adding no state or error handling.
 */
#include "teams/screens/TeamRequestPorts.h"

#include "platform/di/Injector.h"
#include "teams/network/requests/KickUserNetwork.h"
#include "teams/network/requests/ReportTeamNetwork.h"

namespace tilvane::teams {

void KickUserPort::Inject(di::Injector& in) { in(_request); }

// Inject must have run, as _request is null until then. The callbacks and the id are moved on, so
// the port keeps no copy.
async::Task<> KickUserPort::KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                                     std::string userId) {
  return _request->KickUser(std::move(onSuccess), std::move(onFailure), std::move(userId));
}

void ReportTeamPort::Inject(di::Injector& in) { in(_request); }

async::Task<> ReportTeamPort::ReportTeam(std::string teamId, std::function<void(std::string)> success,
                                         std::function<void(ReportTeamErrorResponse)> failure) {
  return _request->ReportTeam(std::move(teamId), std::move(success), std::move(failure));
}

}  // namespace tilvane::teams
