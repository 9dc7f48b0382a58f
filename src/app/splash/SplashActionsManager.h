// Groups the splash actions by moment and runs, one after another, those of a moment that want to run;
// the splash continues when the last has finished. Lives with the map scene.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "app/services/SharedEvent.h"
#include "app/splash/SplashActionExecutionTime.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::app {

class MetaSceneSplashController;
class SplashAction;

class SplashActionsManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);

  // Sorts the actions by moment, in binding order.
  void Initialize() override;
  // The map scene is going: a splash still up has nothing left to run its moments and goes with it.
  void Dispose() override;

  // Runs the actions of one moment and calls `onComplete` when they are done (at once when none wants to run).
  void HandleActions(SplashActionExecutionTime time, std::function<void()> onComplete);
  void OnActionCompleted(SplashAction* action);

  // Raised each time a moment's actions are done, before that moment's completion runs.
  SharedEvent<> OnActionsCompleted;
  // The splash in progress; set by the splash when it is created. A handle, since the splash may be gone
  // before the map scene is.
  engine::Ref<app::MetaSceneSplashController> MetaSceneSplashController;

  // What is waiting and running (for the splash's tests and the driver).
  const std::vector<SplashAction*>& ActionsToRun() const { return _actionsToRun; }
  const std::vector<SplashAction*>& RunningActions() const { return _runningActions; }

 private:
  void RunNextAction();
  void CheckCompletion();
  void DropFailedStart(SplashAction* action);

  std::vector<SplashAction*> _actions;
  std::map<SplashActionExecutionTime, std::vector<SplashAction*>> _timeToActions;
  std::vector<SplashAction*> _actionsToRun;
  std::vector<SplashAction*> _runningActions;
  std::function<void()> _onComplete;
};

}  // namespace tilvane::app
