/*
 * Runs the panel's page changes and tells the rest of the panel about them. Tab presses and panel
 * signals enter through TabsManager, which asks StateMachine for a state; the machine disposes the
 * old state, initializes the new one and announces its type on the blackboard events. Each
 * initialized TabManagerBase hears that announcement and compares the type with its own target.
 * States must be registered through Init before any change is requested, because a change to an
 * unknown type throws.
 */
#include "teams/screens/TabStateMachine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {
namespace {

// "MyTeamState" for tilvane::teams::MyTeamState.
std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If demangling
  // fails, the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

StateMachine::StateMachine(TeamBlackBoardEvents& teamBlackBoardEvents, TeamGeneralData& teamGeneralData,
                           const TeamConfig& teamConfig)
    : _teamBlackBoardEvents(teamBlackBoardEvents), _teamGeneralData(teamGeneralData), _teamConfig(teamConfig) {}

void StateMachine::Init(const std::vector<app::IStateEntity*>& states) {
  for (app::IStateEntity* state : states) {
    // typeid on the dereferenced pointer gives the concrete class, the same key that GetStateType
    // returns for a page.
    if (!_validStates.emplace(std::type_index(typeid(*state)), state).second)
      throw std::invalid_argument("a state of type " + ShortTypeName(typeid(*state)) + " is already registered");
  }
}

void StateMachine::ChangeState(TeamTab tab) { ChangeState(GetStateType(tab), false); }

void StateMachine::ChangeState(const std::type_info& stateType, bool reload) {
  if (_isStateChangeInProgress) {
    // Keeping only the address is enough, as type_info objects live until the program ends.
    _stateChangeQueue.emplace_back(&stateType, reload);
    return;
  }
  // Checked before the change is marked as running, so a refused request never blocks the queue.
  const auto found = _validStates.find(std::type_index(stateType));
  if (found == _validStates.end())
    throw std::out_of_range("target state is not valid,target state name:" + ShortTypeName(stateType) +
                            " (Parameter 'type')");
  _isStateChangeInProgress = true;
  app::IStateEntity* target = found->second;
  // A repeated request for the shown page ends here without hiding, showing or announcing
  // anything. A reload passes this check and runs the whole cycle on the same state.
  if (target == _currentState && !reload) {
    app::LogHelper::WriteLog("StateManager(" + std::string(Name()) + "), Already in state: " +
                             ShortTypeName(typeid(*target)) + ".");
    _isStateChangeInProgress = false;
    return;
  }
  if (_currentState != nullptr) _currentState->Dispose();
  // A reload keeps the previous page. Otherwise, after going from Chat to Rating and reloading
  // Rating, going back would lead to Rating itself.
  if (!reload) _previousState = _currentState;
  _currentState = target;
  _currentState->Initialize();
  // Announced while the change is still marked as running, so a request from a listener is queued
  // instead of starting a nested change.
  OnStateChange(*_currentState);
  _isStateChangeInProgress = false;
  // Each queued request runs as a full change, which drains the rest of the queue itself. If A's
  // Initialize asks for B and then C, A is announced first, then B is entered and announced, then
  // C.
  while (!_stateChangeQueue.empty() && !_isStateChangeInProgress) {
    // Copied out, because pop_front destroys the element.
    const auto [type, queuedReload] = _stateChangeQueue.front();
    _stateChangeQueue.pop_front();
    ChangeState(*type, queuedReload);
  }
}

const std::type_info& StateMachine::GetStateType(TeamTab tab) {
  switch (tab) {
    case TeamTab::Create: return typeid(CreateTeamTabState);
    case TeamTab::Join: return typeid(JoinTeamTabState);
    case TeamTab::Chat: return typeid(TeamChatTabState);
    case TeamTab::MyTeam: return typeid(MyTeamState);
    case TeamTab::Rating: return typeid(RatingState);
    case TeamTab::Friends: return typeid(FriendsTeamTabState);
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'teamTab') "
                              "Actual value was " + std::to_string(static_cast<int>(tab)) + ".");
  }
}

