// Plays the introduction film once, after the play button, over the splash's black overlay.
#pragma once
#include "app/splash/SplashAction.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

class CinematicFactory;
class CoroutineHandler;
class IsolateModeManager;

class CinematicSplashAction final : public SplashAction {
 public:
  void Inject(di::Injector& in);
  // Outside the iOS isolate mode, for a player who has not seen the film, when the film's view exists.
  bool CanRun() override;
  void Run() override;
  SplashActionExecutionTime GetExecutionTime() override { return SplashActionExecutionTime::OnPlayButtonClicked; }

 private:
  void OnFilmFinished();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IsolateModeManager* _isolateModeManager = nullptr;
  CoroutineHandler* _coroutineHandler = nullptr;
  CinematicFactory* _cinematicFactory = nullptr;
};

}  // namespace tilvane::app
