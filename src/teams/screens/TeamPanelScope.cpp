#include "teams/screens/TeamPanelScope.h"

#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/CreateTeamTabManager.h"
#include "teams/screens/EditCreateTeamManager.h"
#include "teams/screens/EditTeamPopUpManager.h"
#include "teams/screens/EmptyTabControllers.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/JoinTeamTabManager.h"
#include "teams/screens/LoadingPanelController.h"
#include "teams/screens/MyTeamManager.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/RatingTabManager.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamAboutInfoManager.h"
#include "teams/screens/TeamDetailsManager.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamRowManager.h"
#include "teams/screens/TeamSearchPopUpManager.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {
namespace {

template <class TView>
TView* FindView(TeamPanelController& panel) {
  return panel.gameObject().GetComponentInChildren<TView>(true);
}

template <class TState, class TView>
std::unique_ptr<TState> MakeState(TView* view) {
  auto state = std::make_unique<TState>();
  if (view != nullptr) state->Init(*view);
  return state;
}

}  // namespace

TeamPanelScope::TeamPanelScope(di::DiContainer& parent, TeamPanelController& panel)
    : _container(std::make_unique<di::DiContainer>(&parent)) {
  di::DiContainer& c = *_container;
  auto& blackBoard = c.Resolve<TeamBlackBoardEvents>();
  auto& signalBus = c.Resolve<di::SignalBus>();

  auto* createView = FindView<CreateTeamTabController>(panel);
  auto* joinView = FindView<JoinTeamTabController>(panel);
  auto* chatView = FindView<TeamChatTabController>(panel);
  auto* myTeamView = FindView<MyTeamTabController>(panel);
  auto* ratingView = FindView<RatingTabController>(panel);
  auto* friendsView = FindView<FriendsTeamTabController>(panel);
  // The pages' views and tab buttons are plain components of the template: the scope gives them their
  // services.
  if (createView != nullptr) c.Inject(*createView);
  if (joinView != nullptr) c.Inject(*joinView);
  if (chatView != nullptr) c.Inject(static_cast<TeamTabBaseController&>(*chatView));
  if (myTeamView != nullptr) c.Inject(static_cast<TeamTabBaseController&>(*myTeamView));
  if (ratingView != nullptr) c.Inject(*ratingView);
  if (friendsView != nullptr) c.Inject(static_cast<TeamTabBaseController&>(*friendsView));
  for (TabButtonController* button : panel.gameObject().GetComponentsInChildren<TabButtonController>(true)) c.Inject(*button);

  _stateMachine = std::make_unique<TabsStateMachine>(blackBoard, c.Resolve<TeamGeneralData>(), c.Resolve<TeamConfig>());
  _createState = MakeState<CreateTeamTabState>(createView);
  _joinState = MakeState<JoinTeamTabState>(joinView);
  _chatState = MakeState<TeamChatTabState>(chatView);
  _myTeamState = MakeState<MyTeamState>(myTeamView);
  _ratingState = MakeState<RatingState>(ratingView);
  _friendsState = MakeState<FriendsTeamTabState>(friendsView);
  _stateMachine->Init({_createState.get(), _joinState.get(), _chatState.get(), _myTeamState.get(), _ratingState.get(),
                       _friendsState.get()});

  c.Bind<ITeamPanelController>().FromInstance(static_cast<ITeamPanelController&>(panel));
  c.Bind<teams::StateMachine>().FromInstance(static_cast<teams::StateMachine&>(*_stateMachine));
  c.Bind<TabsStateMachine>().FromInstance(*_stateMachine);
  if (createView != nullptr) c.Bind<ICreateTeamTabController>().FromInstance(static_cast<ICreateTeamTabController&>(*createView));
  if (joinView != nullptr) c.Bind<IJoinTeamTabController>().FromInstance(static_cast<IJoinTeamTabController&>(*joinView));
  if (myTeamView != nullptr) c.Bind<IMyTeamTabController>().FromInstance(static_cast<IMyTeamTabController&>(*myTeamView));
  if (ratingView != nullptr) c.Bind<IRatingTabController>().FromInstance(static_cast<IRatingTabController&>(*ratingView));
  _editCreateTeamManager = c.Instantiate<EditCreateTeamManager>();
  c.Bind<EditCreateTeamManager>().FromInstance(*_editCreateTeamManager);
  _teamRowManager = c.Instantiate<TeamRowManager>();
  c.Bind<TeamRowManager>().FromInstance(*_teamRowManager);

  std::vector<ITeamTabController*> tabs;
  for (TeamTabBaseController* view : std::initializer_list<TeamTabBaseController*>{createView, joinView, chatView, myTeamView,
                                                                                  ratingView, friendsView})
    if (view != nullptr) tabs.push_back(view);
  _tabsManager = std::make_unique<TabsManager>(*_stateMachine, std::move(tabs), signalBus);

  if (createView != nullptr) {
    _createTeamTabManager = std::make_unique<CreateTeamTabManager>(blackBoard);
    c.Inject(*_createTeamTabManager);
    _tabManagers.push_back(_createTeamTabManager.get());
  }
  if (joinView != nullptr) {
    _joinTeamTabManager = std::make_unique<JoinTeamTabManager>(blackBoard);
    c.Inject(*_joinTeamTabManager);
    _tabManagers.push_back(_joinTeamTabManager.get());
    _teamSearchPopUpManager = c.Instantiate<TeamSearchPopUpManager>();
  }
  if (myTeamView != nullptr) {
    _myTeamManager = std::make_unique<MyTeamManager>(blackBoard);
    c.Inject(*_myTeamManager);
    _tabManagers.push_back(_myTeamManager.get());
    _teamAboutInfoManager = c.Instantiate<TeamAboutInfoManager>();
  }
  if (ratingView != nullptr) {
    _ratingTabManager = std::make_unique<RatingTabManager>(blackBoard);
    c.Inject(*_ratingTabManager);
    _tabManagers.push_back(_ratingTabManager.get());
  }
  _teamDetailsManager = c.Instantiate<TeamDetailsManager>();
  _editTeamPopUpManager = c.Instantiate<EditTeamPopUpManager>();

  _tabsManager->Initialize();
  for (TabManagerBase* manager : _tabManagers) manager->Initialize();
  if (_teamSearchPopUpManager) _teamSearchPopUpManager->Initialize();
  _teamDetailsManager->Initialize();
  if (_teamAboutInfoManager) _teamAboutInfoManager->Initialize();
  _editTeamPopUpManager->Initialize();
}

TeamPanelScope::~TeamPanelScope() {
  _editTeamPopUpManager->Dispose();
  if (_teamAboutInfoManager) _teamAboutInfoManager->Dispose();
  _teamDetailsManager->Dispose();
  if (_teamSearchPopUpManager) _teamSearchPopUpManager->Dispose();
  for (auto it = _tabManagers.rbegin(); it != _tabManagers.rend(); ++it) (*it)->Dispose();
  _tabsManager->Dispose();
}

}  // namespace tilvane::teams
