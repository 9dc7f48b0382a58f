// A team's details as the teams tournament opens them (map scene): the join popup's random team and a team
// row of the standings. Both fetch the team's members behind the forced loading overlay, open the team details
// popup and list the members by level, highest first, with a level that is not a number ("-") last.
//
// A random team's details join as the join popup does: on success the join message, then the team panel. A
// standings row's details are opened over the standings: the team is asked for first, the join button is grey
// while the player has a team, and a join shows the message without opening the panel. A refused join closes
// the details popup without a message; a report asks first and closes the details once the report went
// through. Answers that come after the scene ended do nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "teams/screens/LifeGuard.h"
#include "teams/screens/TeamDetailsPopUpController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ILoadingOverlay;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class GetAnyTeamInfoNetwork;
class IGetTeamMembers;
class IJoinTeamNetwork;
class IRandomJoinTeamNetwork;
class IReportTeamNetwork;
class TeamGeneralData;
class TeamPanelManager;
struct Team;
struct TeamAvatarsConfig;
struct TeamConfig;
struct TeamMembersResponseDTO;

class TeamsTournamentTeamDetails {
 public:
  void Inject(di::Injector& in);

  // The join popup's random search; `onOpened` runs once the details popup is open (the join popup closes).
  void OpenRandomTeam(std::function<void()> onOpened);
  // A standings row's team; nothing without an id.
  void OpenTeam(const std::string& teamId, const std::string& teamName);

  static TeamDetailsModel DetailsModel(const Team& team, bool isJoinButtonNotActive);
  std::vector<TeamUserEntityModel> MemberModels(const Team& team, const TeamMembersResponseDTO& reply) const;

 private:
  void OpenDetails(const Team& team, bool fromStandings, std::function<void()> onOpened);
  void OnJoinButtonClicked(const std::string& teamId, TeamDetailsPopUpController& popup, bool fromStandings);
  void OnReportButtonClicked(const std::string& teamId, TeamDetailsPopUpController& popup);
  void OnOpenTeamDetailsPopupFailed();
  void FinishLoading();

  TeamDetailsPopUpController::Factory* _detailsFactory = nullptr;
  IRandomJoinTeamNetwork* _randomJoinTeamNetwork = nullptr;
  IGetTeamMembers* _getTeamMembers = nullptr;
  IJoinTeamNetwork* _joinTeamNetwork = nullptr;
  IReportTeamNetwork* _reportTeamNetwork = nullptr;
  GetAnyTeamInfoNetwork* _getAnyTeamInfoNetwork = nullptr;
  TeamPanelManager* _teamPanelManager = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  server::ILoadingOverlay* _loadingOverlay = nullptr;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
