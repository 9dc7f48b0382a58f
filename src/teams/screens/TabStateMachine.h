// The team panel shows one page at a time; which one is the state of this machine. Each page is a state that
// owns the page's view, each page with logic has a tab manager told when its state is reached or left, and
// each page's view turns a press of its tab button into a request for its state.
//
// A request made while a change runs (from a state's Initialize or Dispose, or from a listener of the
// announcement) is queued and runs right after that change has been announced, each once, in the order made.
// The machine lives as long as the panel, so every opening of the panel starts with no current state.
// Main thread only.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/services/IStateEntity.h"
#include "platform/core/Event.h"
#include "platform/di/SignalBus.h"
#include "teams/state/TeamTab.h"

namespace tilvane::teams {

class TeamBlackBoardEvents;
class TeamGeneralData;
struct TeamConfig;

// A state of the tab machine.
class IStateTab : public app::IStateEntity {};

// Shows or hides a page.
class IActivitar {
 public:
  virtual ~IActivitar() = default;
  virtual void SetActive(bool active) = 0;
};

// A tab view: asks for its page's state when its tab button is pressed.
class ITeamTabController {
 public:
  virtual ~ITeamTabController() = default;
  virtual core::Event<const std::type_info&>& TabButtonPressed() = 0;
  virtual const std::type_info& State() const = 0;
};

class StateMachine {
 public:
  StateMachine(TeamBlackBoardEvents& teamBlackBoardEvents, TeamGeneralData& teamGeneralData,
               const TeamConfig& teamConfig);
  virtual ~StateMachine() = default;

  virtual std::string_view Name() const { return "StateMachine"; }

  // Registers each state under its concrete type, in the order given; two states of one type throw.
  void Init(const std::vector<app::IStateEntity*>& states);

  void ChangeState(TeamTab tab);
  void ChangeState(const std::type_info& stateType, bool reload = false);
  template <class TState>
  void ChangeState(bool reload = false) {
    ChangeState(typeid(TState), reload);
  }

  // The state type of a page; `None`, `Inbox` and any value outside the pages throw std::out_of_range naming
  // "teamTab".
  static const std::type_info& GetStateType(TeamTab tab);

  // Leaves the current page for its fall-back: the configured fall-back of the default pre-join or post-join
  // page, otherwise the page shown before. With nothing shown it does nothing (logged).
  void GoToPreviousState();
  // Raises the team state's ReloadState, then enters the current state again and announces it. With nothing
  // shown it does nothing (logged).
  void ReloadCurrentState();

  app::IStateEntity* CurrentState() const { return _currentState; }
  app::IStateEntity* PreviousState() const { return _previousState; }

 protected:
  virtual void OnStateChange(app::IStateEntity& target);

 private:
  using IStateEntity = app::IStateEntity;

  TeamBlackBoardEvents& _teamBlackBoardEvents;
  TeamGeneralData& _teamGeneralData;
  const TeamConfig& _teamConfig;
  IStateEntity* _currentState = nullptr;
  IStateEntity* _previousState = nullptr;
  bool _isStateChangeInProgress = false;
  std::unordered_map<std::type_index, IStateEntity*> _validStates;
  std::deque<std::pair<const std::type_info*, bool>> _stateChangeQueue;
};

class TabsStateMachine : public StateMachine {
 public:
  using StateMachine::StateMachine;
  std::string_view Name() const override { return "TabsStateMachine"; }
  void Init(const std::vector<IStateTab*>& states);
};

// The base of the six page states: entering shows the page, leaving hides it.
class StateTabBase : public IStateTab {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  IActivitar* Tab = nullptr;
};

// The six pages. Each takes its page's view; until the pages' own views exist any page view will do.
#define TILVANE_TEAM_TAB_STATE_(Name)           \
  class Name : public StateTabBase {            \
   public:                                      \
    void Init(IActivitar& view) { Tab = &view; } \
  };
TILVANE_TEAM_TAB_STATE_(CreateTeamTabState)
TILVANE_TEAM_TAB_STATE_(JoinTeamTabState)
TILVANE_TEAM_TAB_STATE_(TeamChatTabState)
TILVANE_TEAM_TAB_STATE_(MyTeamState)
TILVANE_TEAM_TAB_STATE_(RatingState)
TILVANE_TEAM_TAB_STATE_(FriendsTeamTabState)
#undef TILVANE_TEAM_TAB_STATE_

// The base of the tab managers: TargetStateReached when the machine enters the manager's state,
// TargetStateExited on every change to another state (managers tolerate repeated exits).
class TabManagerBase {
 public:
  explicit TabManagerBase(TeamBlackBoardEvents& teamBlackBoardEvents) : _teamBlackBoardEvents(teamBlackBoardEvents) {}
  virtual ~TabManagerBase() = default;

  virtual void Initialize();
  virtual void Dispose();
  // The state the manager serves; the base serves none.
  virtual const std::type_info* TargetState() const { return nullptr; }

  core::Event<> TargetStateReached;
  core::Event<> TargetStateExited;

 protected:
  virtual void OnInitialize();
  virtual void OnDispose();
  virtual void OnTargetStateReached() {}
  virtual void OnStateExitedReached() {}

  TeamBlackBoardEvents& _teamBlackBoardEvents;

 private:
  void OnStateChanged(const std::type_info& stateType);

  core::Event<const std::type_info&>::Id _stateChangedId = 0;
  core::Event<>::Id _reachedId = 0;
  core::Event<>::Id _exitedId = 0;
};

// Turns tab presses and the panel's pre-join and post-join signals into requests of the machine.
class TabsManager {
 public:
  TabsManager(StateMachine& stateMachine, std::vector<ITeamTabController*> teamTabs, di::SignalBus& signalBus)
      : _stateMachine(stateMachine), _teamTabs(std::move(teamTabs)), _signalBus(signalBus) {}

  void Initialize();
  // Leaves the two signals; the tab views end with the panel.
  void Dispose();

 private:
  void OnTabPressed(const std::type_info& stateType) { _stateMachine.ChangeState(stateType, false); }

  StateMachine& _stateMachine;
  std::vector<ITeamTabController*> _teamTabs;
  di::SignalBus& _signalBus;
  di::SignalSubscription _preJoin;
  di::SignalSubscription _postJoin;
};

}  // namespace tilvane::teams
