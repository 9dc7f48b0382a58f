// The team panel's rating page: two lists, the top teams and the top players, each under its own sub-tab
// button. A sub-tab press styles the two buttons and their captions and tells the page's manager; showing a
// list from code (ActivateTeamRatingsTab) leaves the buttons as they are. Its logic is RatingTabManager.
#pragma once
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/Math.h"
#include "teams/screens/TabViews.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class IRatingTabController {
 public:
  virtual ~IRatingTabController() = default;
  virtual core::Event<>& PlayersRatingTabButtonClicked() = 0;
  virtual core::Event<>& TeamsRatingTabButtonClicked() = 0;
  virtual void ActivatePlayerRatingsTab() = 0;
  virtual void ActivateTeamRatingsTab() = 0;
  virtual void Reset() = 0;
  virtual engine::Transform& GetPlayersRatingContainer() = 0;
  virtual engine::Transform& GetTeamsRatingContainer() = 0;
};

class RatingTabController final : public TeamTabBaseController, public IRatingTabController {
 public:
  void Inject(di::Injector& in);
  void BuildPage(engine::GameObject& page);

  // Set with the template.
  engine::GameObject* playersRoot = nullptr;
  engine::GameObject* teamsRoot = nullptr;
  gui::Button* playersTabButton = nullptr;
  gui::Button* teamsTabButton = nullptr;
  engine::GameObject* playersContainer = nullptr;
  engine::GameObject* teamsContainer = nullptr;
  gui::Text* playersCaption = nullptr;
  gui::Text* teamsCaption = nullptr;
  const char* tabPressedSprite = "button_orange";
  const char* tabUnPressedSprite = "button_blue";
  engine::Color selectedTabTextColor = engine::Color::White();
  engine::Color unSelectedTabTextColor{0.82f, 0.88f, 1.0f, 1.0f};

  core::Event<>& PlayersRatingTabButtonClicked() override { return _playersClicked; }
  core::Event<>& TeamsRatingTabButtonClicked() override { return _teamsClicked; }
  void ActivatePlayerRatingsTab() override;
  void ActivateTeamRatingsTab() override;
  void Reset() override { ActivateTeamRatingsTab(); }
  engine::Transform& GetPlayersRatingContainer() override;
  engine::Transform& GetTeamsRatingContainer() override;

  void OnPlayersButtonClicked();
  void OnTeamsButtonClicked();

 protected:
  const std::type_info& StateType() const override { return typeid(RatingState); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Style(bool players);

  ui::UIEventManager* _uiEventManager = nullptr;
  core::Event<> _playersClicked;
  core::Event<> _teamsClicked;
};

}  // namespace tilvane::teams
