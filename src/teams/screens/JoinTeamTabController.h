// The Join page of the team panel: the recommended teams' rows, the random team button and the button that
// opens the team search. Its logic is JoinTeamTabManager (the rows, the random team) and
// TeamSearchPopUpManager (the search).
#pragma once
#include "platform/core/Event.h"
#include "teams/screens/TabViews.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class IJoinTeamTabController {
 public:
  virtual ~IJoinTeamTabController() = default;
  virtual core::Event<>& RandomTeamSearchButtonPressed() = 0;
  virtual core::Event<>& TeamSearchNameButtonPressed() = 0;
  virtual engine::Transform& GetTeamEntityParent() = 0;
};

class JoinTeamTabController final : public TeamTabBaseController, public IJoinTeamTabController {
 public:
  void BuildPage(engine::GameObject& page);
  void Inject(di::Injector& in);

  // Set with the template.
  gui::Button* randomTeamButton = nullptr;
  gui::Button* teamSearchNameButton = nullptr;
  engine::GameObject* container = nullptr;

  core::Event<>& RandomTeamSearchButtonPressed() override { return _randomTeamSearchButtonPressed; }
  core::Event<>& TeamSearchNameButtonPressed() override { return _teamSearchNameButtonPressed; }
  engine::Transform& GetTeamEntityParent() override;

 protected:
  const std::type_info& StateType() const override { return typeid(JoinTeamTabState); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<> _randomTeamSearchButtonPressed;
  core::Event<> _teamSearchNameButtonPressed;
};

}  // namespace tilvane::teams
