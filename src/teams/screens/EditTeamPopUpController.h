// The team's edit popup (opened by the leader from the about popup): the name (shown, not changeable), the
// description, the open or private switch, the minimum level and the badge. Its logic is
// EditTeamPopUpManager.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/PopupController.h"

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

class TeamBadgePopUpController;
struct TeamAvatarsConfig;
struct TeamConfig;

// The complete set of values the form shows. It is passed around as a copy: the popup and its
// manager each hold their own, and a change reaches the screen when the manager passes its copy to
// UpdateController.
struct EditTeamModel {
  std::string TeamName;
  std::string TeamDescription;
  int TeamMinLevelEntry = 0;
  bool IsTeamPublic = false;
  // The type is written with its namespace because the member has the same name as the type.
  teams::AvatarID AvatarID;
};

// Events are returned by reference so that a listener can add a handler and later remove it by id
// from the same event object.
class IEditTeamPopUpController {
 public:
  virtual ~IEditTeamPopUpController() = default;
  virtual core::Event<>& EditTeamButtonPressed() = 0;
  virtual core::Event<const std::string&>& TeamDescriptionChanged() = 0;
  virtual core::Event<>& TeamAvatarOpenButtonClicked() = 0;
  // Carries no value: the listener flips its own open or private flag.
  virtual core::Event<>& TeamTypeChanged() = 0;
  virtual core::Event<>& IncreaseMinLevelEntry() = 0;
  virtual core::Event<>& DecreaseMinLevelEntry() = 0;
  virtual core::Event<>& OnPopupClosed() = 0;
  virtual void UpdateController(const EditTeamModel& model) = 0;
  virtual void ClosePopup() = 0;
};

class EditTeamPopUpController final : public ui::PopupController, public di::IInjectable, public IEditTeamPopUpController {
 public:
  // The EditTeamModel given to the factory is the argument that Inject reads into _model, so the
  // two types must stay in step.
  class Factory : public di::PlaceholderFactory<EditTeamPopUpController*, EditTeamModel> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  engine::GameObject* parent = nullptr;
  // These pointers don't own their widgets, and the code checks them for null before using them,
  // except when it hands the buttons to the event manager.
  gui::Button* editTeamButton = nullptr;
  gui::Button* increaseMinLevelEntryButton = nullptr;
  gui::Button* decreaseMinLevelEntryButton = nullptr;
  gui::Button* changeTeamTypeButton1 = nullptr;
  gui::Button* changeTeamTypeButton2 = nullptr;
  gui::Button* teamAvatarsSelectionOpenButton = nullptr;
  gui::Text* teamName = nullptr;
  gui::InputField* descriptionInput = nullptr;
  gui::Text* teamMinLevelEntryText = nullptr;
  gui::Text* teamTypeText = nullptr;
  TeamBadgePopUpController* teamBadgePreviewController = nullptr;

  core::Event<>& EditTeamButtonPressed() override { return _editTeamButtonPressed; }
  core::Event<const std::string&>& TeamDescriptionChanged() override { return _teamDescriptionChanged; }
  core::Event<>& TeamAvatarOpenButtonClicked() override { return _teamAvatarOpenButtonClicked; }
  core::Event<>& TeamTypeChanged() override { return _teamTypeChanged; }
  core::Event<>& IncreaseMinLevelEntry() override { return _increaseMinLevelEntry; }
  core::Event<>& DecreaseMinLevelEntry() override { return _decreaseMinLevelEntry; }
  core::Event<>& OnPopupClosed() override { return _onPopupClosed; }
  void UpdateController(const EditTeamModel& model) override;
  // The qualified call is needed: a plain ClosePopup() here would find this same override and call
  // itself without end.
  void ClosePopup() override { ui::PopupController::ClosePopup(); }
  const EditTeamModel& Model() const { return _model; }

  void OnEnable() override;
  void OnDisable() override;
  void OnEnterComplete() override {}
  // Tells the listener that the popup is closing; the manager answers by removing its handlers and
  // its badge subscription.
  void OnClose() override { _onPopupClosed.Invoke(); }
  void OnCloseComplete() override {}

 private:
  // Filled from the factory argument, then overwritten by each UpdateController call. It mirrors
  // what was last drawn, so a change the listener has not passed back is missing from it.
  EditTeamModel _model;
  const TeamConfig* _teamConfig = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  core::Event<> _editTeamButtonPressed;
  core::Event<const std::string&> _teamDescriptionChanged;
  core::Event<> _teamAvatarOpenButtonClicked;
  core::Event<> _teamTypeChanged;
  core::Event<> _increaseMinLevelEntry;
  core::Event<> _decreaseMinLevelEntry;
  core::Event<> _onPopupClosed;
  // Id of the description handler, set in OnEnable and needed by OnDisable to remove it.
  std::uint64_t _descriptionId = 0;
};

}  // namespace tilvane::teams
