// The teams tournament's invitation for a player without a team. Continue opens the team panel on its join
// tab; random search opens the details of a random team (the popup closes once they are open), whose join
// leads into the team panel.
#pragma once
#include <string_view>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamPanelManager;
class TeamsTournamentTeamDetails;

class TeamsTournamentJoinPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamsTournamentJoinPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* randomSearchButton = nullptr;
  gui::Button* continueButton = nullptr;

  void OnRandomSearchClicked();
  void OnContinueClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  TeamsTournamentTeamDetails* _teamDetails = nullptr;
  TeamPanelManager* _teamPanelManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::teams
