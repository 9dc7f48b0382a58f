/*
 * Builds the team panel's objects in a child container and runs their managers from start to end.
 * The four installers pass work on through the scope's fields: the first stores the page views,
 * the second makes the page states from them, the third gives the states to the tab machine and
 * the views to the tabs manager, and the last makes the managers. Their order is therefore fixed.
 * A page the panel lacks leaves its view pointer null, and the later steps test for that instead
 * of failing.
 */
#include "teams/screens/TeamPanelScope.h"

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "teams/screens/AvatarsSelection.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/CreateTeamTabManager.h"
#include "teams/screens/EditCreateTeamManager.h"
#include "teams/screens/EditTeamPopUpManager.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/RatingTabManager.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/JoinTeamTabManager.h"
#include "teams/screens/LoadingPanelController.h"
#include "teams/screens/MyTeamManager.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamChatManager.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TeamAboutInfoManager.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamBadgePopUpManager.h"
#include "teams/screens/TeamDetailsManager.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamRowManager.h"
#include "teams/screens/TeamSearchPopUpManager.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {
namespace {

// Null when the panel has no such component, so the callers test the result before they inject or
// bind it.
template <class TView>
TView* FindView(TeamPanelController& panel) {
  return panel.gameObject().GetComponentInChildren<TView>(true);
}

// The state is made even when the view is null; only its Init is left out. The tab machine thus
// gets six real states whatever pages the template has, but the state of a lacking page has not
// been given a view.
template <class TState, class TView>
std::unique_ptr<TState> MakeState(TView* view) {
  auto state = std::make_unique<TState>();
  if (view != nullptr) state->Init(*view);
  return state;
}

}  // namespace

// The panel's views: its loading view, its badge views, the panel itself and its six pages, each found in
// the panel (inactive ones included) and given its services by the scope.
class TeamControllersInstaller final : public di::Installer {
 public:
  TeamControllersInstaller(di::DiContainer& container, TeamPanelScope& scope, TeamPanelController& panel)
      : Installer(container), _scope(scope), _panel(panel) {}

  // The loading view may be absent and is then not bound; the panel itself is bound in every case.
  // InstallTabs comes last, so the loading view, the badges and the panel are already bound when
  // the pages and tab buttons are injected.
  void InstallBindings() override {
    if (auto* loading = FindView<LoadingPanelController>(_panel))
      Container.Bind<ILoadingPanelController, LoadingPanelController>().FromInstance(*loading);
    // Each badge view adds a binding of the same type: a panel with three of them makes three Bind
    // calls for TeamBadgePopUpController.
    for (TeamBadgePopUpController* badge : _panel.gameObject().GetComponentsInChildren<TeamBadgePopUpController>(true))
      Container.Bind<TeamBadgePopUpController>().FromInstance(*badge);
    Container.Bind<ITeamPanelController>().FromInstance(static_cast<ITeamPanelController&>(_panel));
    Container.Bind<TeamPanelController>().FromInstance(_panel);
    InstallTabs();
  }

 private:
  // Stores the six view pointers in the scope first, because the three later installers read them
  // from there. The pointers own nothing: the components belong to the panel's objects, so the
  // scope must not outlive those.
  void InstallTabs() {
    TeamPanelScope& s = _scope;
    s._createView = FindView<CreateTeamTabController>(_panel);
    s._joinView = FindView<JoinTeamTabController>(_panel);
    s._chatView = FindView<TeamChatTabController>(_panel);
    s._myTeamView = FindView<MyTeamTabController>(_panel);
    s._ratingView = FindView<RatingTabController>(_panel);
    s._friendsView = FindView<FriendsTeamTabController>(_panel);
    // The pages' views and tab buttons are plain components of the template: the scope gives them their
    // services.
    if (s._createView != nullptr) Container.Inject(*s._createView);
    if (s._joinView != nullptr) Container.Inject(*s._joinView);
    if (s._chatView != nullptr) Container.Inject(*s._chatView);
    if (s._myTeamView != nullptr) Container.Inject(static_cast<TeamTabBaseController&>(*s._myTeamView));
    if (s._ratingView != nullptr) Container.Inject(*s._ratingView);
    if (s._friendsView != nullptr) Container.Inject(static_cast<TeamTabBaseController&>(*s._friendsView));
    for (TabButtonController* button : _panel.gameObject().GetComponentsInChildren<TabButtonController>(true))
      Container.Inject(*button);
    // A page is bound under its interface, and only when it was found. The friends page gets no
    // binding here; its state and the tabs manager reach it through the scope's pointer.
    if (s._createView != nullptr)
      Container.Bind<ICreateTeamTabController>().FromInstance(static_cast<ICreateTeamTabController&>(*s._createView));
    if (s._joinView != nullptr)
      Container.Bind<IJoinTeamTabController>().FromInstance(static_cast<IJoinTeamTabController&>(*s._joinView));
    if (s._chatView != nullptr)
      Container.Bind<ITeamChatTabController>().FromInstance(static_cast<ITeamChatTabController&>(*s._chatView));
    if (s._myTeamView != nullptr)
      Container.Bind<IMyTeamTabController>().FromInstance(static_cast<IMyTeamTabController&>(*s._myTeamView));
    if (s._ratingView != nullptr)
      Container.Bind<IRatingTabController>().FromInstance(static_cast<IRatingTabController&>(*s._ratingView));
  }

