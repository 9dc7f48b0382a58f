// The fashion game's screens on the map, as far as the idle map's automatic actions and the album's fashion
// card ask for them: whether its activation scenario waits, starting it, and the card's open (the scenario
// when it is due, else the fashion game). The scenario arrives with the event; until then it is due when a
// test or tool says so, and starting it only marks it played.
#pragma once
#include "app/services/IGameStateManager.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::meta {

class FashionGameMetaManager : public IFashionCardActions {
 public:
  using Interfaces = di::Interfaces<IFashionCardActions>;

  virtual ~FashionGameMetaManager() = default;
  void Inject(di::Injector& in) { in.Optional(_gameStateManager); }

  virtual bool ShouldPlayActivationScenario() { return IsActivationScenarioDue; }
  virtual void StartActivationScenario() {
    IsActivationScenarioDue = false;
    ++ActivationScenariosStarted;
  }
  void OnFashionButtonClicked() override {
    if (ShouldPlayActivationScenario()) StartActivationScenario();
    else if (_gameStateManager != nullptr) _gameStateManager->ChangeState(app::GameState::FashionGame, app::CoreLevelContext::Main);
  }

  bool IsActivationScenarioDue = false;
  int ActivationScenariosStarted = 0;

 private:
  app::IGameStateManager* _gameStateManager = nullptr;
};

}  // namespace tilvane::meta
