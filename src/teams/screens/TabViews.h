// The tab buttons and the base of the tab views of the team panel. A view shows or hides its page for the tab
// machine, raises a press of its tab button as a request for its page's state, and presses its own button
// while its page is the one shown (the pressed button is switched off, so the shown tab cannot be pressed
// again). The pages' own views derive from TeamTabBaseController and name their state in StateType.
#pragma once
#include <string>
#include <typeinfo>

#include "platform/core/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Component.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/state/TeamTab.h"

namespace tilvane::di {
class Injector;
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

class TeamBlackBoardEvents;

class TabButtonController : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Set with the template.
  gui::Button* button = nullptr;
  gui::Text* text = nullptr;
  std::string buttonPressedSprite;
  std::string buttonUnPressedSprite;
  engine::Color buttonPressedTextColor = engine::Color::White();
  engine::Color buttonUnPressedTextColor = engine::Color::White();
  TeamTab teamTab = TeamTab::None;

  core::Event<> ButtonPressed;

  void GoToPressedState();
  void GoToUnPressedState();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyLook(const std::string& sprite, const engine::Color& textColor, bool pressable);
  ui::UIEventManager* _uiEventManager = nullptr;
};

class TeamTabBaseController : public engine::Component, public ITeamTabController, public IActivitar {
 public:
  void Inject(di::Injector& in);

  // Set with the template: the page's tab button and the page's root object.
  TabButtonController* tabButtonController = nullptr;
  engine::GameObject* parent = nullptr;

  core::Event<> PageOpened;
  core::Event<> PageClosed;

  core::Event<const std::type_info&>& TabButtonPressed() override { return _tabButtonPressed; }
  const std::type_info& State() const override { return StateType(); }
  void SetActive(bool active) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The state of the view's page; the base names none (typeid(void)), which the machine refuses.
  virtual const std::type_info& StateType() const { return typeid(void); }
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  TeamBlackBoardEvents* _teamBlackBoardEvents = nullptr;

 private:
  void OnButtonControllerClicked() { _tabButtonPressed.Invoke(StateType()); }
  void OnStateChanged(const std::type_info& stateType);

  core::Event<const std::type_info&> _tabButtonPressed;
  core::Event<>::Id _buttonId = 0;
  core::Event<const std::type_info&>::Id _stateChangedId = 0;
};

class FriendsTeamTabController final : public TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(FriendsTeamTabState); }
};

}  // namespace tilvane::teams