// The configured defaults are checked before the history, so a default page goes to its fall-back
// even when a previous page is known. Going back is itself an ordinary change: from Rating back to
// Chat makes Rating the previous page, and a second step returns to it unless Chat is one of the
// defaults.
void StateMachine::GoToPreviousState() {
  if (_currentState == nullptr) {
    app::LogHelper::WriteLog("StateManager(" + std::string(Name()) + "), no state is shown to go back from.");
    return;
  }
  const std::type_info& current = typeid(*_currentState);
  if (current == GetStateType(_teamConfig.defaultPreJoinTeamTab)) {
    ChangeState(_teamConfig.defaultPreJoinTeamTabFallBack);
  } else if (current == GetStateType(_teamConfig.defaultPostJoinTeamTab)) {
    ChangeState(_teamConfig.defaultPostJoinTeamTabFallBack);
  } else if (_previousState != nullptr) {
    ChangeState(typeid(*_previousState), false);
  } else {
    app::LogHelper::WriteLog("StateManager(" + std::string(Name()) + "), no previous state to go back to.");
  }
}

void StateMachine::ReloadCurrentState() {
  if (_currentState == nullptr) {
    app::LogHelper::WriteLog("StateManager(" + std::string(Name()) + "), no state is shown to reload.");
    return;
  }
  // Raised before the change so that the state's Initialize and the listeners of the announcement
  // already see it.
  _teamGeneralData.ReloadState = true;
  ChangeState(typeid(*_currentState), true);
}

void StateMachine::OnStateChange(app::IStateEntity& target) { _teamBlackBoardEvents.FireOnStateChanged(typeid(target)); }

void TabsStateMachine::Init(const std::vector<IStateTab*>& states) {
  StateMachine::Init(std::vector<app::IStateEntity*>(states.begin(), states.end()));
}

// The page is switched on before the derived hook runs, and in Dispose switched off before its
// hook. A state without a view still runs its hooks.
void StateTabBase::Initialize() {
  if (Tab != nullptr) Tab->SetActive(true);
  OnInitialize();
}

void StateTabBase::Dispose() {
  if (Tab != nullptr) Tab->SetActive(false);
  OnDispose();
}

void TabManagerBase::Initialize() {
  _stateChangedId = _teamBlackBoardEvents.OnStateChanged.Add([this](const std::type_info& type) { OnStateChanged(type); });
  OnInitialize();
}

void TabManagerBase::Dispose() {
  _teamBlackBoardEvents.OnStateChanged.Remove(_stateChangedId);
  OnDispose();
}

// Connects the two events to the virtual handlers. An override that leaves out this base call no
// longer gets OnTargetStateReached or OnStateExitedReached.
void TabManagerBase::OnInitialize() {
  _reachedId = TargetStateReached.Add([this] { OnTargetStateReached(); });
  _exitedId = TargetStateExited.Add([this] { OnStateExitedReached(); });
}

void TabManagerBase::OnDispose() {
  TargetStateReached.Remove(_reachedId);
  TargetStateExited.Remove(_exitedId);
}

// Exited is raised for every other state, even if this manager's page was never shown; a manager
// without a target only ever gets exits.
void TabManagerBase::OnStateChanged(const std::type_info& stateType) {
  const std::type_info* target = TargetState();
  if (target != nullptr && *target == stateType)
    TargetStateReached.Invoke();
  else
    TargetStateExited.Invoke();
}

void TabsManager::Initialize() {
  for (ITeamTabController* tab : _teamTabs)
    tab->TabButtonPressed().Add([this](const std::type_info& type) { OnTabPressed(type); });
  // Both callbacks capture this, so Dispose has to run before the manager is destroyed. The signal
  // itself carries the page to open.
  _preJoin = _signalBus.Subscribe<PreJoinPanelEnabled>(
      [this](const PreJoinPanelEnabled& signal) { _stateMachine.ChangeState(signal.PreJoinTeamTabToGo); });
  _postJoin = _signalBus.Subscribe<PostJoinPanelEnabled>(
      [this](const PostJoinPanelEnabled& signal) { _stateMachine.ChangeState(signal.PostJoinTeamTabToGo); });
}

void TabsManager::Dispose() {
  _signalBus.Unsubscribe<PreJoinPanelEnabled>(_preJoin);
  _signalBus.Unsubscribe<PostJoinPanelEnabled>(_postJoin);
}

}  // namespace tilvane::teams
