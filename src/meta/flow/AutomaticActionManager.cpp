/*
 * Picks one handler for the idle map, starts it and, when an action releases, picks again. The run
 * counter ties this together: each new choice or directly run action takes the next number, and a
 * waiting choice or a release callback that holds an older one gives up. Choose filters the
 * handlers through IsEligible and compares priorities, StartAction runs the winning action, and
 * ReportRun feeds the counts that the next IsEligible reads.
 */
#include "meta/flow/AutomaticActionManager.h"

#include <exception>

#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/di/TypeName.h"

namespace tilvane::meta {
namespace {

constexpr double kChoiceDelaySeconds = 0.05;

// The class name without its namespaces ("TutorialActionHandler").
std::string ClassName(const std::type_info& type) {
  // "a::b::TutorialActionHandler" gives "TutorialActionHandler"; a name without a scope is
  // returned whole.
  std::string name = di::TypeName(type);
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void AutomaticActionManager::Inject(di::Injector& in) {
  // These three are required: the shown-item records in the core data are used below without a
  // null check.
  in(_actionHandlers)(_popupHandlers)(_coreMetaData);
  // The composed map binds them all; a test may leave out what its case does not ask.
  in.Optional(_metaGameStateManager)
      .Optional(_popupManager)
      .Optional(_metaGameConfigs)
      .Optional(_metaSceneData)
      .Optional(_gameStateManager)
      .Optional(_isolateModeManager);
}

async::Task<bool> AutomaticActionManager::RunAutomaticAction() {
  // Two calls within the wait take 1 and 2; when the first wakes, the counter is 2 and it returns
  // false, so only the second chooses.
  const int run = ++_runCount;
  co_await async::Delay(kChoiceDelaySeconds);
  // The map is checked after the wait, since its state may have changed meanwhile.
  if (run != _runCount || !CanChoose()) co_return false;
  co_return Choose();
}

bool AutomaticActionManager::RunOnce() {
  // Raised even if no choice can be made now, so a waiting choice is cancelled in that case too.
  ++_runCount;
  return CanChoose() && Choose();
}

// A service that is not bound sets no restriction.
bool AutomaticActionManager::CanChoose() const {
  if (_gameStateManager != nullptr && _gameStateManager->CurrentState().Value() != app::GameState::Map) return false;
  if (_metaGameStateManager != nullptr && _metaGameStateManager->CurrentState() != MetaSceneState::Default) return false;
  return _metaSceneData == nullptr || !_metaSceneData->IsInTutorial();
}

bool AutomaticActionManager::IsLowPriority(std::int32_t priority) const {
  return _metaGameConfigs != nullptr && priority <= _metaGameConfigs->automaticActionLimitMaxPriority;
}

bool AutomaticActionManager::IsWithinLimit(std::int32_t priority) const {
  // Without configs no priority is low, so the right side is reached only when they exist. With a
  // limit of 2 and a top low priority of 10, a third item of priority 10 is refused while one of
  // 11 still passes.
  return !IsLowPriority(priority) || _limitedRunCount < _metaGameConfigs->automaticActionLimit;
}

bool AutomaticActionManager::IsActionShownInSession(live_events::ActionHandler& handler) const {
  // The key is the handler's concrete class, so two handlers of one class would share a record.
  return _coreMetaData->ShownActions.contains(std::type_index(typeid(handler)));
}

bool AutomaticActionManager::IsEligible(live_events::ActionHandler& handler) const {
  // Asked before ShouldRun, which can have effects of its own: a handler that has used up its run
  // is not asked again. Isolate mode and the limit come after it and do not prevent the question.
  if (!handler.ShouldRunMoreThanOncePerSession() && IsActionShownInSession(handler)) return false;
  if (!handler.ShouldRun()) return false;
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) return false;
  return IsWithinLimit(handler.GetPriority());
}

bool AutomaticActionManager::IsEligible(PopupHandler& handler) const {
  if (!handler.ShouldShowAutomaticallyMoreThanOncePerSession()) {
    // The popup manager's record is preferred; the core data is read only when no manager is
    // bound.
    const bool shown = _popupManager != nullptr ? _popupManager->IsPopupShownInSession(&typeid(handler))
                                                : _coreMetaData->ShownPopups.contains(std::type_index(typeid(handler)));
    if (shown) return false;
  }
  if (!handler.ShouldShowAutomatically()) return false;
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) return false;
  return IsWithinLimit(handler.GetPriority());
}

void AutomaticActionManager::ReportRun(live_events::ActionHandler& handler) {
  _coreMetaData->ShownActions.insert(std::type_index(typeid(handler)));
  if (IsLowPriority(handler.GetPriority())) ++_limitedRunCount;
}

// Counts towards the limit only; unlike the action overload, it does not write a shown record.
void AutomaticActionManager::ReportRun(PopupHandler& handler) {
  if (IsLowPriority(handler.GetPriority())) ++_limitedRunCount;
}

bool AutomaticActionManager::Choose() {
  try {
    // Every handler is asked, also once a candidate exists: some rules have effects of their own (asking an
    // event whether it is active may activate it).
    live_events::ActionHandler* action = nullptr;
    PopupHandler* popup = nullptr;
    std::int32_t best = 0;
    for (live_events::ActionHandler* handler : _actionHandlers) {
      if (!IsEligible(*handler)) continue;
      const std::int32_t priority = handler->GetPriority();
      // The null check lets the first eligible action in even when its priority is 0 or negative,
      // as best starts at 0. The strict comparison then keeps the earlier one on a tie.
      if (action == nullptr || priority > best) {
        action = handler;
        best = priority;
      }
    }
    for (PopupHandler* handler : _popupHandlers) {
      if (!IsEligible(*handler)) continue;
      const std::int32_t priority = handler->GetPriority();
      // Against an action of priority 20, a popup of 20 loses and one of 21 wins. Clearing the
      // action keeps at most one candidate set, which the branches below depend on.
      if ((action == nullptr && popup == nullptr) || priority > best) {
        action = nullptr;
        popup = handler;
        best = priority;
      }
    }
    if (action != nullptr) {
      const std::string name = ClassName(typeid(*action));
      app::LogHelper::WriteLog("AutomaticActionManager: Action: " + name);
      // Stored before the start, so it names the chosen handler even when Run refuses.
      _lastChoice = Choice{name, true, best};
      // Passes the current number without raising it, because the caller has already taken one for
      // this choice.
      return StartAction(*action, _runCount);
    }
    if (popup != nullptr) {
      const std::string name = ClassName(typeid(*popup));
      app::LogHelper::WriteLog("AutomaticActionManager: Popup: " + name);
      _lastChoice = Choice{name, false, best};
      if (_popupManager != nullptr && _popupManager->QueuePopup(&typeid(*popup), true)) _popupManager->ShowRemainingPopups();
      ReportRun(*popup);
      return true;
    }
    return false;
  } catch (const std::exception& error) {
    app::LogHelper::WriteError(std::string("[AutomaticActionManager]: the choice ended with an error: ") + error.what());
    return false;
  }
}

bool AutomaticActionManager::StartAction(live_events::ActionHandler& handler, int run) {
  // An action started as run 4 that releases after run 5 has begun is ignored, so a late release
  // cannot disturb the newer choice.
  auto onRelease = [this, run] {
    if (run != _runCount) return;
    if (_metaGameStateManager != nullptr && _metaGameStateManager->CurrentState() != MetaSceneState::Default) return;
    // The lambda captures nothing and takes the manager as a parameter: the closure is a
    // temporary, and a coroutine resuming after it is gone could not use its captures, while
    // parameters are kept in the coroutine's own frame.
    _chain.Start([](AutomaticActionManager& self) -> async::Task<> { co_await self.RunAutomaticAction(); }(*this));
  };
  // Recorded only after Run accepts, so a refused action keeps its session run and its place in
  // the limit.
  if (!handler.Run(std::move(onRelease))) return false;
  ReportRun(handler);
  return true;
}

live_events::ActionHandler* AutomaticActionManager::FindAction(const std::type_info& type) {
  // Filled at the first lookup. With two handlers of one class emplace keeps the earlier bound.
  if (_typeToAction.empty()) {
    for (live_events::ActionHandler* handler : _actionHandlers) _typeToAction.emplace(typeid(*handler), handler);
  }
  const auto found = _typeToAction.find(std::type_index(type));
  return found == _typeToAction.end() ? nullptr : found->second;
}

bool AutomaticActionManager::RunAction(const std::type_info& type, bool forceRun) {
  live_events::ActionHandler* handler = FindAction(type);
  if (handler == nullptr) return false;
  // Forcing skips the whole eligibility test, including the session record and the limit, but a
  // forced run is still reported and uses up the limit.
  if (!forceRun && !IsEligible(*handler)) return false;
  // Taken only after the checks, so a refused request leaves a waiting choice alive.
  const int run = ++_runCount;
  return StartAction(*handler, run);
}

}  // namespace tilvane::meta
