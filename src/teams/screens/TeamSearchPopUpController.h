// The team search popup: a text input, a search button (gray and not pressable below 3 characters, counted
// in UTF-16 units), the hints and the result rows. Its logic is TeamSearchPopUpManager.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class InputField;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

// What the popup offers to its logic: events going out, and hints, closing and the row parent
// coming in.
class ITeamSearchPopUpController {
 public:
  virtual ~ITeamSearchPopUpController() = default;
  // The text is passed by reference, so a listener that needs it after the call must copy it, as
  // the manager does.
  virtual core::Event<const std::string&>& IDOrTeamNameChanged() = 0;
  virtual core::Event<>& SearchButtonPressed() = 0;
  virtual core::Event<>& CloseButtonPressed() = 0;
  virtual void SetActiveHint(bool active) = 0;
  virtual void SetActiveNoResultHint(bool active) = 0;
  virtual void ClosePopup() = 0;
  virtual engine::Transform& GetTeamEntityParent() = 0;
};

class TeamSearchPopUpController final : public ui::PopupController,
                                        public di::IInjectable,
                                        public ITeamSearchPopUpController {
 public:
  class Factory : public di::PlaceholderFactory<TeamSearchPopUpController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::InputField* inputField = nullptr;
  // SetSearchButton switches between these two sprites; the gray one is also what the template
  // starts with.
  std::string blueButtonSprite = "button_blue";
  std::string grayButtonSprite = "button_grey";
  engine::GameObject* hint = nullptr;
  engine::GameObject* noResultHint = nullptr;
  gui::Button* searchButton = nullptr;
  // Holds result rows only: the manager destroys all children of this object before it shows new
  // results.
  engine::GameObject* container = nullptr;

  core::Event<const std::string&>& IDOrTeamNameChanged() override { return _idOrTeamNameChanged; }
  core::Event<>& SearchButtonPressed() override { return _searchButtonPressed; }
  core::Event<>& CloseButtonPressed() override { return _closeButtonPressed; }
  void SetActiveHint(bool active) override;
  void SetActiveNoResultHint(bool active) override;
  // The qualified name is needed, as a plain ClosePopup() here would call this override again
  // without end.
  void ClosePopup() override { ui::PopupController::ClosePopup(); }
  engine::Transform& GetTeamEntityParent() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnEnterComplete() override {}
  // A listener may remove itself while this event runs; the manager's close handler does just
  // that.
  void OnClose() override { _closeButtonPressed.Invoke(); }
  void OnCloseComplete() override {}

 private:
  void OnTextChanged(const std::string& text);
  void SetSearchButton(bool usable);

  // Stays null until Inject has run, and OnEnable then adds no press listener.
  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<const std::string&> _idOrTeamNameChanged;
  core::Event<> _searchButtonPressed;
  core::Event<> _closeButtonPressed;
  // Id of the text listener, taken in OnEnable and handed back in OnDisable to remove that one
  // listener.
  std::uint64_t _inputId = 0;
};

}  // namespace tilvane::teams
