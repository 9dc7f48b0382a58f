// "edit team" (map scene, under IEditTeamNetwork), with screen loading: the leader's new name, open flag,
// minimum level, badge, description and language. Changes no team state; the edit page acts on the outcome.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class IEditTeamNetwork {
 public:
  virtual ~IEditTeamNetwork() = default;
  virtual async::Task<> EditTeam(TeamDTO teamDTO, std::function<void(EditTeamErrorResponse)> onFailure,
                                 std::function<void()> onSuccess) = 0;
};

class EditTeamNetwork final : public IEditTeamNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IEditTeamNetwork>;
  void Inject(di::Injector& in) { InjectBase(in); }
  async::Task<> EditTeam(TeamDTO teamDTO, std::function<void(EditTeamErrorResponse)> onFailure,
                         std::function<void()> onSuccess) override;

 private:
  std::function<void()> _onSuccess;
  std::function<void(EditTeamErrorResponse)> _onFailure;
};

}  // namespace tilvane::teams
