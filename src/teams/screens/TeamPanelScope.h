// The team panel's own scope, made with the panel and ended with it: the tab machine with its six page
// states, the manager that turns tab presses and the panel's signals into page changes, and the managers of
// the pages, of the panel's popups and of its badges. It resolves what it needs from the map scene's
// container (through a child container that adds the panel and its pages) and ends before the panel's
// objects go. Four installers fill it, in this order: the panel's views (TeamControllersInstaller), the page
// states (TeamStatesInstaller), the tab machine (TeamStateMachinesInstaller) and the managers
// (TeamManagersInstaller); the managers are then initialised in that order and disposed in reverse.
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
class TeamChatManager;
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
class CreateTeamTabController;
class JoinTeamTabController;
class TeamChatTabController;
class MyTeamTabController;
class RatingTabController;
class FriendsTeamTabController;

class AvatarsSelectionPanelManager;
class TeamBadgePopUpManager;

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
  TeamChatManager& Chat() { return *_teamChatManager; }
  TeamSearchPopUpManager& Search() { return *_teamSearchPopUpManager; }
  TeamDetailsManager& Details() { return *_teamDetailsManager; }
  TeamAboutInfoManager& About() { return *_teamAboutInfoManager; }
  EditTeamPopUpManager& Edit() { return *_editTeamPopUpManager; }
  TeamBadgePopUpManager& Badges() { return *_teamBadgePopUpManager; }
  AvatarsSelectionPanelManager& AvatarsSelection() { return *_avatarsSelectionPanelManager; }
  RatingTabManager* Rating() { return _ratingTabManager.get(); }

 private:
  friend class TeamControllersInstaller;
  friend class TeamStatesInstaller;
  friend class TeamStateMachinesInstaller;
  friend class TeamManagersInstaller;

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
  std::unique_ptr<TeamChatManager> _teamChatManager;
  std::unique_ptr<RatingTabManager> _ratingTabManager;
  std::unique_ptr<TeamSearchPopUpManager> _teamSearchPopUpManager;
  std::unique_ptr<TeamDetailsManager> _teamDetailsManager;
  std::unique_ptr<TeamAboutInfoManager> _teamAboutInfoManager;
  std::unique_ptr<EditTeamPopUpManager> _editTeamPopUpManager;
  std::unique_ptr<TeamBadgePopUpManager> _teamBadgePopUpManager;
  std::unique_ptr<AvatarsSelectionPanelManager> _avatarsSelectionPanelManager;
  // The page views found in the panel (null when the template lacks one).
  CreateTeamTabController* _createView = nullptr;
  JoinTeamTabController* _joinView = nullptr;
  TeamChatTabController* _chatView = nullptr;
  MyTeamTabController* _myTeamView = nullptr;
  RatingTabController* _ratingView = nullptr;
  FriendsTeamTabController* _friendsView = nullptr;
  // In the order they were initialised; disposed in reverse.
  std::vector<TabManagerBase*> _tabManagers;
};

}  // namespace tilvane::teams
