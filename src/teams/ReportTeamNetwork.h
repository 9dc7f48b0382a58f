// The map scene's "report team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IReportTeamNetwork.h"

namespace tilvane::teams {

class ReportTeamNetwork final : public IReportTeamNetwork {
 public:
  async::Task<> ReportTeam(std::string, std::function<void(std::string)>, std::function<void(ReportTeamErrorResponse)> failure) override {
    if (failure) failure(ReportTeamErrorResponse::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
