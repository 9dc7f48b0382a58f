// The logic of the about popup (panel scope): on the my-team page's about button it asks for the player's
// account id and the own team (behind the overlay), shows the popup with the edit button only when the
// account id is the leader's, opens the edit popup, follows edits, and leaves the team after a confirmation
// (4: the not-in-team message; anything else: the leave error).
#pragma once
#include <string>

#include "platform/di/SignalBus.h"
#include "platform/engine/Object.h"
#include "teams/screens/EditTeamPopUpController.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/TeamAboutPopUpController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class IGetPlayerID;
class IJoinedTeamNetwork;
class ILeaveTeamNetwork;
class IMyTeamTabController;
class NakamaUtils;
class TeamGeneralData;
class TeamLoadingManager;
struct Team;
struct TeamConfig;
struct TeamAvatarsConfig;

class TeamAboutInfoManager {
 public:
  void Inject(di::Injector& in);
  void Initialize();
  void Dispose();

  TeamAboutPopUpController* OpenPopup() const { return _popup.Get(); }
  const EditTeamModel& Model() const { return _editTeamModel; }

 private:
  void OnAboutButtonClicked();
  void OnTeam(const Team& team);
  void OnLeaveTeamButtonClicked();
  void OnEditButtonClicked();

  IMyTeamTabController* _myTeamTab = nullptr;
  TeamAboutPopUpController::Factory* _factory = nullptr;
  EditTeamPopUpController::Factory* _editFactory = nullptr;
  IGetPlayerID* _getPlayerID = nullptr;
  IJoinedTeamNetwork* _joinedTeamNetwork = nullptr;
  ILeaveTeamNetwork* _leaveTeamNetwork = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  TeamLoadingManager* _teamLoadingManager = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  di::SignalBus* _signalBus = nullptr;

  engine::Ref<TeamAboutPopUpController> _popup;
  EditTeamModel _editTeamModel;
  std::string _playerId;
  std::uint64_t _aboutId = 0;
  di::SignalSubscription _edited;
  bool _initialized = false;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
