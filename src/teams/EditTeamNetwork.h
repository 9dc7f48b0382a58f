// The map scene's "edit team" request. Until the request arrives it answers every call with its failure.
#pragma once
#include "teams/IEditTeamNetwork.h"

namespace tilvane::teams {

class EditTeamNetwork final : public IEditTeamNetwork {
 public:
  async::Task<> EditTeam(TeamDTO, std::function<void(EditTeamErrorResponse)> onFailure, std::function<void()>) override {
    if (onFailure) onFailure(EditTeamErrorResponse::GeneralError);
    co_return;
  }
};

}  // namespace tilvane::teams
