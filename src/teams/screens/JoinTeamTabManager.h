// The logic of the Join page (a tab manager of the panel's scope). The recommended list is asked for once
// per panel: a second visit shows the same rows; after the tab machine's reload (a join request to a private
// team) the rows are cleared and asked for again. A failed list shows nothing and is not retried until a
// reload. The random team opens its details at once.
#pragma once
#include <optional>
#include <vector>

#include "teams/network/TeamRecords.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamEntityController.h"
#include "teams/screens/TeamRowModel.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::di {
class SignalBus;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class IJoinTeamTabController;
class IJoinableTeamsNetwork;
class IRandomJoinTeamNetwork;
class TeamRowManager;
struct TeamConfig;

class JoinTeamTabManager final : public TabManagerBase {
 public:
  using TabManagerBase::TabManagerBase;
  void Inject(di::Injector& in);
  const std::type_info* TargetState() const override { return &typeid(JoinTeamTabState); }

  const std::vector<TeamRowModel>& Models() const { return _models; }

 protected:
  void OnDispose() override;
  void OnTargetStateReached() override;
  void OnStateExitedReached() override;

 private:
  void RequestTeams();
  void OnTeamsReceived(const RecommendTeamsReponseDTO& reply);
  void OnRandomTeamSearchButtonPressed();
  void ClearRows();
  void Unsubscribe();

  IJoinTeamTabController* _view = nullptr;
  IJoinableTeamsNetwork* _joinableTeamsNetwork = nullptr;
  IRandomJoinTeamNetwork* _randomJoinTeamNetwork = nullptr;
  TeamEntityController::Factory* _teamEntityFactory = nullptr;
  TeamRowManager* _teamRowManager = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  di::SignalBus* _signalBus = nullptr;

  std::vector<TeamRowModel> _models;
  bool _isInitialized = false;
  std::optional<Team> _randomTeamInfo;
  bool _subscribed = false;
  std::uint64_t _randomId = 0;
  std::uint64_t _searchId = 0;
  LifeGuard _guard;
};

// Makes a row under `parent` keeping its world position and scale, with the shared report flow and a press
// that opens the team's details.
TeamEntityController* MakeTeamRow(TeamEntityController::Factory& factory, TeamRowManager& rowManager,
                                  di::SignalBus& signalBus, engine::Transform& parent, const TeamRowModel& model);

}  // namespace tilvane::teams
