// The logic of the rating page (a tab manager of the panel's scope): the top-teams and top-players boards as
// two lists. Built at the first visit once both boards have been fetched; until then a visit shows
// teamFetchLeaderboardFailed, asks both boards to fetch again and goes back to the previous tab. The lists
// stay as first built (a later refresh of the boards shows only after a report rebuilds them).
//
// Places are the list positions. Banned and reported teams are left out of the teams list and lose their
// name and badge on the players list. A tap on a team row, or on a player row of a known team, fetches the
// team (behind the forced loading overlay) and opens its details; reporting it there removes it from both
// lists, keeps the shown list and adds it to the player's reported teams.
#pragma once
#include <string>
#include <vector>

#include "teams/RatingInfo.h"
#include "teams/screens/LifeGuard.h"
#include "teams/screens/RatingEntityModels.h"
#include "teams/screens/RatingTeamEntityController.h"
#include "teams/screens/RatingUserEntityController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamDetailsPopUpController.h"

namespace tilvane::di {
class Injector;
class SignalBus;
}  // namespace tilvane::di
namespace tilvane::live_events {
class TournamentsData;
}
namespace tilvane::ui {
class UIMessageManager;
}

namespace tilvane::teams {

class GetAnyTeamInfoNetwork;
class IRatingTabController;
class ITeamLoadingOverlay;
class NakamaUtils;
class TeamGeneralData;
class TeamStorageManager;
class TeamTopPlayersLeaderboardManager;
class TeamTopTeamsLeaderboardManager;
class TeamTopTeamsTournamentHandler;
struct TeamConfig;

class RatingTabManager final : public TabManagerBase {
 public:
  static constexpr const char* NotFetchedLog = "[Team]: Leaderboard not fetched yet! Going to try again...";

  using TabManagerBase::TabManagerBase;
  void Inject(di::Injector& in);
  const std::type_info* TargetState() const override { return &typeid(RatingState); }

  void InitPage(bool initializeAgainForReport, const std::string& reportedTeamId);
  std::vector<PlayerRatingInfo> TranslatePlayersRatingInfo(const std::string& extraBannedTeamId);
  std::vector<TeamRatingInfo> TranslateTeamsRatingInfo(const std::string& extraBannedTeamId);
  void CreateRatingPlayerEntities(const std::vector<PlayerRatingInfo>& infos);
  void CreateRatingTeamEntities(const std::vector<TeamRatingInfo>& infos);
  void OnPlayersRatingTabButtonClicked();
  void OnTeamsRatingTabButtonClicked();
  void GetTeamDetailsModel(const std::string& teamId, const std::string& teamName,
                           std::function<void(TeamDetailsModel)> onSuccess, std::function<void()> onFail);
  void OnEntityClicked(const TeamDetailsModel& teamDetailsModel);
  void OnTeamReported(const std::string& reportedTeamId);

  const std::vector<TeamRatingEntityModel>& TeamModels() const { return _teamRatingEntityModels; }
  const std::vector<PlayerRatingEntityModel>& PlayerModels() const { return _playerRatingEntityModels; }

 protected:
  void OnTargetStateReached() override;
  void OnStateExitedReached() override;

 private:
  void CreateTeamRows();
  void CreatePlayerRows();

  IRatingTabController* _view = nullptr;
  const TeamAvatarsConfig* _avatars = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  TeamStorageManager* _teamStorageManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  StateMachine* _stateMachine = nullptr;
  live_events::TournamentsData* _tournamentsData = nullptr;
  TeamTopPlayersLeaderboardManager* _topPlayers = nullptr;
  TeamTopTeamsLeaderboardManager* _topTeams = nullptr;
  TeamTopTeamsTournamentHandler* _topTeamsHandler = nullptr;
  GetAnyTeamInfoNetwork* _getAnyTeamInfoNetwork = nullptr;
  ITeamLoadingOverlay* _loadingOverlay = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  RatingTeamEntityController::Factory* _teamRows = nullptr;
  RatingUserEntityController::Factory* _userRows = nullptr;

  std::vector<TeamRatingEntityModel> _teamRatingEntityModels;
  std::vector<PlayerRatingEntityModel> _playerRatingEntityModels;
  bool _isControllerInitialized = false;
  core::Event<>::Id _playersClicked = 0;
  core::Event<>::Id _teamsClicked = 0;
  LifeGuard _guard;
};

}  // namespace tilvane::teams
