// The team panel's own scope, made with the panel and ended with it: the tab machine with its six page
// states, the manager that turns tab presses and the panel's signals into page changes, and the managers of
// the pages and of the panel's popups. It resolves what it needs from the map scene's container (through a
// child container that adds the panel and its pages) and ends before the panel's objects go.
#pragma once
#include <memory>
#include <vector>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::teams {

class CreateTeamTabManager;
class EditCreateTeamManager;
class JoinTeamTabManager;
class MyTeamManager;
class RatingTabManager;
class EditTeamPopUpManager;
class TabManagerBase;
class TabsManager;
class TabsStateMachine;
class TeamAboutInfoManager;
class TeamDetailsManager;
class TeamPanelController;
class TeamRowManager;
class TeamSearchPopUpManager;
class CreateTeamTabState;
class JoinTeamTabState;
class TeamChatTabState;
class MyTeamState;
class RatingState;
class FriendsTeamTabState;

class TeamPanelScope {
 public:
  TeamPanelScope(di::DiContainer& parent, TeamPanelController& panel);
  ~TeamPanelScope();
  TeamPanelScope(const TeamPanelScope&) = delete;
  TeamPanelScope& operator=(const TeamPanelScope&) = delete;

  di::DiContainer& Container() { return *_container; }
  TabsStateMachine& StateMachine() { return *_stateMachine; }
  CreateTeamTabManager& CreateTab() { return *_createTeamTabManager; }
  JoinTeamTabManager& JoinTab() { return *_joinTeamTabManager; }
  MyTeamManager& MyTeam() { return *_myTeamManager; }
  TeamSearchPopUpManager& Search() { return *_teamSearchPopUpManager; }
  TeamDetailsManager& Details() { return *_teamDetailsManager; }
  TeamAboutInfoManager& About() { return *_teamAboutInfoManager; }
  EditTeamPopUpManager& Edit() { return *_editTeamPopUpManager; }
  RatingTabManager* Rating() { return _ratingTabManager.get(); }

 private:
  std::unique_ptr<di::DiContainer> _container;
  std::unique_ptr<TabsStateMachine> _stateMachine;
  std::unique_ptr<CreateTeamTabState> _createState;
  std::unique_ptr<JoinTeamTabState> _joinState;
  std::unique_ptr<TeamChatTabState> _chatState;
  std::unique_ptr<MyTeamState> _myTeamState;
  std::unique_ptr<RatingState> _ratingState;
  std::unique_ptr<FriendsTeamTabState> _friendsState;
  std::unique_ptr<TabsManager> _tabsManager;
  std::unique_ptr<EditCreateTeamManager> _editCreateTeamManager;
  std::unique_ptr<TeamRowManager> _teamRowManager;
  std::unique_ptr<CreateTeamTabManager> _createTeamTabManager;
  std::unique_ptr<JoinTeamTabManager> _joinTeamTabManager;
  std::unique_ptr<MyTeamManager> _myTeamManager;
  std::unique_ptr<RatingTabManager> _ratingTabManager;
  std::unique_ptr<TeamSearchPopUpManager> _teamSearchPopUpManager;
  std::unique_ptr<TeamDetailsManager> _teamDetailsManager;
  std::unique_ptr<TeamAboutInfoManager> _teamAboutInfoManager;
  std::unique_ptr<EditTeamPopUpManager> _editTeamPopUpManager;
  // In the order they were initialised; disposed in reverse.
  std::vector<TabManagerBase*> _tabManagers;
};

}  // namespace tilvane::teams
