// The details popup of any team (from a team row of the join, search and rating lists): its type, name,
// description, weekly helps, score, minimum level, member count, badge and member rows, and the join and
// report buttons. The join button shows one of three states: join (pressable), pending (a request is out,
// not pressable) or grey (joining is not offered, whatever pending says). Its logic is TeamDetailsManager.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "teams/screens/UserEntityController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamBadgePopUpController;
class TeamDetailsPopUpController;
struct TeamAvatarsConfig;
struct TeamConfig;

struct TeamDetailsModel {
  bool IsPublicTeam = false;
  std::string TeamName;
  std::string MinLevel;
  std::string MembersCount;
  std::string TeamID;
  std::string AdminID;
  std::string AvatarID;
  std::string Description;
  std::string WeeklyHelps;
  std::string Score;
  bool IsJoinButtonPending = false;
  bool IsJoinButtonNotActive = false;
};

struct Team;
// The details model of a team record as "get team" and the random team give it; `isJoinButtonNotActive`
// greys the join button out.
TeamDetailsModel TeamDetailsModelOf(const Team& team, bool isJoinButtonNotActive);

class ITeamDetailsPopUpController {
 public:
  virtual ~ITeamDetailsPopUpController() = default;
  virtual void UpdateController(const TeamDetailsModel& model) = 0;
  virtual void ClosePopup() = 0;
  virtual void MakeUserEntities(const std::vector<TeamUserEntityModel>& models) = 0;
};

using DetailsTeamAction = std::function<void(const std::string& teamId, TeamDetailsPopUpController& popup)>;

class TeamDetailsPopUpController final : public ui::PopupController,
                                         public di::IInjectable,
                                         public ITeamDetailsPopUpController {
 public:
  class Factory : public di::PlaceholderFactory<TeamDetailsPopUpController*, TeamDetailsModel, std::function<void()>,
                                                DetailsTeamAction, DetailsTeamAction> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* teamTypeText = nullptr;
  gui::Text* teamNameText = nullptr;
  gui::Text* teamDescriptionText = nullptr;
  gui::Text* weeklyHelpsText = nullptr;
  gui::Text* teamScoreText = nullptr;
  gui::Text* minLevelText = nullptr;
  gui::Text* membersCountText = nullptr;
  gui::Button* joinButton = nullptr;
  gui::Button* reportButton = nullptr;
  engine::GameObject* container = nullptr;
  TeamBadgePopUpController* badge = nullptr;
  engine::GameObject* joinStateObject = nullptr;
  engine::GameObject* pendingStateObject = nullptr;
  engine::GameObject* grayJoinStateObject = nullptr;

  core::Event<> CloseButtonPressed;
  core::Event<const std::string&, TeamDetailsPopUpController&> JoinButtonPressed;
  core::Event<const std::string&, TeamDetailsPopUpController&> ReportButtonPressed;

  void UpdateController(const TeamDetailsModel& model) override;
  void ClosePopup() override { ui::PopupController::ClosePopup(); }
  void MakeUserEntities(const std::vector<TeamUserEntityModel>& models) override;
  void SetJoinButtonState(bool isJoinButtonPending, bool isJoinButtonNotActive);
  void OnCloseButtonPressed() { CloseButtonPressed.Invoke(); }
  const TeamDetailsModel& Model() const { return _model; }

  void Awake() override;
  void OnEnterComplete() override {}
  void OnClose() override { CloseButtonPressed.Invoke(); }
  void OnCloseComplete() override {}

 private:
  TeamDetailsModel _model;
  std::function<void()> _onClose;
  DetailsTeamAction _onJoin;
  DetailsTeamAction _onReport;
  ui::UIEventManager* _uiEventManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  UserEntityController::Factory* _userEntityFactory = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::teams
