// The about popup of the player's own team: name, badge, type, description, entry level, members, score,
// weekly helps and id, the edit button (only for the team's leader) and the leave button. Its logic is
// TeamAboutInfoManager. Names and descriptions are player-written: shown as plain text.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamBadgePopUpController;
struct TeamAvatarsConfig;
struct TeamConfig;

struct TeamAboutPopUpModel {
  teams::AvatarID Avatar;
  std::string TeamMemebersCount;
  std::string TeamName;
  bool IsPublic = false;
  std::string RequiredEntryLevel;
  std::string TeamScore;
  std::string TeamWeeklyHelpCount;
  std::string TeamID;
  bool IsEditButtonActive = false;
  const std::string& Discription() const { return _discription; }
  void SetDiscription(std::string value) { _discription = std::move(value); }

 private:
  std::string _discription;
};

class TeamAboutPopUpController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamAboutPopUpController*, TeamAboutPopUpModel> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  TeamBadgePopUpController* badge = nullptr;
  gui::Text* teamMemebersCountText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Text* teamNameText = nullptr;
  gui::Text* teamTypeText = nullptr;
  gui::Text* requiredEntryLevelText = nullptr;
  gui::Text* teamScoreText = nullptr;
  gui::Text* teamWeeklyHelpCountText = nullptr;
  gui::Text* teamIDText = nullptr;
  gui::Button* editButton = nullptr;
  gui::Button* leaveTeamButton = nullptr;

  core::Event<> EditButtonClicked;
  core::Event<> LeaveTeamButtonClicked;
  core::Event<> CloseButtonClicked;

  void UpdateController(const TeamAboutPopUpModel& model);
  void UpdateControllerOnEdit(const TeamEdited& edited);
  void OnCloseButtonClicked() { CloseButtonClicked.Invoke(); }
  void ClosePopup() { ui::PopupController::ClosePopup(); }
  const TeamAboutPopUpModel& Model() const { return _model; }

  void OnEnable() override;
  void OnDisable() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  void ShowBadge(int id);

  TeamAboutPopUpModel _model;
  ui::UIEventManager* _uiEventManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
};

}  // namespace tilvane::teams
