// The team panel popup, made from the template at TeamPrefabs.teamPopUpPath each time it is shown and
// destroyed when it closes. It holds the pre-join and post-join groups (their tab buttons and pages), the
// header (team name, badge, info button), a loading mark and the touch catcher. Its pages are the states of a
// tab machine that lives in the panel's own scope (TeamPanelScope), made with the panel and ended with it.
//
// The loading mark: SetLoadingObject(true) shows it and starts a countdown of TeamConfig.teamNetworkTimeOut
// seconds, at whose end it hides; each start runs its own countdown and the end of any hides the mark.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
#include "teams/screens/ITeamPanelController.h"
#include "teams/state/TeamTab.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::di {
class DiContainer;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class PointerDownHandler;
class TabButtonController;
class TeamBadgePopUpController;
class TeamNameController;
class TeamPanelScope;
struct TeamAvatarsConfig;
struct TeamConfig;

class TeamPanelController final : public ui::PopupController, public di::IInjectable, public ITeamPanelController {
 public:
  // The tab argument is the opener's and is not used: the panel manager names the pages to show.
  class Factory : public di::PlaceholderFactory<TeamPanelController*, TeamTab> {};
  // Registers the panel's template (with its pages) under `path`.
  static void RegisterTemplate(std::string_view path);

  TeamPanelController();
  ~TeamPanelController() override;

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* infoButton = nullptr;
  TeamNameController* teamNameController = nullptr;
  TeamBadgePopUpController* teamBadgePopUpController = nullptr;
  std::vector<engine::GameObject*> preJoinTeamGameObjects;
  std::vector<engine::GameObject*> postJoinTeamObjects;
  std::vector<TabButtonController*> tabButtonControllers;
  engine::GameObject* loadingObject = nullptr;
  PointerDownHandler* pointerDownHandler = nullptr;

  core::Event<TeamTab>& PostJoinPanelEnabled() override { return _postJoinPanelEnabled; }
  core::Event<TeamTab>& PreJoinPanelEnabled() override { return _preJoinPanelEnabled; }
  core::Event<>& OnCloseButtonClicked() override { return _onCloseButtonClicked; }
  core::Event<>& OnInfoButtonClick() override { return _onInfoButtonClick; }
  void SetActivePreJoinPanel(bool activeState, TeamTab defaultOpeningTab) override;
  void SetActivePostJoinPanel(bool activeState, TeamTab defaultOpeningTab) override;
  void SetTeamAvatar(int avatarID) override;
  void SetTeamName(std::string_view text) override;

  void SetLoadingObject(bool active);

  // The panel's scope (made at the first need); null before injection.
  TeamPanelScope* Scope();
  // Ends the scope now (the map scene ends before its objects go).
  void EndScope();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnEnterComplete() override {}
  void OnClose() override { _onCloseButtonClicked.Invoke(); }
  void OnCloseComplete() override {}

 private:
  void SetActiveGroup(const std::vector<engine::GameObject*>& group, bool activeState, TeamTab tab, TeamTab fallback,
                      core::Event<TeamTab>& event);
  void Unsubscribe();

  TeamTab _openerTab = TeamTab::None;
  di::DiContainer* _container = nullptr;
  const TeamAvatarsConfig* _teamAvatarsConfig = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  di::SignalBus* _signalBus = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::unique_ptr<TeamPanelScope> _scope;
  core::Event<TeamTab> _postJoinPanelEnabled;
  core::Event<TeamTab> _preJoinPanelEnabled;
  core::Event<> _onCloseButtonClicked;
  core::Event<> _onInfoButtonClick;
  bool _subscribed = false;
  di::SignalSubscription _loading, _activatePointer, _deactivatePointer;
  // Each countdown of the loading mark checks that the panel still lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
