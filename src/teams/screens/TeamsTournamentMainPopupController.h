// The teams tournament's standings popup: a teams tab (the top teams, and the teams around the player's team
// when it is far from the top) and a players tab (the team's members), the countdown or the event-finished
// mark, and the info button. It builds every row once, when it is made, from the standings held then, and
// renumbers the records of TeamsTournamentData in place, so the ranks it shows are the ranks the HUD button and
// the rewards read. While the event is active the own rows show the crowns won but not yet submitted.
//
// When it starts it asks the manager to claim the rewards, and once that is done starts the tutorial unless it
// has been completed. Team rows hide their bubbles on the popup's OnPointerDownClicked.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "live_events/framework/LeaderboardUserData.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "teams/screens/PlayerTeamsTournamentRecordController.h"
#include "teams/screens/TeamTeamsTournamentRecordController.h"
#include "teams/screens/TeamsTournamentInfoPopupController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class StickyScrollView;
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class ITeamsTournamentRewardsCanvas;
class ITeamsTournamentTutorial;
class TeamsTournamentTeamDetails;
class TeamsTournamentData;
class TeamsTournamentManager;

enum class TeamTournamentsTab { None = 0, Teams = 1, Players = 2 };

struct TeamsTournamentMainPopupModel {};

class TeamsTournamentMainPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  using Record = live_events::LeaderboardUserData;
  class Factory : public di::PlaceholderFactory<TeamsTournamentMainPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* infoButton = nullptr;
  gui::Button* teamsTabButton = nullptr;
  gui::Button* playersTabButton = nullptr;
  engine::GameObject* playersTab = nullptr;
  engine::GameObject* teamsTab = nullptr;
  engine::Transform* topTeamsContainer = nullptr;
  engine::Transform* teamsAroundOwnerContainer = nullptr;
  engine::Transform* playersContainer = nullptr;
  ui::TimerController* timerController = nullptr;
  engine::GameObject* eventFinishedObject = nullptr;
  engine::GameObject* pointerHandler = nullptr;
  ui::StickyScrollView* teamsStickyScrollView = nullptr;
  ui::StickyScrollView* playersStickyScrollView = nullptr;
  engine::Transform* topTeamsTransforms = nullptr;
  engine::Transform* myTeamsTransforms = nullptr;
  engine::Transform* mainPopup = nullptr;
  engine::Transform* infoPopupRect = nullptr;

  core::Event<> OnPointerDownClicked;

  void SetupUi();
  void SetupPlayersRecords();
  void SetupTeamsRecords();
  // Players or Teams; any other value throws std::out_of_range naming "tab".
  void ChangeTabs(TeamTournamentsTab tab);
  void SetupTimer();
  void OnInfoButtonClicked();
  bool IsUserTeamRecordNearTopPlayers(std::vector<Record*>& topList);
  static void UpdateRankingsAfterSort(std::vector<Record*>& list, int baseRanking);
  // Skips a record ranked below 1, and one with negative crowns unless it is the owner's.
  TeamTeamsTournamentRecordController* CreateTeamEntity(Record& record, engine::Transform& container);
  void AddUserCachedScoreToTeamRecord();
  static void AddUserCachedScoreToTeamRecord(std::vector<Record>& list, int score);
  void SetupPlayersData();
  void SetupTeamsData() { AddUserCachedScoreToTeamRecord(); }
  static void SetMedalAmount(Record& record, int amount);
  static bool IsOwnUserInTheList(const std::vector<Record*>& list);
  static Record* GetLastTopPlayer(const std::vector<Record*>& list);
  void OnPointerDown() { OnPointerDownClicked.Invoke(); }
  void OnABubbleOpened();
  // A press on the overlay a bubble raised.
  void OnPointerHandlerPressed();

  // The rows made, in order, for the screens that read them.
  const std::vector<TeamTeamsTournamentRecordController*>& TopTeamRows() const { return _topTeamRows; }
  const std::vector<TeamTeamsTournamentRecordController*>& AroundOwnerRows() const { return _aroundOwnerRows; }
  const std::vector<PlayerTeamsTournamentRecordController*>& PlayerRows() const { return _playerRows; }

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StartTutorial();
  void EndTutorial();
  static void Sort(std::vector<Record*>& list);

  TeamsTournamentManager* _manager = nullptr;
  TeamsTournamentData* _data = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ITeamsTournamentTutorial* _tutorial = nullptr;
  bool _tutorialStarted = false;
  ITeamsTournamentRewardsCanvas* _rewardsCanvas = nullptr;
  TeamTeamsTournamentRecordController::Factory* _teamRows = nullptr;
  PlayerTeamsTournamentRecordController::Factory* _playerRowFactory = nullptr;
  TeamsTournamentInfoPopupController::Factory* _infoPopups = nullptr;
  TeamsTournamentTeamDetails* _teamDetails = nullptr;
  bool _isOwnUserAddedToTopPlayers = false;
  std::vector<TeamTeamsTournamentRecordController*> _topTeamRows;
  std::vector<TeamTeamsTournamentRecordController*> _aroundOwnerRows;
  std::vector<PlayerTeamsTournamentRecordController*> _playerRows;
  rx::Subscription _timer;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
