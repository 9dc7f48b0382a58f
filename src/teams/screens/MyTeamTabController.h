// The my-team page of the team panel: the member rows, the member count and the about button. Its logic is
// MyTeamManager; the about popup's is TeamAboutInfoManager.
#pragma once
#include <string_view>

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
class Text;
}  // namespace tilvane::gui

namespace tilvane::teams {

class IMyTeamTabController {
 public:
  virtual ~IMyTeamTabController() = default;
  virtual core::Event<>& AboutButtonClicked() = 0;
  virtual void UpdateController(std::string_view membersCount) = 0;
  virtual engine::Transform& GetContainer() = 0;
};

class MyTeamTabController final : public TeamTabBaseController, public IMyTeamTabController {
 public:
  void BuildPage(engine::GameObject& page);

  // Set with the template.
  gui::Button* aboutButton = nullptr;
  gui::Text* teamMemebersCount = nullptr;
  engine::GameObject* container = nullptr;

  core::Event<>& AboutButtonClicked() override { return _aboutButtonClicked; }
  void UpdateController(std::string_view membersCount) override;
  engine::Transform& GetContainer() override;

 protected:
  const std::type_info& StateType() const override { return typeid(MyTeamState); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  core::Event<> _aboutButtonClicked;
};

}  // namespace tilvane::teams
