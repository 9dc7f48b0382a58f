// Offline doubles of the membership requests, for tests and offline builds; no installer binds them. None
// calls the server or changes the team state.
//   FakeLeaveTeamNetwork: success(), then TeamLeft.
//   FakeJoinTeamNetwork: onSuccess with a reply without a team, then TeamJoined with the id read as a number
//     (an id that is not a number raises nothing).
//   FakeEditTeamNetwork: onSuccess().  FakeTeamSearcherNetwork: onFailure().
//   FakeRandomJoinTeamNetwork: asks the bound IJoinableTeamsNetwork for level 0 and never calls back.
//   FakeJoinableTeamsNetwork: an older form with TeamInfo rows: eleven sample teams ("1" to "11"), each with
//     the same nine sample players; never fails.
//   FakeCreateTeamNetwork: onSuccess(), then TeamCreated with the given record.
//   FakeJoinedTeamNetwork: while initialised, keeps a description of the team created through the create
//     double (led by the player, the only member) or of the team joined through the join double (looked up
//     among the joinable teams at the player's level; a failure of that lookup is ignored). IsStillInTeam is
//     true exactly when a team was created; GetTeamInfo raises std::logic_error (not built offline).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/network/requests/EditTeamNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/JoinableTeamsNetwork.h"
#include "teams/network/requests/LeaveTeamNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/network/requests/TeamInfo.h"
#include "teams/network/requests/TeamSearcherNetwork.h"

namespace tilvane::teams {

class FakeLeaveTeamNetwork final : public ILeaveTeamNetwork, public ILeaveTeamNetworkResponse {
 public:
  using Interfaces = di::Interfaces<ILeaveTeamNetwork, ILeaveTeamNetworkResponse>;
  async::Task<> LeaveTeam(std::function<void()> success, std::function<void(LeaveTeamErrorResponse)> failure) override;
  core::Event<>& TeamLeft() override { return _teamLeft; }

 private:
  core::Event<> _teamLeft;
};

class FakeJoinTeamNetwork final : public IJoinTeamNetwork {
 public:
  using Interfaces = di::Interfaces<IJoinTeamNetwork>;
  async::Task<> JoinTeam(std::string teamID, std::function<void(TeamDataResponse)> onSuccess,
                         std::function<void(JoinTeamErrorResponse)> onFailure) override;
  core::Event<int>& TeamJoined() override { return _teamJoined; }

 private:
  core::Event<int> _teamJoined;
};

class FakeEditTeamNetwork final : public IEditTeamNetwork {
 public:
  using Interfaces = di::Interfaces<IEditTeamNetwork>;
  async::Task<> EditTeam(TeamDTO teamDTO, std::function<void(EditTeamErrorResponse)> onFailure,
                         std::function<void()> onSuccess) override;
};

class FakeTeamSearcherNetwork final : public ITeamSearcherNetwork {
 public:
  using Interfaces = di::Interfaces<ITeamSearcherNetwork>;
  async::Task<> SearchTeam(TeamSearchDTO searchDTO, std::function<void(TeamSearchResponeDTO)> onSuccess,
                           std::function<void()> onFailure) override;
};

class FakeRandomJoinTeamNetwork final : public IRandomJoinTeamNetwork {
 public:
  using Interfaces = di::Interfaces<IRandomJoinTeamNetwork>;
  void Inject(di::Injector& in);
  async::Task<> GetRandomTeam(std::function<void(Team)> onSuccess, std::function<void()> onFailure) override;

 private:
  IJoinableTeamsNetwork* _joinableTeamsNetwork = nullptr;
};

class FakeJoinableTeamsNetwork final {
 public:
  async::Task<> GetJoinableTeams(std::function<void(std::vector<TeamInfo>)> onSuccess, std::function<void()> onFailure);
};

class FakeCreateTeamNetwork final : public ICreateTeamNetwork, public ICreateTeamNetworkResponse {
 public:
  using Interfaces = di::Interfaces<ICreateTeamNetwork, ICreateTeamNetworkResponse>;
  async::Task<> CreateTeam(TeamDTO createTeamDTO, std::function<void(CreateTeamErrorRespone)> onFailure,
                           std::function<void()> onSuccess) override;
  core::Event<TeamDTO>& TeamCreated() override { return _teamCreated; }

 private:
  core::Event<TeamDTO> _teamCreated;
};

struct CurrentPlayerTeamInfo {
  bool IsTeamCreatedByPlayer = false;
  teams::TeamInfo TeamInfo;
};

class FakeJoinedTeamNetwork final : public IJoinedTeamNetwork, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<IJoinedTeamNetwork>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;
  async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)> onSuccess,
                                std::function<void(ErrorCode)> onFailure, bool isExplicit, Loading startLoading,
                                Loading finishLoading) override;
  async::Task<bool> IsStillInTeam() override;
  const std::optional<CurrentPlayerTeamInfo>& CurrentTeamInfo() const { return _current; }

 private:
  void OnTeamCreated(const TeamDTO& team);
  void OnTeamJoined(int teamId);

  ICreateTeamNetworkResponse* _createTeamNetwork = nullptr;
  IJoinTeamNetwork* _joinTeamNetwork = nullptr;
  IJoinableTeamsNetwork* _joinableTeamsNetwork = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  core::Event<TeamDTO>::Id _onCreated = 0;
  core::Event<int>::Id _onJoined = 0;
  bool _isTeamCreated = false;
  std::optional<CurrentPlayerTeamInfo> _current;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace tilvane::teams
