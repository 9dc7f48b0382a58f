// Opens a team's details on a team row's press (panel scope): at most one popup at a time (a second press
// while one is open does nothing), the team's members fetched behind the screen overlay and listed by level
// (a level that is not a number sorts below every number), and the join and report flows of the popup.
#pragma once
#include <string>

#include "platform/di/SignalBus.h"
#include "platform/engine/Object.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class IGetTeamMembers;
class IJoinTeamNetwork;
class IReportTeamNetwork;
class ITeamPanelController;
class StateMachine;
class TeamGeneralData;
class TeamLoadingManager;
struct TeamAvatarsConfig;
struct TeamConfig;
struct TeamMembersResponseDTO;

class TeamDetailsManager {
 public:
  void Inject(di::Injector& in);
  void Initialize();
  void Dispose();

  TeamDetailsPopUpController* OpenPopup() const { return _popup.Get(); }

 private:
  void OnTeamRowClicked(const TeamRowClicked& clicked);
  void OnMembers(const TeamMembersResponseDTO& reply);
  void OnJoinButtonPressed(const std::string& teamId, TeamDetailsPopUpController& popup);
  void OnReportButtonPressed(const std::string& teamId, TeamDetailsPopUpController& popup);
  void Forget() { _popup = {}; }

  TeamDetailsPopUpController::Factory* _factory = nullptr;
  IGetTeamMembers* _getTeamMembers = nullptr;
  IJoinTeamNetwork* _joinTeamNetwork = nullptr;
  IReportTeamNetwork* _reportTeamNetwork = nullptr;
  ITeamPanelController* _teamPanelController = nullptr;
  StateMachine* _stateMachine = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  TeamLoadingManager* _teamLoadingManager = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  di::SignalBus* _signalBus = nullptr;

  engine::Ref<TeamDetailsPopUpController> _popup;
  TeamRowClicked _teamRowClicked;
  std::string _teamID;
  std::string _teamName;
  bool _isTeamPublic = false;
  std::string _avatarID;
  std::function<void(const std::string&)> _onTeamReported;
  di::SignalSubscription _rowClicked;
  bool _initialized = false;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
