#include "app/splash/SplashActionsManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/services/LogHelper.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/SplashAction.h"

namespace tilvane::app {

void SplashActionsManager::Inject(di::Injector& in) { in(_actions); }

void SplashActionsManager::Initialize() {
  _timeToActions.clear();
  for (SplashAction* action : _actions) _timeToActions[action->GetExecutionTime()].push_back(action);
}

void SplashActionsManager::Dispose() {
  _onComplete = nullptr;
  _actionsToRun.clear();
  _runningActions.clear();
  if (app::MetaSceneSplashController* splash = MetaSceneSplashController.Get()) splash->OnMapSceneGone();
  MetaSceneSplashController.Reset();
}

void SplashActionsManager::HandleActions(SplashActionExecutionTime time, std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  const auto found = _timeToActions.find(time);
  if (found != _timeToActions.end()) {
    for (SplashAction* action : found->second) {
      // A broken check must not keep the player on the splash: the action is skipped.
      try {
        if (action->CanRun()) _actionsToRun.push_back(action);
      } catch (const std::exception& e) {
        LogHelper::WriteError(std::string("[SplashActionsManager]: check failed: ") + e.what());
      } catch (...) {
        LogHelper::WriteError("[SplashActionsManager]: check failed");
      }
    }
  }
  if (!_actionsToRun.empty()) {
    RunNextAction();
    return;
  }
  CheckCompletion();
}

void SplashActionsManager::OnActionCompleted(SplashAction* action) {
  const auto found = std::find(_runningActions.begin(), _runningActions.end(), action);
  if (found != _runningActions.end()) _runningActions.erase(found);
  CheckCompletion();
}

void SplashActionsManager::RunNextAction() {
  SplashAction* action = _actionsToRun.front();
  _actionsToRun.erase(_actionsToRun.begin());
  // Listed as running before it starts, so that an action finishing from within Run still lets its moment
  // complete.
  _runningActions.push_back(action);
  try {
    action->Run();
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[SplashActionsManager]: action failed to start: ") + e.what());
    DropFailedStart(action);
  } catch (...) {
    LogHelper::WriteError("[SplashActionsManager]: action failed to start");
    DropFailedStart(action);
  }
}

void SplashActionsManager::DropFailedStart(SplashAction* action) {
  // Dropped, and the moment goes on: the player is never left waiting on the splash for a broken step.
  const auto found = std::find(_runningActions.begin(), _runningActions.end(), action);
  if (found == _runningActions.end()) return;
  _runningActions.erase(found);
  CheckCompletion();
}

void SplashActionsManager::CheckCompletion() {
  if (!_actionsToRun.empty()) {
    RunNextAction();
    return;
  }
  if (!_runningActions.empty()) return;
  OnActionsCompleted.Invoke();
  if (_onComplete) {
    // The completion may start the next moment, which replaces _onComplete.
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    onComplete();
  }
}

}  // namespace tilvane::app
