// One row of a team list (the join tab and the search popup): the team's badge, name and member count, the
// join buttons (or the pending mark once the player has asked to join) and the report button. Names are
// player-written: shown as plain text, never read as markup.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "teams/screens/TeamRowModel.h"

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
class TeamEntityController;
struct TeamAvatarsConfig;

using ReportTeamAction = std::function<void(const TeamRowModel&, TeamEntityController&)>;
using JoinTeamAction = std::function<void(const TeamRowModel&)>;

class TeamEntityController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamEntityController*, ReportTeamAction, JoinTeamAction, TeamRowModel> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* teamNameText = nullptr;
  gui::Text* teamMembersCountText = nullptr;
  TeamBadgePopUpController* _teamBadgePopUpController = nullptr;
  std::vector<gui::Button*> joinButtons;
  engine::GameObject* joinStateObject = nullptr;
  engine::GameObject* pendingStateObject = nullptr;
  gui::Button* reportButton = nullptr;

  core::Event<const TeamRowModel&> JoinButtonPressed;
  core::Event<const TeamRowModel&, TeamEntityController&> ReportButtonPressed;

  void Init(const TeamRowModel& model);
  void SetJoinButtonState(bool pending);
  void DestroySelf();
  const TeamRowModel& Model() const { return _model; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TeamRowModel _model;
  TeamRowModel _teamRowModel;
  ReportTeamAction _onReportTeamButtonClicked;
  JoinTeamAction _onJoinButtonPressed;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::teams
