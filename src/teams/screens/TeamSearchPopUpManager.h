// The logic of the team search popup (panel scope): at most one popup, made by the join tab's search button
// and forgotten when it closes or the player joins a team. A search with no match shows the no-result hint
// and removes the old rows; a failed one shows the hint and keeps them. A private team just asked for is
// searched again, so its row shows the pending state; answers that arrive with no popup open are dropped.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/engine/Object.h"
#include "teams/network/TeamRecords.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TeamEntityController.h"
#include "teams/screens/TeamSearchPopUpController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::teams {

class IJoinTeamTabController;
class ITeamSearcherNetwork;
class TeamEntityController;
class TeamRowManager;
struct TeamConfig;

class TeamSearchPopUpManager {
 public:
  void Inject(di::Injector& in);
  void Initialize();
  void Dispose();

  TeamSearchPopUpController* OpenPopup() const { return _teamSearchPopUpController.Get(); }
  const std::string& TeamNameOrID() const { return _teamNameOrID; }

 private:
  void OnSearchButtonOfTab();
  void Search();
  void OnResults(const TeamSearchResponeDTO& reply);
  void SetActiveHints(bool mutualExclusion, bool setActive);
  void DestroyRows();
  void Forget();

  IJoinTeamTabController* _joinTeamTab = nullptr;
  TeamSearchPopUpController::Factory* _factory = nullptr;
  ITeamSearcherNetwork* _teamSearcherNetwork = nullptr;
  TeamEntityController::Factory* _teamEntityFactory = nullptr;
  TeamRowManager* _teamRowManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  di::SignalBus* _signalBus = nullptr;

  engine::Ref<TeamSearchPopUpController> _teamSearchPopUpController;
  std::string _teamNameOrID;
  std::optional<std::vector<Team>> _teams;
  std::uint64_t _tabId = 0, _closeId = 0, _changedId = 0, _searchId = 0;
  di::SignalSubscription _joined, _requested;
  bool _initialized = false;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
