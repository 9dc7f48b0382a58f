// A one-time start-up step of the map splash: it says at which moment it belongs, whether it wants to run
// now, and how to run. It reports back through OnActionCompleted, always after Run has returned (from a
// popup's, a film's or a timer's callback).
#pragma once
#include "app/splash/SplashActionExecutionTime.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class SplashActionsManager;

class SplashAction {
 public:
  virtual ~SplashAction() = default;

  // Derived classes that receive more call this first.
  void Inject(di::Injector& in);

  virtual bool CanRun() = 0;
  virtual void Run() = 0;
  virtual SplashActionExecutionTime GetExecutionTime() = 0;

  // Tells the manager that this action has finished.
  void OnActionCompleted();

 protected:
  app::SplashActionsManager* SplashActionsManager = nullptr;
};

}  // namespace tilvane::app