  TeamPanelScope& _scope;
  TeamPanelController& _panel;
};

// The six page states, each set up with its page's view, given only to the tab machine.
class TeamStatesInstaller final : public di::Installer {
 public:
  TeamStatesInstaller(di::DiContainer& container, TeamPanelScope& scope) : Installer(container), _scope(scope) {}

  // Needs the view pointers, so TeamControllersInstaller must have run. Nothing is bound in the
  // container: the scope owns the states, and the tab machine receives them as plain pointers.
  void InstallBindings() override {
    TeamPanelScope& s = _scope;
    s._createState = MakeState<CreateTeamTabState>(s._createView);
    s._joinState = MakeState<JoinTeamTabState>(s._joinView);
    s._chatState = MakeState<TeamChatTabState>(s._chatView);
    s._myTeamState = MakeState<MyTeamState>(s._myTeamView);
    s._ratingState = MakeState<RatingState>(s._ratingView);
    s._friendsState = MakeState<FriendsTeamTabState>(s._friendsView);
  }

 private:
  TeamPanelScope& _scope;
};

// The tab machine over the six states, and the manager that turns tab presses and the panel's signals into
// page changes.
class TeamStateMachinesInstaller final : public di::Installer {
 public:
  TeamStateMachinesInstaller(di::DiContainer& container, TeamPanelScope& scope) : Installer(container), _scope(scope) {}

  void InstallBindings() override {
    TeamPanelScope& s = _scope;
    // None of the scope's installers binds these three services, so they have to come from the
    // parent container.
    s._stateMachine = std::make_unique<TabsStateMachine>(Container.Resolve<TeamBlackBoardEvents>(),
                                                         Container.Resolve<TeamGeneralData>(), Container.Resolve<TeamConfig>());
    s._stateMachine->Init({s._createState.get(), s._joinState.get(), s._chatState.get(), s._myTeamState.get(),
                           s._ratingState.get(), s._friendsState.get()});
    // One machine under two types: a request for the base StateMachine and one for
    // TabsStateMachine lead to the same object.
    Container.Bind<teams::StateMachine>().FromInstance(static_cast<teams::StateMachine&>(*s._stateMachine));
    Container.Bind<TabsStateMachine>().FromInstance(*s._stateMachine);
    // Lacking pages are left out, not kept as null, so a place in this list is no fixed page
    // number. With all six views My Team is at index 3; without the chat view it moves to index 2.
    std::vector<ITeamTabController*> tabs;
    for (TeamTabBaseController* view : std::initializer_list<TeamTabBaseController*>{
             s._createView, s._joinView, s._chatView, s._myTeamView, s._ratingView, s._friendsView})
      if (view != nullptr) tabs.push_back(view);
    s._tabsManager = std::make_unique<TabsManager>(*s._stateMachine, std::move(tabs), Container.Resolve<di::SignalBus>());
    Container.Bind<TabsManager>().FromInstance(*s._tabsManager);
  }

 private:
  TeamPanelScope& _scope;
};

// The managers of the pages, of the panel's popups and of its badges, one each; a page's managers only when
// the panel has that page.
class TeamManagersInstaller final : public di::Installer {
 public:
  TeamManagersInstaller(di::DiContainer& container, TeamPanelScope& scope) : Installer(container), _scope(scope) {}

