// The Create page of the team panel: name and description inputs, the open or private switch, the minimum
// level with its up and down buttons, the badge and its button, the cost and the create button (whose look
// tells whether the name is long enough; the look never disables it). The page's logic is
// CreateTeamTabManager.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamBadgePopUpController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

struct TeamConfig;

struct CreateTeamTabModel {
  std::string TeamName;
  std::string TeamDescription;
  int TeamMinLevelEntry = 0;
  bool IsTeamPublic = true;
  teams::TeamBadgeModel TeamBadgeModel;
};

class ICreateTeamTabController {
 public:
  virtual ~ICreateTeamTabController() = default;
  virtual core::Event<>& CreateTeamButtonPressed() = 0;
  virtual core::Event<const std::string&>& TeamNameChanged() = 0;
  virtual core::Event<const std::string&>& TeamDescriptionChanged() = 0;
  virtual core::Event<>& TeamAvatarOpenButtonClicked() = 0;
  virtual core::Event<>& TeamTypeChanged() = 0;
  virtual core::Event<>& IncreaseMinLevelEntry() = 0;
  virtual core::Event<>& DecreaseMinLevelEntry() = 0;
  virtual void UpdateController(const CreateTeamTabModel& model) = 0;
  virtual void ChangeConfirmButtonSprite(bool isActive) = 0;
};

class CreateTeamTabController final : public TeamTabBaseController, public ICreateTeamTabController {
 public:
  // Builds the page's widgets under `page` and wires them into this view.
  void BuildPage(engine::GameObject& page);

  void Inject(di::Injector& in);

  // Set with the template.
  gui::Button* createTeamButton = nullptr;
  gui::Button* increaseMinLevelEntryButton = nullptr;
  gui::Button* decreaseMinLevelEntryButton = nullptr;
  gui::Button* changeTeamTypeButton1 = nullptr;
  gui::Button* changeTeamTypeButton2 = nullptr;
  gui::Button* teamAvatarsSelectionOpenButton = nullptr;
  gui::InputField* nameInput = nullptr;
  gui::InputField* descriptionInput = nullptr;
  gui::Text* teamMinLevelEntryText = nullptr;
  gui::Text* teamTypeText = nullptr;
  gui::Text* teamCreationCostText = nullptr;
  std::string activeButtonSprite = "button_green";
  std::string deactiveButtonSprite = "button_grey";
  TeamBadgePopUpController* avatar = nullptr;

  core::Event<>& CreateTeamButtonPressed() override { return _createTeamButtonPressed; }
  core::Event<const std::string&>& TeamNameChanged() override { return _teamNameChanged; }
  core::Event<const std::string&>& TeamDescriptionChanged() override { return _teamDescriptionChanged; }
  core::Event<>& TeamAvatarOpenButtonClicked() override { return _teamAvatarOpenButtonClicked; }
  core::Event<>& TeamTypeChanged() override { return _teamTypeChanged; }
  core::Event<>& IncreaseMinLevelEntry() override { return _increaseMinLevelEntry; }
  core::Event<>& DecreaseMinLevelEntry() override { return _decreaseMinLevelEntry; }
  void UpdateController(const CreateTeamTabModel& model) override;
  void ChangeConfirmButtonSprite(bool isActive) override;

 protected:
  const std::type_info& StateType() const override { return typeid(CreateTeamTabState); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  const TeamConfig* _teamConfig = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<> _createTeamButtonPressed;
  core::Event<const std::string&> _teamNameChanged;
  core::Event<const std::string&> _teamDescriptionChanged;
  core::Event<> _teamAvatarOpenButtonClicked;
  core::Event<> _teamTypeChanged;
  core::Event<> _increaseMinLevelEntry;
  core::Event<> _decreaseMinLevelEntry;
  core::Event<const std::string&>::Id _nameId = 0;
  core::Event<const std::string&>::Id _descriptionId = 0;
};

// The localized text of a team's type.
std::string TeamTypeText(const TeamConfig& config, bool isPublic);

}  // namespace tilvane::teams
