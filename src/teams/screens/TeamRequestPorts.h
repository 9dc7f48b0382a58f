// The two team requests the screens call that have no interface of their own ("kick member" and "report
// team"): the screens call these ports, which the team installer binds to the request classes, so a test can
// answer in their place.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamErrorCodes.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class KickUserNetwork;
class ReportTeamNetwork;

class IKickUserNetwork {
 public:
  virtual ~IKickUserNetwork() = default;
  virtual async::Task<> KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                                 std::string userId) = 0;
};

class IReportTeamNetwork {
 public:
  virtual ~IReportTeamNetwork() = default;
  virtual async::Task<> ReportTeam(std::string teamId, std::function<void(std::string)> success,
                                   std::function<void(ReportTeamErrorResponse)> failure) = 0;
};

class KickUserPort final : public IKickUserNetwork {
 public:
  void Inject(di::Injector& in);
  async::Task<> KickUser(std::function<void()> onSuccess, std::function<void(ErrorCode)> onFailure,
                         std::string userId) override;

 private:
  KickUserNetwork* _request = nullptr;
};

class ReportTeamPort final : public IReportTeamNetwork {
 public:
  void Inject(di::Injector& in);
  async::Task<> ReportTeam(std::string teamId, std::function<void(std::string)> success,
                           std::function<void(ReportTeamErrorResponse)> failure) override;

 private:
  ReportTeamNetwork* _request = nullptr;
};

}  // namespace tilvane::teams