  void InstallBindings() override {
    TeamPanelScope& s = _scope;
    di::DiContainer& c = Container;
    auto& blackBoard = c.Resolve<TeamBlackBoardEvents>();
    // These two belong to no single page, so they are made whatever views exist, and bound first
    // so that the managers below can ask for them. The scope calls neither Initialize nor Dispose
    // on them.
    s._editCreateTeamManager = c.Instantiate<EditCreateTeamManager>();
    c.Bind<EditCreateTeamManager>().FromInstance(*s._editCreateTeamManager);
    s._teamRowManager = c.Instantiate<TeamRowManager>();
    c.Bind<TeamRowManager>().FromInstance(*s._teamRowManager);
    // The page managers take the black board in their constructor and the rest of their services
    // through Inject, hence the two steps. The push into _tabManagers is what gets a manager
    // initialised and disposed: one that is made but not added would get neither call.
    if (s._createView != nullptr) {
      s._createTeamTabManager = std::make_unique<CreateTeamTabManager>(blackBoard);
      c.Inject(*s._createTeamTabManager);
      s._tabManagers.push_back(s._createTeamTabManager.get());
      c.Bind<CreateTeamTabManager>().FromInstance(*s._createTeamTabManager);
    }
    if (s._joinView != nullptr) {
      s._joinTeamTabManager = std::make_unique<JoinTeamTabManager>(blackBoard);
      c.Inject(*s._joinTeamTabManager);
      s._tabManagers.push_back(s._joinTeamTabManager.get());
      c.Bind<JoinTeamTabManager>().FromInstance(*s._joinTeamTabManager);
      // The search popup's manager exists only with the Join page. It is not in _tabManagers, so
      // the constructor and the destructor each test its pointer and call it by name; the About
      // manager of the My Team page is handled the same way.
      s._teamSearchPopUpManager = c.Instantiate<TeamSearchPopUpManager>();
      c.Bind<TeamSearchPopUpManager>().FromInstance(*s._teamSearchPopUpManager);
    }
    // The chat manager is not bound in the container, and neither is the rating manager: they are
    // reached through the scope's Chat() and Rating().
    if (s._chatView != nullptr) {
      s._teamChatManager = std::make_unique<TeamChatManager>(blackBoard);
      c.Inject(*s._teamChatManager);
      s._tabManagers.push_back(s._teamChatManager.get());
    }
    if (s._myTeamView != nullptr) {
      s._myTeamManager = std::make_unique<MyTeamManager>(blackBoard);
      c.Inject(*s._myTeamManager);
      s._tabManagers.push_back(s._myTeamManager.get());
      c.Bind<MyTeamManager>().FromInstance(*s._myTeamManager);
      s._teamAboutInfoManager = c.Instantiate<TeamAboutInfoManager>();
      c.Bind<TeamAboutInfoManager>().FromInstance(*s._teamAboutInfoManager);
    }
    if (s._ratingView != nullptr) {
      s._ratingTabManager = std::make_unique<RatingTabManager>(blackBoard);
      c.Inject(*s._ratingTabManager);
      s._tabManagers.push_back(s._ratingTabManager.get());
    }
    // These four depend on no page and are made every time, which is why the scope calls them
    // without a null test.
    s._teamDetailsManager = c.Instantiate<TeamDetailsManager>();
    c.Bind<TeamDetailsManager>().FromInstance(*s._teamDetailsManager);
    s._editTeamPopUpManager = c.Instantiate<EditTeamPopUpManager>();
    c.Bind<EditTeamPopUpManager>().FromInstance(*s._editTeamPopUpManager);
    s._teamBadgePopUpManager = c.Instantiate<TeamBadgePopUpManager>();
    c.Bind<TeamBadgePopUpManager>().FromInstance(*s._teamBadgePopUpManager);
    s._avatarsSelectionPanelManager = c.Instantiate<AvatarsSelectionPanelManager>();
    c.Bind<AvatarsSelectionPanelManager>().FromInstance(*s._avatarsSelectionPanelManager);
  }

 private:
  TeamPanelScope& _scope;
};

// The installers share this one child container. Initialize starts only when all four are done, so
// a manager that looks up another one while it initialises finds every object of the scope already
// made.
TeamPanelScope::TeamPanelScope(di::DiContainer& parent, TeamPanelController& panel)
    : _container(std::make_unique<di::DiContainer>(&parent)) {
  di::DiContainer& c = *_container;
  c.Install<TeamControllersInstaller>(*this, panel);
  c.Install<TeamStatesInstaller>(*this);
  c.Install<TeamStateMachinesInstaller>(*this);
  c.Install<TeamManagersInstaller>(*this);

  // The tabs manager comes first, then the page managers in the order they were added: create,
  // join, chat, My Team, rating, less those whose page is lacking. The managers of the popups and
  // badges follow.
  _tabsManager->Initialize();
  for (TabManagerBase* manager : _tabManagers) manager->Initialize();
  if (_teamSearchPopUpManager) _teamSearchPopUpManager->Initialize();
  _teamDetailsManager->Initialize();
  if (_teamAboutInfoManager) _teamAboutInfoManager->Initialize();
  _editTeamPopUpManager->Initialize();
  _teamBadgePopUpManager->Initialize();
  _avatarsSelectionPanelManager->Initialize();
}

// The body runs before the members are destroyed, so each manager is still alive while the others
// are disposed. Afterwards the members go in reverse order of declaration, which leaves the
// container, declared first, until last. A new manager with an Initialize call above needs its
// Dispose at the mirrored place here.
TeamPanelScope::~TeamPanelScope() {
  _avatarsSelectionPanelManager->Dispose();
  _teamBadgePopUpManager->Dispose();
  _editTeamPopUpManager->Dispose();
  if (_teamAboutInfoManager) _teamAboutInfoManager->Dispose();
  _teamDetailsManager->Dispose();
  if (_teamSearchPopUpManager) _teamSearchPopUpManager->Dispose();
  // Walks the list backwards: with create, join and chat managers added as 0, 1, 2, they are
  // disposed as 2, 1, 0.
  for (auto it = _tabManagers.rbegin(); it != _tabManagers.rend(); ++it) (*it)->Dispose();
  _tabsManager->Dispose();
}

}  // namespace tilvane::teams
